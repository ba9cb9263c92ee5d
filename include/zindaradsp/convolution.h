/* Correlation and convolution with a kernel from the caller. No array may be null, and every image must hold its plane.
 * Except in ConvValid, a plane must not be empty. */
#ifndef ZINDARADSP_CONVOLUTION_H
#define ZINDARADSP_CONVOLUTION_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

/* The kernel's size is `kernelLen`; `knlSize` is ignored. `tmp` is exactly as long as the source's plane. */
int32_t zindaradsp_zdrFilterCorrSepNxNs16Q(const int16_t* kernel, uint32_t kernelLen, uint32_t knlSize,
                                           const int16_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                           uint32_t srcStride, int16_t* tmp, uint32_t tmpLen, int16_t* dst,
                                           uint32_t dstLen, uint32_t dstStride);

/* `kernel` holds exactly 9, 12, 13, 16 or 17 elements, and `tmp` at least as many as the source's plane. */
typedef int32_t ZdrSeparableCorrelation(const int16_t* kernel, uint32_t kernelLen, const int16_t* src, uint32_t srcLen,
                                        uint32_t width, uint32_t height, uint32_t srcStride, int16_t* tmp,
                                        uint32_t tmpLen, int16_t* dst, uint32_t dstLen, uint32_t dstStride);
ZdrSeparableCorrelation zindaradsp_zdrFilterCorrSep9x9s16Q;
ZdrSeparableCorrelation zindaradsp_zdrFilterCorrSep11x11s16Q;
ZdrSeparableCorrelation zindaradsp_zdrFilterCorrSep13x13s16Q;
ZdrSeparableCorrelation zindaradsp_zdrFilterCorrSep15x15s16Q;
ZdrSeparableCorrelation zindaradsp_zdrFilterCorrSep17x17s16Q;

/* `kernel` holds exactly 3 x 3, N x N or M x N elements. Only the low byte of `extraByte1` counts. */
int32_t zindaradsp_zdrFilterCorr3x3s8Q(const int8_t* kernel, uint32_t kernelLen, ZDR_IMAGE_TO_IMAGE(uint8_t, uint8_t));
int32_t zindaradsp_zdrFilterCorrNxNu8f32Q(const float* kernel, uint32_t kernelLen, uint32_t N,
                                          ZDR_IMAGE_TO_IMAGE(uint8_t, float), int32_t* status);

#define ZDR_CORRELATION(Dst)                                                                                  \
  const uint8_t *kernel, uint32_t kernelLen, uint32_t N, int8_t signedByte, ZDR_IMAGE_TO_IMAGE(uint8_t, Dst), \
      int32_t *status
int32_t zindaradsp_zdrFilterCorrNxNu8Q(ZDR_CORRELATION(uint8_t));
int32_t zindaradsp_zdrFilterCorrNxNu8s16Q(ZDR_CORRELATION(int16_t));
#undef ZDR_CORRELATION

#define ZDR_CONVOLUTION(Dst)                                                            \
  const int16_t *kernel, uint32_t kernelLen, uint32_t M, uint32_t N, int8_t signedByte, \
      ZDR_IMAGE_TO_IMAGE(uint8_t, Dst), uint32_t extraByte1, uint8_t extraByte2, int32_t *status
int32_t zindaradsp_zdrFilterConvolveMxNu8Q(ZDR_CONVOLUTION(uint8_t));
int32_t zindaradsp_zdrFilterConvolveMxNu8s16Q(ZDR_CONVOLUTION(int16_t));
#undef ZDR_CONVOLUTION

/* The kernels hold at least `M` and `N` elements, and neither of those may be 0. */
int32_t zindaradsp_zdrFilterCorrSepMxNu8Q(const uint8_t* kernelX, uint32_t kernelXLen, uint32_t M,
                                          const uint8_t* kernelY, uint32_t kernelYLen, uint32_t N, int8_t signedByte,
                                          ZDR_IMAGE_TO_IMAGE(uint8_t, uint8_t), int32_t* status);

/* The kernels hold at least `kernelXWord` and `kernelYWord` elements. Only the low byte of each `...Byte` counts. */
int32_t zindaradsp_zdrFilterConvSepMxNs16Q(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                           uint32_t srcStride, const int16_t* kernelX, uint32_t kernelXLen,
                                           uint32_t kernelXWord, uint32_t kernelXByte, const int16_t* kernelY,
                                           uint32_t kernelYLen, uint32_t kernelYWord, uint32_t kernelYByte,
                                           int16_t* dst, uint32_t dstLen, uint32_t dstStride, uint32_t extraByte1,
                                           uint8_t extraWord, uint32_t extraByte2, int32_t* status);

/* The size of `dst` is the caller's responsibility. */
int32_t zindaradsp_zdrConvValids16Q(const int16_t* src1, uint32_t src1Len, uint32_t width1, uint32_t height1,
                                    uint32_t src1Stride, const int16_t* src2, uint32_t src2Len, uint32_t width2,
                                    uint32_t height2, uint32_t src2Stride, int32_t* dst, uint32_t dstLen,
                                    uint32_t dstWord);

ZDR_END_EXPORTS

#endif
