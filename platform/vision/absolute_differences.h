/*
 * Declares the vision library's absolute-difference functions, between two images or between an
 * image and constants. The declarations use function types, so one signature serves several
 * element types.
 */
#pragma once

#include "platform/vision/shapes.h"

namespace vision {
// The constants sit between src and width: <s32, u32, u32, u32> puts three u32 arguments there.
template <class T, class... Value>
using AbsDiffConstant = void(const T* src, Value... values, u32 width, u32 height, u32 srcStride, T* dst,
                             u32 dstStride);
}  // namespace vision

extern "C" {
vision::ImageDifference<u8, u8> zdrAbsDiffu8;
vision::ImageDifference<s32, s32> zdrAbsDiffs32;
vision::ImageDifference<f32, f32> zdrAbsDifff32;
vision::AbsDiffConstant<u8, u8> zdrAbsDiffVu8;
vision::AbsDiffConstant<s32, u32> zdrAbsDiffVs32;
// The constant for f32 images is declared u32, since a float passed by value travels as a u32.
vision::AbsDiffConstant<f32, u32> zdrAbsDiffVf32;
vision::AbsDiffConstant<u8, u8, u8, u8> zdrAbsDiffVc3u8;
vision::AbsDiffConstant<s32, u32, u32, u32> zdrAbsDiffVc3s32;
vision::AbsDiffConstant<f32, u32, u32, u32> zdrAbsDiffVc3f32;
vision::AbsDiffConstant<u8, u8, u8, u8, u8> zdrAbsDiffVc4u8;
vision::AbsDiffConstant<s32, u32, u32, u32, u32> zdrAbsDiffVc4s32;
vision::AbsDiffConstant<f32, u32, u32, u32, u32> zdrAbsDiffVc4f32;
}
