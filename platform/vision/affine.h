/*
 * Declares the vision library's affine transforms and two related patch and Jacobian functions.
 * Matrices and points are passed as u32 arrays, also where the pixels are u8.
 */
#pragma once

#include "platform/types.h"

namespace vision {
// Options come after rowPairs, at the very end, so a version with more of them leaves the earlier
// arguments where they were.
template <class Return, class... Option>
using ClippedAffine = Return(const u8* src, u32 width, u32 height, u32 srcStride, const u32* affineMatrix, u8* dst,
                             u32 dstWidth, u32 dstHeight, u32 dstStride, u32* rowPairs, Option...);
}  // namespace vision

extern "C" {
s32 zdrTransformAffine8x8u8_v2(const u8* src, u32 width, u32 height, u32 srcStride, const u32* point,
                               const u32* matrix2x2, u8* dst, u32 dstStride);
s32 zdrTransformAffineu8_v2(const u8* src, u32 width, u32 height, u32 srcStride, const u32* point, const u32* matrix2x2,
                            u8* dst, u32 dstWidth, u32 dstHeight, u32 dstStride);
void zdrCopyRotated17x17u8(const u8* patch25, u8* patch17, u32 orientation);
vision::ClippedAffine<void> zdrTransformAffineClippedu8, zdr3ChannelTransformAffineClippedBCu8;
// One trailing u8 here and three in v3; both return s32, where the plain form returns nothing.
vision::ClippedAffine<s32, u8> zdrTransformAffineClippedu8_v2;
vision::ClippedAffine<s32, u8, u8, u8> zdrTransformAffineClippedu8_v3;
void zdrJacobianSE2f32(const u8* image1, const u16* rowPairs, const u8* image2, const u16* plane1, const u16* plane2,
                       u32 width, u32 height, u32 stride, f32* result9, f32* result3, f32* result1, u32* outValue1);
}
