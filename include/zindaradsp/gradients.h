/* Image gradients. Every image must be non-null and hold its plane. */
#ifndef ZINDARADSP_GRADIENTS_H
#define ZINDARADSP_GRADIENTS_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

/* One plane for each derivative, of the source's shape. */
#define ZDR_PLANAR(Src, Dst)                                                                                     \
  const Src *src, uint32_t srcLen, uint32_t width, uint32_t height, uint32_t srcStride, Dst *dx, uint32_t dxLen, \
      Dst *dy, uint32_t dyLen, uint32_t dxyStride
int32_t zindaradsp_zdrImageGradientPlanars16Q(ZDR_PLANAR(uint8_t, int16_t));
int32_t zindaradsp_zdrImageGradientPlanarf32Q(ZDR_PLANAR(uint8_t, float));
int32_t zindaradsp_zdrImageGradientSobelPlanars8Q(ZDR_PLANAR(uint8_t, int8_t));
int32_t zindaradsp_zdrImageGradientSobelPlanars16Q(ZDR_PLANAR(uint8_t, int16_t));
int32_t zindaradsp_zdrImageGradientSobelPlanars16_v3Q(ZDR_PLANAR(uint8_t, int16_t));
int32_t zindaradsp_zdrImageGradientSobelPlanarf32Q(ZDR_PLANAR(uint8_t, float));
int32_t zindaradsp_zdrImageGradientSobelPlanarf32f32Q(ZDR_PLANAR(float, float));
#undef ZDR_PLANAR

/* Both derivatives side by side, without the border: the plane of `grad` is height - 2 rows of 2 x (width - 2). */
#define ZDR_INTERLEAVED(Dst)                                                                           \
  const uint8_t *src, uint32_t srcLen, uint32_t width, uint32_t height, uint32_t srcStride, Dst *grad, \
      uint32_t gradLen, uint32_t gradStride
int32_t zindaradsp_zdrImageGradientInterleaveds16Q(ZDR_INTERLEAVED(int16_t));
int32_t zindaradsp_zdrImageGradientScharrInterleaveds16Q(ZDR_INTERLEAVED(int16_t));
int32_t zindaradsp_zdrImageGradientSobelInterleaveds16Q(ZDR_INTERLEAVED(int16_t));
int32_t zindaradsp_zdrImageGradientSobelInterleaveds16_v3Q(ZDR_INTERLEAVED(int16_t));
int32_t zindaradsp_zdrImageGradientSobelInterleavedf32Q(ZDR_INTERLEAVED(float));

/* The same, but neither stride may be 0 and `height` is at least 3. */
int32_t zindaradsp_zdrImageGradientInterleavedf32Q(ZDR_INTERLEAVED(float));
#undef ZDR_INTERLEAVED

ZDR_END_EXPORTS

#endif
