/* Element-wise arithmetic on images. Every image must be non-null, not empty, and hold its plane; otherwise the result
 * is RESULT_CHECK_FAILED. A `status` word is preset to STATUS_FAILED. */
#ifndef ZINDARADSP_ARITHMETIC_H
#define ZINDARADSP_ARITHMETIC_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

#define ZDR_SOURCE(T) const T *src, uint32_t srcLen, uint32_t width, uint32_t height, uint32_t srcStride
#define ZDR_SOURCES(Src1, Src2)                                                                               \
  const Src1 *src1, uint32_t src1Len, uint32_t width, uint32_t height, uint32_t src1Stride, const Src2 *src2, \
      uint32_t src2Len, uint32_t src2Stride
#define ZDR_DESTINATION(T) T *dst, uint32_t dstLen, uint32_t dstStride

/* Two images, and nothing else. */
int32_t zindaradsp_zdrAddu8u16Q(ZDR_SOURCES(uint8_t, uint8_t), ZDR_DESTINATION(uint16_t));
int32_t zindaradsp_zdrAdds16Q(ZDR_SOURCES(int16_t, int16_t), ZDR_DESTINATION(int16_t));
int32_t zindaradsp_zdrAddf32Q(ZDR_SOURCES(float, float), ZDR_DESTINATION(float));
int32_t zindaradsp_zdrElementMultiplyu8u16Q(ZDR_SOURCES(uint8_t, uint8_t), ZDR_DESTINATION(uint16_t));
int32_t zindaradsp_zdrElementMultiplyf32Q(ZDR_SOURCES(float, float), ZDR_DESTINATION(float));
int32_t zindaradsp_zdrSubtractu8s16Q(ZDR_SOURCES(uint8_t, uint8_t), ZDR_DESTINATION(int16_t), int32_t* status);
int32_t zindaradsp_zdrMagnitudes16Q(ZDR_SOURCES(int16_t, int16_t), ZDR_DESTINATION(int16_t), int32_t* status);
int32_t zindaradsp_zdrPhases16Q(ZDR_SOURCES(int16_t, int16_t), ZDR_DESTINATION(uint8_t), int32_t* status);

/* The additions require `unsignedByte` to be 0 or 1. The subtractions and multiplications pass on its low byte. */
#define ZDR_ONE_BYTE(Src1, Src2, Dst) \
  ZDR_SOURCES(Src1, Src2), uint32_t unsignedByte, ZDR_DESTINATION(Dst), int32_t *status
#define ZDR_TWO_BYTES(Src, Dst) \
  ZDR_SOURCES(Src, Src), int8_t signedByte, uint32_t unsignedByte, ZDR_DESTINATION(Dst), int32_t *status
int32_t zindaradsp_zdrAddu8Q(ZDR_ONE_BYTE(uint8_t, uint8_t, uint8_t));
int32_t zindaradsp_zdrAdds16_v2Q(ZDR_ONE_BYTE(int16_t, int16_t, int16_t));
int32_t zindaradsp_zdrAddu16u8u16Q(ZDR_ONE_BYTE(uint16_t, uint8_t, uint16_t));
int32_t zindaradsp_zdrSubtractu8Q(ZDR_ONE_BYTE(uint8_t, uint8_t, uint8_t));
int32_t zindaradsp_zdrSubtracts16Q(ZDR_ONE_BYTE(int16_t, int16_t, int16_t));
int32_t zindaradsp_zdrElementMultiplys16Q(ZDR_TWO_BYTES(int16_t, int16_t));
int32_t zindaradsp_zdrElementMultiplyu8s16Q(ZDR_TWO_BYTES(uint8_t, int16_t));
int32_t zindaradsp_zdrElementMultiplyu8Q(ZDR_TWO_BYTES(uint8_t, uint8_t));
#undef ZDR_ONE_BYTE
#undef ZDR_TWO_BYTES

int32_t zindaradsp_zdrAddSquaredu8u16Q(ZDR_SOURCES(uint8_t, uint16_t), int16_t addSqParam, ZDR_DESTINATION(uint16_t),
                                       int32_t* status);

/* With `inPlace` 1, the whole word, the result overwrites `src1` and is then copied to `dst`, whose rows must be as far
 * apart. */
int32_t zindaradsp_zdrAddWeightedu8Q(uint8_t* src1, uint32_t src1Len, uint32_t width, uint32_t height,
                                     uint32_t src1Stride, const uint8_t* src2, uint32_t src2Len, uint32_t src2Stride,
                                     uint32_t weight1, uint32_t weight2, ZDR_DESTINATION(uint8_t), uint32_t inPlace,
                                     int32_t* status);

/* One image and a constant. The 16-bit addition takes the low half of `scalar` as a signed number. */
#define ZDR_ONE_SCALAR(T) ZDR_SOURCE(T), uint32_t scalar, ZDR_DESTINATION(T), int32_t *status
int32_t zindaradsp_zdrAddScalars16Q(ZDR_ONE_SCALAR(int16_t));
int32_t zindaradsp_zdrAddScalarf32Q(ZDR_ONE_SCALAR(float));
int32_t zindaradsp_zdrMultiplyScalarf32Q(ZDR_ONE_SCALAR(float));
int32_t zindaradsp_zdrMultiplyScalars16Q(ZDR_SOURCE(int16_t), int8_t scalar, int8_t signedByte,
                                         ZDR_DESTINATION(int16_t), int32_t* status);
#undef ZDR_ONE_SCALAR

#undef ZDR_SOURCE
#undef ZDR_SOURCES
#undef ZDR_DESTINATION

ZDR_END_EXPORTS

#endif
