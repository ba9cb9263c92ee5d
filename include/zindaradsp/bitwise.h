/* Bitwise operations on images. Every image must be non-null and hold its plane. */
#ifndef ZINDARADSP_BITWISE_H
#define ZINDARADSP_BITWISE_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

/* OR. The mask is ignored when it is null or `maskStride` is below `width`; otherwise it must reach the last pixel. */
#define ZDR_MASKED(T)                                                                                         \
  const T *src1, uint32_t src1Len, const T *src2, uint32_t src2Len, uint32_t width, uint32_t height,          \
      uint32_t srcStride, T *dst, uint32_t dstLen, uint32_t dstStride, const uint8_t *mask, uint32_t maskLen, \
      uint32_t maskStride
int32_t zindaradsp_zdrBitwiseOru8Q(ZDR_MASKED(uint8_t));
int32_t zindaradsp_zdrBitwiseOrs32Q(ZDR_MASKED(int32_t));
#undef ZDR_MASKED

/* AND, XOR and NOT. A stride below `width` counts as `width`. `result` must not be null. */
typedef int32_t ZdrBitwisePair(const uint8_t* src1, uint32_t src1Len, uint32_t width, uint32_t height,
                               uint32_t src1Stride, const uint8_t* src2, uint32_t src2Len, uint32_t src2Stride,
                               uint8_t* dst, uint32_t dstLen, uint32_t dstStride, int32_t* result);
ZdrBitwisePair zindaradsp_zdrBitwiseAndu8Q;
ZdrBitwisePair zindaradsp_zdrBitwiseXoru8Q;

int32_t zindaradsp_zdrBitwiseNotu8Q(ZDR_IMAGE_TO_IMAGE(uint8_t, uint8_t), int32_t* result);

ZDR_END_EXPORTS

#endif
