/* Gaussian, median, box and bilateral filters. Both images must be non-null and hold their planes. */
#ifndef ZINDARADSP_SMOOTHING_H
#define ZINDARADSP_SMOOTHING_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

int32_t zindaradsp_zdrFilterGaussian3x3u8Q(ZDR_IMAGE_TO_IMAGE(uint8_t, uint8_t), uint32_t option);
int32_t zindaradsp_zdrFilterGaussian5x5u8Q(ZDR_IMAGE_TO_IMAGE(uint8_t, uint8_t), uint32_t option);
int32_t zindaradsp_zdrFilterGaussian11x11u8Q(ZDR_IMAGE_TO_IMAGE(uint8_t, uint8_t), uint32_t option);
int32_t zindaradsp_zdrFilterGaussian5x5s16Q(ZDR_IMAGE_TO_IMAGE(int16_t, int16_t), uint32_t option);
int32_t zindaradsp_zdrFilterGaussian5x5s32Q(ZDR_IMAGE_TO_IMAGE(int32_t, int32_t), uint32_t option);

typedef int32_t ZdrSmoothing(ZDR_IMAGE_TO_IMAGE(uint8_t, uint8_t));
ZdrSmoothing zindaradsp_zdrFilterMedian3x3u8Q;
ZdrSmoothing zindaradsp_zdrBoxFilter3x3u8Q;
ZdrSmoothing zindaradsp_zdrBoxFilter5x5u8Q;
ZdrSmoothing zindaradsp_zdrBoxFilter11x11u8Q;
ZdrSmoothing zindaradsp_zdrBilateralFilter5x5u8Q;
ZdrSmoothing zindaradsp_zdrBilateralFilter7x7u8Q;
ZdrSmoothing zindaradsp_zdrBilateralFilter9x9u8Q;

/* Only the low byte of `optionWord` counts. */
typedef int32_t ZdrSmoothingWithOptions(ZDR_IMAGE_TO_IMAGE(uint8_t, uint8_t), uint32_t optionWord, uint8_t optionByte,
                                        int32_t* status);
ZdrSmoothingWithOptions zindaradsp_zdrFilterGaussian3x3u8_v3Q;
ZdrSmoothingWithOptions zindaradsp_zdrFilterMedian3x3u8_v3Q;

/* Only the low byte of `paramByte1` counts. `status` must not be null. */
int32_t zindaradsp_zdrBoxFilter3x3u8_v2Q(ZDR_IMAGE_TO_IMAGE(uint8_t, uint8_t), uint32_t paramByte1, uint8_t paramWord1,
                                         int32_t* status);

/* `status` must not be null. */
typedef int32_t ZdrBilateralFilter(ZDR_IMAGE_TO_IMAGE(uint8_t, uint8_t), uint32_t paramWord1, uint32_t paramWord2,
                                   int32_t* status);
ZdrBilateralFilter zindaradsp_zdrBilateralFilter5x5u8_v2Q;
ZdrBilateralFilter zindaradsp_zdrBilateralFilter7x7u8_v2Q;
ZdrBilateralFilter zindaradsp_zdrBilateralFilter9x9u8_v2Q;
ZdrBilateralFilter zindaradsp_zdrBilateralFilterRecursiveu8Q;

int32_t zindaradsp_zdrFilterMedianMxNs16Q(const int16_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                          uint32_t srcStride, uint32_t m, uint32_t n, int16_t* dst, uint32_t dstLen,
                                          uint32_t dstStride, int32_t* status);

/* With `inPlace` 1 the result is written into `src`, with `dstStride`, so `src` must hold that plane too. As many
 * elements as both arrays hold are then copied to `dst`. */
int32_t zindaradsp_zdrBoxFilterNxNf32Q(float* src, uint32_t srcLen, uint32_t width, uint32_t height, uint32_t srcStride,
                                       uint32_t N, float* dst, uint32_t dstLen, uint32_t dstStride, uint8_t inPlace);

ZDR_END_EXPORTS

#endif
