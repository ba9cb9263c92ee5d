/* Flood fills and region growing. No array may be null, and every image must hold its plane. */
#ifndef ZINDARADSP_SEGMENTATION_H
#define ZINDARADSP_SEGMENTATION_H

#include "zindaradsp/records.h"

ZDR_BEGIN_EXPORTS

/* Flood fills. `result` is filled only if `resultFlag` is not 0, but must never be null. Only the low byte of
 * `optionWord` is passed on. `work` holds at least 48 x the larger of `width` and `height`. */
int32_t zindaradsp_zdrFloodfillSimpleu8Q(ZDR_IMAGE_TO_IMAGE(uint8_t, uint8_t), uint32_t option1, uint32_t option2,
                                         uint32_t optionWord, FloodfillResult* result, uint8_t resultFlag,
                                         uint8_t optionByte, uint8_t* work, uint32_t workLen);
int32_t zindaradsp_zdrFloodfillMergedu8Q(ZDR_IMAGE_TO_IMAGE(uint8_t, uint8_t), uint32_t option1, uint32_t option2,
                                         uint32_t optionWord, FloodfillResult* result, uint8_t resultFlag,
                                         uint8_t optionByte, int32_t* status);

/* Region growing. A source row has `channels` x `width` elements. With a `segMapStride` of 0, `segMap` holds four
 * times its plane. `work` holds at least (`segMapStride` + 32 x `width`) x `height` bytes, and `seeds` exactly
 * 2 x `numSeeds` elements. `status` must not be null. */
int32_t zindaradsp_zdrImageSegmentationRegionGrowQ(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                                   uint32_t srcStride, uint32_t channels, uint32_t growParam1,
                                                   uint32_t growParam2, uint32_t* segMap, uint32_t segMapLen,
                                                   uint32_t segMapStride, uint8_t* work, uint32_t workLen,
                                                   int32_t* status);
int32_t zindaradsp_zdrImageSegmentationSeedRegionGrows16Q(const int16_t* src, uint32_t srcLen, uint32_t width,
                                                          uint32_t height, uint32_t srcStride, uint32_t channels,
                                                          uint32_t growParam1, const uint32_t* seeds, uint32_t seedsLen,
                                                          uint32_t numSeeds, uint8_t growParam2, uint32_t* segMap,
                                                          uint32_t segMapLen, uint32_t segMapStride, int32_t* status);

ZDR_END_EXPORTS

#endif
