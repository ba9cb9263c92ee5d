/* Products of matrices. Every matrix must be non-null, not empty, and hold its plane; otherwise the result is
 * RESULT_CHECK_FAILED. */
#ifndef ZINDARADSP_MATRICES_H
#define ZINDARADSP_MATRICES_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

/* `src2` has `src1Width` rows, and `dst` has `src1Height` rows of `src2Width` elements. */
#define ZDR_MATRIX_PRODUCT(Src, Dst)                                                                                \
  const Src *src1, uint32_t src1Len, uint32_t src1Width, uint32_t src1Height, uint32_t src1Stride, const Src *src2, \
      uint32_t src2Len, uint32_t src2Width, uint32_t src2Stride, Dst *dst, uint32_t dstLen, uint32_t dstStride
int32_t zindaradsp_zdrMatrixMultiplys8s32Q(ZDR_MATRIX_PRODUCT(int8_t, int32_t));
int32_t zindaradsp_zdrMatrixMultiplyf32Q(ZDR_MATRIX_PRODUCT(float, float));
#undef ZDR_MATRIX_PRODUCT

/* `result` receives the 32 bits of the dot product. A block of bytes has at most 65536 elements. */
#define ZDR_BLOCKS(T)                                                                                   \
  const T *src1, uint32_t src1Len, uint32_t width, uint32_t height, uint32_t src1Stride, const T *src2, \
      uint32_t src2Len, uint32_t src2Stride, int32_t *result
int32_t zindaradsp_zdrBlockDotProductu8Q(ZDR_BLOCKS(uint8_t));
int32_t zindaradsp_zdrBlockDotProductf32Q(ZDR_BLOCKS(float));
#undef ZDR_BLOCKS

ZDR_END_EXPORTS

#endif
