#pragma once

#include "platform/types.h"

namespace vision {
template <class Return, class... Mode>
using Remap = Return(const u8* src, u32 srcWidth, u32 srcHeight, u32 srcStride, u8* dst, u32 dstWidth, u32 dstHeight,
                     u32 dstStride, const u32* map1, const u32* map2, u32 mapStride, Mode...);
}  // namespace vision

extern "C" {
vision::Remap<void> zdrRemapRGBA8888NNu8, zdrRemapRGBA8888BLu8;
vision::Remap<s32, u8> zdrRemapu8;
vision::Remap<s32, u8, u8, u8> zdrRemapu8_v2;
}
