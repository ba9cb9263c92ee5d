/* Dot and cross products. Unless a wrapper says otherwise, no array may be null and every count must be exactly the
 * one stated. */
#ifndef ZINDARADSP_PRODUCTS_H
#define ZINDARADSP_PRODUCTS_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

/* Both vectors hold `n` elements. */
#define ZDR_COUNTED(T) const T *a, uint32_t aLen, const T *b, uint32_t bLen, uint32_t n, int32_t *result
int32_t zindaradsp_zdrDotProducts8Q(ZDR_COUNTED(int8_t));
int32_t zindaradsp_zdrDotProductu8Q(ZDR_COUNTED(uint8_t));
#undef ZDR_COUNTED

/* Both vectors hold at least `n` elements, and may be null when that is 0. `result` receives the float's 32 bits. */
int32_t zindaradsp_zdrDotProductf32Q(const float* a, uint32_t aLen, const float* b, uint32_t bLen, uint32_t n,
                                     int32_t* result);

/* Both vectors hold as many elements as the name says. */
#define ZDR_ONE_TO_ONE(T) const T *a, uint32_t aLen, const T *b, uint32_t bLen, int32_t *result
int32_t zindaradsp_zdrDotProduct36x1s8Q(ZDR_ONE_TO_ONE(int8_t));
int32_t zindaradsp_zdrDotProduct36x1u8Q(ZDR_ONE_TO_ONE(uint8_t));
int32_t zindaradsp_zdrDotProduct64x1s8Q(ZDR_ONE_TO_ONE(int8_t));
int32_t zindaradsp_zdrDotProduct64x1u8Q(ZDR_ONE_TO_ONE(uint8_t));
int32_t zindaradsp_zdrDotProduct128x1s8Q(ZDR_ONE_TO_ONE(int8_t));
int32_t zindaradsp_zdrDotProduct128x1u8Q(ZDR_ONE_TO_ONE(uint8_t));
#undef ZDR_ONE_TO_ONE

/* All five vectors hold as many elements as the name says; `dst` holds 4. */
#define ZDR_ONE_TO_FOUR(T)                                                                                          \
  const T *a, uint32_t aLen, const T *b0, uint32_t b0Len, const T *b1, uint32_t b1Len, const T *b2, uint32_t b2Len, \
      const T *b3, uint32_t b3Len, uint32_t *dst, uint32_t dstLen
int32_t zindaradsp_zdrDotProduct36x4s8Q(ZDR_ONE_TO_FOUR(int8_t));
int32_t zindaradsp_zdrDotProduct36x4u8Q(ZDR_ONE_TO_FOUR(uint8_t));
int32_t zindaradsp_zdrDotProduct64x4s8Q(ZDR_ONE_TO_FOUR(int8_t));
int32_t zindaradsp_zdrDotProduct64x4u8Q(ZDR_ONE_TO_FOUR(uint8_t));
int32_t zindaradsp_zdrDotProduct128x4s8Q(ZDR_ONE_TO_FOUR(int8_t));
int32_t zindaradsp_zdrDotProduct128x4u8Q(ZDR_ONE_TO_FOUR(uint8_t));
#undef ZDR_ONE_TO_FOUR

/* The same, and `q` holds 4. */
#define ZDR_NORMALISED(T)                                                                                       \
  const T *a, uint32_t aLen, uint32_t s, const T *b0, uint32_t b0Len, const T *b1, uint32_t b1Len, const T *b2, \
      uint32_t b2Len, const T *b3, uint32_t b3Len, const uint32_t *q, uint32_t qLen, uint32_t *dst, uint32_t dstLen
int32_t zindaradsp_zdrDotProductNorm36x4s8Q(ZDR_NORMALISED(int8_t));
int32_t zindaradsp_zdrDotProductNorm36x4u8Q(ZDR_NORMALISED(uint8_t));
int32_t zindaradsp_zdrDotProductNorm64x4s8Q(ZDR_NORMALISED(int8_t));
int32_t zindaradsp_zdrDotProductNorm64x4u8Q(ZDR_NORMALISED(uint8_t));
int32_t zindaradsp_zdrDotProductNorm128x4s8Q(ZDR_NORMALISED(int8_t));
int32_t zindaradsp_zdrDotProductNorm128x4u8Q(ZDR_NORMALISED(uint8_t));
#undef ZDR_NORMALISED

/* `patch` holds 64 bytes and `image` width x height; `dst` holds `resultCount` products, or 11 x 12. */
int32_t zindaradsp_zdrDotProduct8x8u8Q(const uint8_t* patch, uint32_t patchLen, const uint8_t* image, uint32_t imageLen,
                                       uint16_t width, uint16_t height, uint32_t u, uint32_t v, uint32_t resultCount,
                                       uint32_t* dst, uint32_t dstLen);
int32_t zindaradsp_zdrDotProduct11x12u8Q(const uint8_t* patch, uint32_t patchLen, const uint8_t* image,
                                         uint32_t imageLen, uint16_t width, uint16_t height, uint32_t u, uint32_t v,
                                         uint32_t* dst, uint32_t dstLen);

/* Each array holds 3 x `n` elements. `result` must not be null. */
int32_t zindaradsp_zdrCrossProduct3x1f32Q(const float* a, uint32_t aLen, const float* b, uint32_t bLen, float* dst,
                                          uint32_t dstLen, uint32_t n, int32_t* result);

ZDR_END_EXPORTS

#endif
