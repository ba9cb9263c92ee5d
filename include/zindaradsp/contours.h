/* Finding and drawing contours. `contourStarts` gives each contour's first point as an element offset into
 * `pointBuffer`, which on a 64-bit machine must lie below 4 GiB. */
#ifndef ZINDARADSP_CONTOURS_H
#define ZINDARADSP_CONTOURS_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

/* Finding. No array may be null, and `src` must hold a plane that is not empty. The counts are exact: 1 for
 * `numContours`, 16 for `aux16`, `pointBufferCapacity` for `pointBuffer`, 4 x `maxContours` for `contourInfo4` and
 * `maxContours` for the rest. A failed check returns RESULT_CHECK_FAILED. */
int32_t zindaradsp_zdrFindContoursExternalu8Q(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                              uint32_t srcStride, uint32_t maxContours, uint32_t* numContours,
                                              uint32_t numContoursLen, uint32_t* contourInfoA, uint32_t contourInfoALen,
                                              uint32_t* contourStarts, uint32_t contourStartsLen, uint32_t* pointBuffer,
                                              uint32_t pointBufferLen, uint32_t pointBufferCapacity,
                                              uint32_t* contourInfo4, uint32_t contourInfo4Len, const uint32_t* aux16,
                                              uint32_t aux16Len);
int32_t zindaradsp_zdrFindContoursListu8Q(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                          uint32_t srcStride, uint32_t maxContours, uint32_t* numContours,
                                          uint32_t numContoursLen, uint32_t* contourInfoA, uint32_t contourInfoALen,
                                          uint32_t* contourStarts, uint32_t contourStartsLen, uint32_t* pointBuffer,
                                          uint32_t pointBufferLen, uint32_t pointBufferCapacity, const uint32_t* aux16,
                                          uint32_t aux16Len);

/* The same, and `maxContours` is at most 126. */
typedef int32_t ZdrFindNestedContours(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                      uint32_t srcStride, uint32_t maxContours, uint32_t* numContours,
                                      uint32_t numContoursLen, uint32_t* contourInfoA, uint32_t contourInfoALen,
                                      uint32_t* contourInfoB, uint32_t contourInfoBLen, uint32_t* contourStarts,
                                      uint32_t contourStartsLen, uint32_t* pointBuffer, uint32_t pointBufferLen,
                                      uint32_t pointBufferCapacity, uint32_t* contourInfo4, uint32_t contourInfo4Len,
                                      const uint32_t* aux16, uint32_t aux16Len);
ZdrFindNestedContours zindaradsp_zdrFindContoursCcompu8Q;
ZdrFindNestedContours zindaradsp_zdrFindContoursTreeu8Q;

/* Drawing. `dst` must hold its plane, or all three. The counts are exact: `pointBufferBytes` / 4 for `pointBuffer`,
 * 4 x `nContours` for `contourInfo4` and `nContours` for the rest. Only `holeFlags` may be null, with a count of 0.
 * Every start must lie inside `pointBuffer`. The call leaves addresses in `contourStarts`: refill it before the next.
 * The addresses are made in a table on the heap, and a call that cannot get one returns RESULT_NO_MEMORY. */
int32_t zindaradsp_zdrDrawContouru8Q(uint8_t* dst, uint32_t dstLen, uint32_t width, uint32_t height, uint32_t dstStride,
                                     uint32_t nContours, const uint32_t* holeFlags, uint32_t holeFlagsLen,
                                     const uint32_t* contourInfoA, uint32_t contourInfoALen, uint32_t* contourStarts,
                                     uint32_t contourStartsLen, uint32_t pointBufferBytes, const uint32_t* pointBuffer,
                                     uint32_t pointBufferLen, const uint32_t* contourInfo4, uint32_t contourInfo4Len,
                                     uint32_t drawParam1, uint32_t drawParam2, uint8_t drawParam3, uint8_t drawParam4);

typedef int32_t ZdrDrawColourContours(uint8_t* dst, uint32_t dstLen, uint32_t width, uint32_t height,
                                      uint32_t dstStride, uint32_t nContours, const uint32_t* holeFlags,
                                      uint32_t holeFlagsLen, const uint32_t* contourInfoA, uint32_t contourInfoALen,
                                      uint32_t* contourStarts, uint32_t contourStartsLen, uint32_t pointBufferBytes,
                                      const uint32_t* pointBuffer, uint32_t pointBufferLen,
                                      const uint32_t* contourInfo4, uint32_t contourInfo4Len, uint32_t drawParam1,
                                      uint32_t drawParam2, uint8_t drawParam3, uint8_t drawParam4, uint8_t drawParam5,
                                      uint8_t drawParam6, uint8_t drawParam7, uint8_t drawParam8);
ZdrDrawColourContours zindaradsp_zdrDrawContourInterleavedu8Q;
ZdrDrawColourContours zindaradsp_zdrDrawContourPlanaru8Q;

ZDR_END_EXPORTS

#endif
