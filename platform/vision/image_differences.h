#pragma once

#include "platform/types.h"

namespace vision {
template <class Src, class Dst>
using ImageDifference = void(const Src* src1, const Src* src2, u32 width, u32 height, u32 srcStride, Dst* dst,
                             u32 dstStride);
}  // namespace vision

extern "C" {
vision::ImageDifference<u8, u8> zdrImageDiffu8_v2;
vision::ImageDifference<u8, s8> zdrImageDiffu8s8;
vision::ImageDifference<u8, f32> zdrImageDiffu8f32;
vision::ImageDifference<s16, s16> zdrImageDiffs16;
vision::ImageDifference<f32, f32> zdrImageDifff32;
}
