/*
 * Declares matrix multiplication and block dot products for integer and f32 data.
 */
#pragma once

#include "platform/types.h"

namespace vision {
// src2 has no height argument because it must equal src1Width. A src1 3 wide and 2 high times a
// src2 4 wide gives a dst 4 wide and 2 high.
template <class Src, class Dst>
using MatrixMultiply = void(const Src* src1, u32 src1Width, u32 src1Height, u32 src1Stride, const Src* src2,
                            u32 src2Width, u32 src2Stride, Dst* dst, u32 dstStride);
// The return type is s32 for every T.
template <class T>
using BlockDotProduct = s32(const T* src1, u32 width, u32 height, u32 src1Stride, const T* src2, u32 src2Stride);
}  // namespace vision

extern "C" {
// An s8 product reaches at most 16384, so s32 can sum 131071 of them without overflow.
vision::MatrixMultiply<s8, s32> zdrMatrixMultiplys8s32;
vision::MatrixMultiply<f32, f32> zdrMatrixMultiplyf32;
vision::BlockDotProduct<u8> zdrBlockDotProductu8;
vision::BlockDotProduct<f32> zdrBlockDotProductf32;
}
