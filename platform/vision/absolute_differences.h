#pragma once

#include "platform/types.h"

namespace vision {
template <class T>
using AbsDiffPair = void(const T* src1, const T* src2, u32 width, u32 height, u32 srcStride, T* dst, u32 dstStride);
template <class T, class... Value>
using AbsDiffConstant = void(const T* src, Value... values, u32 width, u32 height, u32 srcStride, T* dst,
                             u32 dstStride);
}  // namespace vision

extern "C" {
vision::AbsDiffPair<u8> zdrAbsDiffu8;
vision::AbsDiffPair<s32> zdrAbsDiffs32;
vision::AbsDiffPair<f32> zdrAbsDifff32;
vision::AbsDiffConstant<u8, u8> zdrAbsDiffVu8;
vision::AbsDiffConstant<s32, u32> zdrAbsDiffVs32;
vision::AbsDiffConstant<f32, u32> zdrAbsDiffVf32;
vision::AbsDiffConstant<u8, u8, u8, u8> zdrAbsDiffVc3u8;
vision::AbsDiffConstant<s32, u32, u32, u32> zdrAbsDiffVc3s32;
vision::AbsDiffConstant<f32, u32, u32, u32> zdrAbsDiffVc3f32;
vision::AbsDiffConstant<u8, u8, u8, u8, u8> zdrAbsDiffVc4u8;
vision::AbsDiffConstant<s32, u32, u32, u32, u32> zdrAbsDiffVc4s32;
vision::AbsDiffConstant<f32, u32, u32, u32, u32> zdrAbsDiffVc4f32;
}
