/*
 * Declares the vision library's bitwise operations on images.
 */
#pragma once

#include "platform/vision/shapes.h"

namespace vision {
// OR takes both sources first, with one stride for both and a mask. AND and XOR give each source
// its own stride and take no mask.
template <class T>
using BitwiseOr = void(const T* src1, const T* src2, u32 width, u32 height, u32 srcStride, T* dst, u32 dstStride,
                       const u8* mask, u32 maskStride);
using BitwisePair = s32(const u8* src1, u32 width, u32 height, u32 src1Stride, const u8* src2, u32 src2Stride, u8* dst,
                        u32 dstStride);
}  // namespace vision

extern "C" {
vision::BitwiseOr<u8> zdrBitwiseOru8;
vision::BitwiseOr<s32> zdrBitwiseOrs32;
vision::BitwisePair zdrBitwiseAndu8, zdrBitwiseXoru8;
vision::ImageToImageWithStatus<u8, u8> zdrBitwiseNotu8;
}
