/*
 * Declares correlation and convolution filters over u8 or s16 images, with either a full
 * two-dimensional kernel or separable row and column kernels. Filters with a fixed size carry it
 * in their name, and the others take N, or M and N, as arguments. Some return s32 and others void,
 * so the void ones cannot report a failure through a return value.
 */
#pragma once

#include "platform/types.h"

namespace vision {
using SeparableCorrelation = void(const s16* kernel, const s16* src, u32 width, u32 height, u32 srcStride, s16* tmp,
                                  s16* dst, u32 dstStride);
// Only the destination element type varies; the u8 and s16 outputs otherwise take identical
// arguments.
template <class Dst>
using CorrelationNxN = s32(const u8* kernel, u32 N, s8 signedByte, const u8* src, u32 width, u32 height, u32 srcStride,
                           Dst* dst, u32 dstStride);
// M comes before N and both are u32, so swapping them compiles silently.
template <class Dst>
using ConvolutionMxN = s32(const s16* kernel, u32 M, u32 N, s8 signedByte, const u8* src, u32 width, u32 height,
                           u32 srcStride, Dst* dst, u32 dstStride, u8 extraByte1, u8 extraByte2);
}  // namespace vision

extern "C" {
// The caller supplies tmp as a writable buffer, and no argument states its size. One kernel
// pointer and one N are passed, unlike the separate X and Y kernels of the M by N forms.
void zdrFilterCorrSepNxNs16(const s16* kernel, u32 N, const s16* src, u32 width, u32 height, u32 srcStride, s16* tmp,
                            s16* dst, u32 dstStride);
// The length of the kernel is implied by the name: a separable 9x9 filter needs 9 coefficients per
// direction instead of 81. Nothing in the call lets the compiler notice a shorter array.
vision::SeparableCorrelation zdrFilterCorrSep9x9s16_v2, zdrFilterCorrSep11x11s16_v2, zdrFilterCorrSep13x13s16_v2,
    zdrFilterCorrSep15x15s16_v2, zdrFilterCorrSep17x17s16_v2;
void zdrFilterCorr3x3s8_v2(const s8* kernel, const u8* src, u32 width, u32 height, u32 srcStride, u8* dst,
                           u32 dstStride);
s32 zdrFilterCorrNxNu8f32(const f32* kernel, u32 N, const u8* src, u32 width, u32 height, u32 srcStride, f32* dst,
                          u32 dstStride);
vision::CorrelationNxN<u8> zdrFilterCorrNxNu8;
vision::CorrelationNxN<s16> zdrFilterCorrNxNu8s16;
vision::ConvolutionMxN<u8> zdrFilterConvolveMxNu8;
vision::ConvolutionMxN<s16> zdrFilterConvolveMxNu8s16;
s32 zdrFilterCorrSepMxNu8(const u8* kernelX, u32 M, const u8* kernelY, u32 N, s8 signedByte, const u8* src, u32 width,
                          u32 height, u32 srcStride, u8* dst, u32 dstStride);
// The source leads and the kernels follow, the opposite order to zdrFilterCorrSepMxNu8.
s32 zdrFilterConvSepMxNs16(const u8* src, u32 width, u32 height, u32 srcStride, const s16* kernelX, u32 kernelXWord,
                           u8 kernelXByte, const s16* kernelY, u32 kernelYWord, u8 kernelYByte, s16* dst, u32 dstStride,
                           u8 extraByte1, u32 extraWord, u8 extraByte2);
// The destination is s32 because one product of two s16 values can reach 1073741824. Two products
// of that size already exceed the s32 maximum.
void zdrConvValids16(const s16* src1, u32 width1, u32 height1, u32 src1Stride, const s16* src2, u32 width2, u32 height2,
                     u32 src2Stride, s32* dst, u32 dstWord);
}
