/* Searching an image for patches. No array or output value may be null, and every image must hold its plane. */
#ifndef ZINDARADSP_PATCH_SEARCH_H
#define ZINDARADSP_PATCH_SEARCH_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

/* Normalised cross-correlation of one patch of at least 64 bytes. The image has no gaps and must not be empty.
 * A failed check returns RESULT_CHECK_FAILED. */
typedef int32_t ZdrNccPatchSearch(const uint8_t* patch, uint32_t patchLen, const uint8_t* src, uint32_t srcLen,
                                  uint16_t width, uint16_t height, uint16_t option1, uint16_t option2, uint16_t option3,
                                  uint32_t option4, uint16_t* outValue1, uint16_t* outValue2, uint32_t* outValue3,
                                  uint32_t option5, uint32_t* outValue4, uint32_t* outValue5, int32_t* status);
ZdrNccPatchSearch zindaradsp_zdrNCCPatchOnSquare8x8u8Q;
ZdrNccPatchSearch zindaradsp_zdrNCCPatchOnCircle8x8u8Q;

/* The same for `patchCount` patches that lie one after another; every list holds at least `patchCount` elements.
 * A failed check returns RESULT_CHECK_FAILED and leaves STATUS_FAILED in `status`. */
int32_t zindaradsp_zdrNCCPatchesOnRectu8Q(const uint8_t* patches, uint32_t patchesLen, uint32_t patchWidth,
                                          uint32_t patchHeight, const uint8_t* src, uint32_t srcLen, uint32_t width,
                                          uint32_t height, uint32_t srcStride, const uint32_t* inList1,
                                          uint32_t inList1Len, const uint32_t* inList2, uint32_t inList2Len,
                                          uint32_t option1, uint32_t option2, uint32_t option3, uint32_t* outList1,
                                          uint32_t outList1Len, uint32_t* outList2, uint32_t outList2Len,
                                          uint32_t* outList3, uint32_t outList3Len, uint32_t option4,
                                          uint32_t* outList4, uint32_t outList4Len, uint32_t* outList5,
                                          uint32_t outList5Len, uint32_t patchCount, int32_t* status);

/* Sums of absolute differences. `patch` holds exactly 8 rows of `patchStride` bytes, which is at least 8. */
int32_t zindaradsp_zdrSumOfAbsoluteDiffs8x8u8Q(const uint8_t* patch, uint32_t patchLen, uint32_t patchStride,
                                               const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                               uint32_t srcStride, uint16_t* dst, uint32_t dstLen, uint32_t dstStride);

ZDR_END_EXPORTS

#endif
