/*
 * Declares dilation and erosion of u8 images, at a fixed 3x3 or a size n passed at run time.
 */
#pragma once

#include "platform/vision/shapes.h"

namespace vision {
using MorphologyNxN = s32(const u8* src, u32 width, u32 height, u32 srcStride, u32 n, u8* dst, u32 dstStride);
}  // namespace vision

extern "C" {
vision::ImageToImage<u8, u8> zdrFilterDilate3x3u8_v2, zdrFilterErode3x3u8_v2;
// Two extra u8 arguments separate these from the v2 forms.
vision::ImageToImageWithStatus<u8, u8, u8, u8> zdrFilterDilate3x3u8_v3, zdrFilterErode3x3u8_v3;
vision::MorphologyNxN zdrFilterDilateNxNu8, zdrFilterErodeNxNu8;
}
