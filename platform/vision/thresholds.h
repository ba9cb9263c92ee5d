#pragma once

#include "platform/vision/shapes.h"

namespace vision {
using AdaptiveThreshold = void(const u8* src, u32 width, u32 height, u32 srcStride, u8 paramByte1, u8 paramByte2,
                               u32 paramWord1, u8* dst, u32 dstStride);
}  // namespace vision

extern "C" {
vision::ImageToImage<u8, u8, u32> zdrFilterThresholdu8_v2;
vision::ImageToImageWithStatus<u8, u8, u32, u8, u8> zdrFilterThresholdu8_v3;
vision::ImageToImageWithStatus<u8, u8, u8, u8> zdrFilterThresholdRangeu8;
vision::ImageToImageWithStatus<u8, u8, u8, u8, u8, u8> zdrFilterThresholdRangeu8_v2;
vision::ImageToImage<u8, u8, u8> zdrFilterThresholdOtsuu8;
vision::AdaptiveThreshold zdrAdaptiveThresholdGaussian3x3u8, zdrAdaptiveThresholdGaussian5x5u8,
    zdrAdaptiveThresholdGaussian11x11u8, zdrAdaptiveThresholdMean3x3u8, zdrAdaptiveThresholdMean5x5u8,
    zdrAdaptiveThresholdMean11x11u8;
}
