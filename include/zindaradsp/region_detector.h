/* The region detector, whose contexts stay on the DSP from their creation until they are released. */
#ifndef ZINDARADSP_REGION_DETECTOR_H
#define ZINDARADSP_REGION_DETECTOR_H

#include "zindaradsp/records.h"

ZDR_BEGIN_EXPORTS

/* `handleOut` must not be null, and receives 0 if no context was made. Without memory the result is still RESULT_OK,
 * and `status` reads STATUS_NO_MEMORY. */
typedef int32_t ZdrRegionDetectorInit(uint32_t mserParam1, uint32_t mserParam2, uint32_t mserParam3,
                                      uint32_t mserParam4, uint32_t mserParam5, uint32_t mserParam6,
                                      uint32_t mserParam7, MserHandle* handleOut, int32_t* status);
ZdrRegionDetectorInit zindaradsp_zdrMserInitQ;
ZdrRegionDetectorInit zindaradsp_zdrMserNN8InitQ;

/* `handle` must be a live context. The caller sees to it that no detection is still running on it. */
int32_t zindaradsp_zdrMserReleaseQ(MserHandle handle);

/* Detection. `handle` must be a live context, from either function above. No pointer may be null, not even `status`.
 * `src` must hold its plane, where a stride below `width` counts as `width`. The other counts are exact:
 * `listCapacity` for `list`, `splitCapacity` for a split array, `regionCapacity` for a region array, and 4 times that
 * for quads. */
int32_t zindaradsp_zdrMseru8Q(MserHandle handle, const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                              uint32_t srcStride, uint32_t regionCapacity, uint32_t* regionCount,
                              uint32_t* regionArray1, uint32_t regionArray1Len, uint32_t listCapacity, uint32_t* list,
                              uint32_t listLen);
int32_t zindaradsp_zdrMserExtu8Q(MserHandle handle, const uint8_t* src, uint32_t srcLen, uint32_t width,
                                 uint32_t height, uint32_t srcStride, uint32_t regionCapacity, uint32_t* regionCount,
                                 uint32_t* regionArray1, uint32_t regionArray1Len, uint32_t* list, uint32_t listLen,
                                 uint32_t listCapacity, uint32_t* regionArray2, uint32_t regionArray2Len,
                                 uint32_t* regionArray3, uint32_t regionArray3Len, uint32_t* regionArray4,
                                 uint32_t regionArray4Len, uint32_t* regionArray5, uint32_t regionArray5Len);

typedef int32_t ZdrDetectRegionQuads(MserHandle handle, const uint8_t* src, uint32_t srcLen, uint32_t width,
                                     uint32_t height, uint32_t srcStride, uint32_t regionCapacity,
                                     uint32_t* regionCount, uint16_t* regionQuads, uint32_t regionQuadsLen,
                                     uint32_t* regionArray1, uint32_t regionArray1Len, uint32_t listCapacity,
                                     uint16_t* list, uint32_t listLen, int32_t* status);
ZdrDetectRegionQuads zindaradsp_zdrMseru8_v2Q;
ZdrDetectRegionQuads zindaradsp_zdrMserNN8u8Q; /* never writes `status` */

typedef int32_t ZdrDetectRegionQuadsExt(MserHandle handle, const uint8_t* src, uint32_t srcLen, uint32_t width,
                                        uint32_t height, uint32_t srcStride, uint32_t regionCapacity,
                                        uint32_t* regionCount, uint16_t* regionQuads, uint32_t regionQuadsLen,
                                        uint32_t* regionArray1, uint32_t regionArray1Len, uint32_t listCapacity,
                                        uint16_t* list, uint32_t listLen, uint32_t* regionArray2,
                                        uint32_t regionArray2Len, uint8_t* regionArray3, uint32_t regionArray3Len,
                                        uint32_t* regionArray4, uint32_t regionArray4Len, uint32_t* regionArray5,
                                        uint32_t regionArray5Len, int32_t* status);
ZdrDetectRegionQuadsExt zindaradsp_zdrMserExtu8_v2Q;
ZdrDetectRegionQuadsExt zindaradsp_zdrMserExtNN8u8Q;

int32_t zindaradsp_zdrMserExtu8_v3Q(MserHandle handle, const uint8_t* src, uint32_t srcLen, uint32_t width,
                                    uint32_t height, uint32_t srcStride, uint32_t regionCapacity, uint32_t* regionCount,
                                    uint16_t* regionQuads, uint32_t regionQuadsLen, uint32_t* regionArray1,
                                    uint32_t regionArray1Len, uint32_t* regionArray2, uint32_t regionArray2Len,
                                    uint32_t listCapacity, uint16_t* list, uint32_t listLen, uint32_t* regionArray3,
                                    uint32_t regionArray3Len, uint8_t* regionArray4, uint32_t regionArray4Len,
                                    uint32_t* regionArray5, uint32_t regionArray5Len, uint32_t* regionArray6,
                                    uint32_t regionArray6Len, int32_t* status);
int32_t zindaradsp_zdrMserSplitExtu8Q(MserHandle handle, const uint8_t* src, uint32_t srcLen, uint32_t width,
                                      uint32_t height, uint32_t srcStride, uint32_t splitCapacity,
                                      uint16_t* splitArray1, uint32_t splitArray1Len, uint16_t* splitArray2,
                                      uint32_t splitArray2Len, uint32_t regionCapacity, uint32_t* regionCount,
                                      uint32_t* regionArray1, uint32_t regionArray1Len, uint16_t* regionQuads,
                                      uint32_t regionQuadsLen, uint32_t* regionArray2, uint32_t regionArray2Len,
                                      uint32_t* regionArray3, uint32_t regionArray3Len, uint32_t* regionArray4,
                                      uint32_t regionArray4Len, uint32_t* regionCountB, uint32_t* regionArrayB1,
                                      uint32_t regionArrayB1Len, uint16_t* regionQuadsB, uint32_t regionQuadsBLen,
                                      uint32_t* regionArrayB2, uint32_t regionArrayB2Len, uint32_t* regionArrayB3,
                                      uint32_t regionArrayB3Len, uint32_t* regionArrayB4, uint32_t regionArrayB4Len,
                                      int32_t* status);

ZDR_END_EXPORTS

#endif
