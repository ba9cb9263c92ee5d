/*
 * Declares perspective warps for one channel, three channels and two planes. Source and
 * destination sizes are independent, and the projection is passed as u32 words, so an f32 matrix
 * needs a cast at the call.
 */
#pragma once

#include "platform/types.h"

namespace vision {
using GaplessWarp = void(const u8* src, u32 srcWidth, u32 srcHeight, u8* dst, u32 dstWidth, u32 dstHeight,
                         const u32* projection);
// Both the return type and the trailing options vary, which lets the later versions return s32 and
// add u8 arguments after the projection.
template <class Return, class... Option>
using StridedWarp = Return(const u8* src, u32 srcWidth, u32 srcHeight, u32 srcStride, u8* dst, u32 dstWidth,
                           u32 dstHeight, u32 dstStride, const u32* projection, Option...);
}  // namespace vision

extern "C" {
// Without strides, padded rows need the v2 forms.
vision::GaplessWarp zdrWarpPerspectiveu8, zdr3ChannelWarpPerspectiveu8;
vision::StridedWarp<void> zdrWarpPerspectiveu8_v2, zdr3ChannelWarpPerspectiveu8_v2;
vision::StridedWarp<s32, u8> zdrWarpPerspectiveu8_v3;
vision::StridedWarp<s32, u8, u8, u8> zdrWarpPerspectiveu8_v4;
// Both planes share one size pair and one projection; only their pointers and strides are
// separate.
s32 zdr2PlaneWarpPerspectiveu8(const u8* src1, const u8* src2, u32 srcWidth, u32 srcHeight, u32 src1Stride,
                               u32 src2Stride, u8* dst1, u8* dst2, u32 dstWidth, u32 dstHeight, u32 dst1Stride,
                               u32 dst2Stride, const u32* projection);
}
