/* Affine transforms and planar motion. Every image must hold its plane, and no array or output value but the
 * `rowPairs` of a clipped transform may be null. Only the low byte of an option is used. */
#ifndef ZINDARADSP_AFFINE_H
#define ZINDARADSP_AFFINE_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

/* A patch of 8 x 8 pixels, or of any size. `point` holds exactly 2 elements and `matrix2x2` exactly 4. The first of
 * the two refuses a null `status`. */
int32_t zindaradsp_zdrTransformAffine8x8u8Q(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                            uint32_t srcStride, const uint32_t* point, uint32_t pointLen,
                                            const uint32_t* matrix2x2, uint32_t matrix2x2Len, uint8_t* dst,
                                            uint32_t dstLen, uint32_t dstStride, int32_t* status);
int32_t zindaradsp_zdrTransformAffineu8Q(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                         uint32_t srcStride, const uint32_t* point, uint32_t pointLen,
                                         const uint32_t* matrix2x2, uint32_t matrix2x2Len, uint8_t* dst,
                                         uint32_t dstLen, uint32_t dstWidth, uint32_t dstHeight, uint32_t dstStride,
                                         int32_t* status);

/* From exactly 25 x 25 bytes to exactly 17 x 17. */
int32_t zindaradsp_zdrCopyRotated17x17u8Q(const uint8_t* patch25, uint32_t patch25Len, uint8_t* patch17,
                                          uint32_t patch17Len, uint32_t orientation);

/* Clipped transforms. `affineMatrix` holds exactly 6 elements. `rowPairs` holds exactly 2 x `dstHeight`, or is null
 * with a count of 0. */
typedef int32_t ZdrClippedAffine(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                 uint32_t srcStride, const uint32_t* affineMatrix, uint32_t affineMatrixLen,
                                 uint8_t* dst, uint32_t dstLen, uint32_t dstWidth, uint32_t dstHeight,
                                 uint32_t dstStride, uint32_t* rowPairs, uint32_t rowPairsLen);
ZdrClippedAffine zindaradsp_zdrTransformAffineClippedu8Q;
int32_t zindaradsp_zdrTransformAffineClippedu8_v2Q(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                                   uint32_t srcStride, const uint32_t* affineMatrix,
                                                   uint32_t affineMatrixLen, uint8_t* dst, uint32_t dstLen,
                                                   uint32_t dstWidth, uint32_t dstHeight, uint32_t dstStride,
                                                   uint32_t* rowPairs, uint32_t rowPairsLen, uint32_t option1,
                                                   int32_t* status);
int32_t zindaradsp_zdrTransformAffineClippedu8_v3Q(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                                   uint32_t srcStride, const uint32_t* affineMatrix,
                                                   uint32_t affineMatrixLen, uint8_t* dst, uint32_t dstLen,
                                                   uint32_t dstWidth, uint32_t dstHeight, uint32_t dstStride,
                                                   uint32_t* rowPairs, uint32_t rowPairsLen, uint32_t option1,
                                                   uint32_t option2, uint8_t option3, int32_t* status);

/* The same for pixels of three bytes. Here `affineMatrix` and `rowPairs` may be longer. */
ZdrClippedAffine zindaradsp_zdr3ChannelTransformAffineClippedBCu8Q;

/* The Jacobian of a rigid motion. Each 16-bit plane holds as many elements as an image needs bytes, `rowPairs` at
 * least 2 x `height`, and the results exactly 9, 3 and 1. */
int32_t zindaradsp_zdrJacobianSE2f32Q(const uint8_t* image1, uint32_t image1Len, const uint16_t* rowPairs,
                                      uint32_t rowPairsLen, const uint8_t* image2, uint32_t image2Len,
                                      const uint16_t* plane1, uint32_t plane1Len, const uint16_t* plane2,
                                      uint32_t plane2Len, uint32_t width, uint32_t height, uint32_t stride,
                                      float* result9, uint32_t result9Len, float* result3, uint32_t result3Len,
                                      float* result1, uint32_t result1Len, uint32_t* outValue1);

ZDR_END_EXPORTS

#endif
