/* Pixel-wise differences of two images that share one stride. Every image must be non-null and hold its plane. */
#ifndef ZINDARADSP_IMAGE_DIFFERENCES_H
#define ZINDARADSP_IMAGE_DIFFERENCES_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

#define ZDR_DIFFERENCE(Src, Dst)                                                                         \
  const Src *src1, uint32_t src1Len, const Src *src2, uint32_t src2Len, uint32_t width, uint32_t height, \
      uint32_t srcStride, Dst *dst, uint32_t dstLen, uint32_t dstStride
int32_t zindaradsp_zdrImageDiffu8Q(ZDR_DIFFERENCE(uint8_t, uint8_t));
int32_t zindaradsp_zdrImageDiffu8s8Q(ZDR_DIFFERENCE(uint8_t, int8_t));
int32_t zindaradsp_zdrImageDiffu8f32Q(ZDR_DIFFERENCE(uint8_t, float));
int32_t zindaradsp_zdrImageDiffs16Q(ZDR_DIFFERENCE(int16_t, int16_t));
int32_t zindaradsp_zdrImageDifff32Q(ZDR_DIFFERENCE(float, float));
#undef ZDR_DIFFERENCE

ZDR_END_EXPORTS

#endif
