/*
 * Declares transposition, flipping and rotation of images, split by pixel type because C linkage
 * allows no overloads.
 */
#pragma once

#include "platform/vision/shapes.h"

namespace vision {
using RotateImage = ImageToImageWithStatus<u8, u8, u8>;
}  // namespace vision

extern "C" {
// A transpose swaps the dimensions: a 640x480 source needs room for 480x640 output.
vision::ImageToImage<u8, u8> zdrTransposeu8;
vision::ImageToImage<u16, u16> zdrTransposeu16;
vision::ImageToImage<f32, f32> zdrTransposef32;
vision::ImageToImageWithStatus<u8, u8> zdrTransposeRGB888u8;

// The third template argument adds one u8 parameter.
vision::ImageToImage<u8, u8, u8> zdrFlipu8;
vision::ImageToImage<u16, u16, u8> zdrFlipu16;
vision::ImageToImageWithStatus<u8, u8, u8> zdrFlipRGB888u8;

vision::RotateImage zdrRotateImageu8, zdrRotateImageInterleavedu8;
}
