#pragma once

#include "platform/vision/shapes.h"

extern "C" {
vision::ImageToImage<u8, u8, u32> zdrFilterGaussian3x3u8_v2, zdrFilterGaussian5x5u8_v2, zdrFilterGaussian11x11u8_v2;
vision::ImageToImage<s16, s16, u32> zdrFilterGaussian5x5s16_v2;
vision::ImageToImage<s32, s32, u32> zdrFilterGaussian5x5s32_v2;
vision::ImageToImageWithStatus<u8, u8, u8, u8> zdrFilterGaussian3x3u8_v3;

vision::ImageToImage<u8, u8> zdrFilterMedian3x3u8_v2;
vision::ImageToImageWithStatus<u8, u8, u8, u8> zdrFilterMedian3x3u8_v3;
s32 zdrFilterMedianMxNs16(const s16* src, u32 width, u32 height, u32 srcStride, u32 m, u32 n, s16* dst, u32 dstStride);

vision::ImageToImage<u8, u8> zdrBoxFilter3x3u8, zdrBoxFilter5x5u8, zdrBoxFilter11x11u8;
vision::ImageToImageWithStatus<u8, u8, u8, u32> zdrBoxFilter3x3u8_v2;
void zdrBoxFilterNxNf32(const f32* src, u32 width, u32 height, u32 srcStride, u32 N, f32* dst, u32 dstStride);

vision::ImageToImage<u8, u8> zdrBilateralFilter5x5u8, zdrBilateralFilter7x7u8, zdrBilateralFilter9x9u8;
vision::ImageToImageWithStatus<u8, u8, u32, u32> zdrBilateralFilter5x5u8_v2, zdrBilateralFilter7x7u8_v2,
    zdrBilateralFilter9x9u8_v2, zdrBilateralFilterRecursiveu8;
}
