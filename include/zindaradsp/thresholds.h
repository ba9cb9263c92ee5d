/* Fixed and adaptive thresholds. Both images must be non-null and hold their planes. `status` must not be null. */
#ifndef ZINDARADSP_THRESHOLDS_H
#define ZINDARADSP_THRESHOLDS_H

#include "zindaradsp/types.h"

/* Declares C entry points that turn one 8-bit image into another by comparing pixels with fixed
   bounds or with a Gaussian or mean of their neighbourhood. Some forms take a `status` word, which
   carries the vision function's verdict, so a caller has to look at it as well as at the returned
   code. */
ZDR_BEGIN_EXPORTS

int32_t zindaradsp_zdrFilterThresholdu8Q(ZDR_IMAGE_TO_IMAGE(uint8_t, uint8_t), uint32_t threshold);
int32_t zindaradsp_zdrFilterThresholdu8_v3Q(ZDR_IMAGE_TO_IMAGE(uint8_t, uint8_t), uint32_t value1, uint8_t value2,
                                            uint8_t value3, int32_t* status);
int32_t zindaradsp_zdrFilterThresholdRangeu8Q(ZDR_IMAGE_TO_IMAGE(uint8_t, uint8_t), uint8_t value1, uint8_t value2,
                                              int32_t* status);
int32_t zindaradsp_zdrFilterThresholdRangeu8_v2Q(ZDR_IMAGE_TO_IMAGE(uint8_t, uint8_t), uint8_t value1, uint8_t value2,
                                                 uint8_t value3, uint8_t value4, int32_t* status);

/* Only the low byte of `value` counts. */
int32_t zindaradsp_zdrFilterThresholdOtsuu8Q(ZDR_IMAGE_TO_IMAGE(uint8_t, uint8_t), uint32_t value);

/* Only the low byte of `paramByte2` counts. */
typedef int32_t ZdrAdaptiveThreshold(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                     uint32_t srcStride, uint8_t paramByte1, uint32_t paramByte2, uint32_t paramWord1,
                                     uint8_t* dst, uint32_t dstLen, uint32_t dstStride);
/* These six share one function type, so a change to the typedef changes the signature of them all.
   Their options stand between `srcStride` and `dst`, unlike the fixed thresholds above, where they
   follow both images. */
ZdrAdaptiveThreshold zindaradsp_zdrAdaptiveThresholdGaussian3x3u8Q;
ZdrAdaptiveThreshold zindaradsp_zdrAdaptiveThresholdGaussian5x5u8Q;
ZdrAdaptiveThreshold zindaradsp_zdrAdaptiveThresholdGaussian11x11u8Q;
ZdrAdaptiveThreshold zindaradsp_zdrAdaptiveThresholdMean3x3u8Q;
ZdrAdaptiveThreshold zindaradsp_zdrAdaptiveThresholdMean5x5u8Q;
ZdrAdaptiveThreshold zindaradsp_zdrAdaptiveThresholdMean11x11u8Q;

ZDR_END_EXPORTS

#endif
