/*
 * Declares Canny edge filters and Sobel filters on u8 images. The Sobel derivative functions write
 * dx and dy to separate s16 images that share one stride, and the later Canny forms take gradient
 * buffers arranged in the same way.
 */
#pragma once

#include "platform/vision/shapes.h"

namespace vision {
using SobelDerivatives = s32(const u8* src, u32 width, u32 height, u32 srcStride, s16* dx, s16* dy, u32 dxyStride,
                             u8 extraByte1, u32 extraWord);
}  // namespace vision

extern "C" {
// The last two template arguments add two u32 parameters.
vision::ImageToImage<u8, u8, u32, u32> zdrFilterCanny3x3u8_v2;
// gx and gy are supplied by the caller and share gradStride, so both need the same row layout.
void zdrFilterCanny3x3u8_v3(const u8* src, u32 width, u32 height, u32 srcStride, u8* dst, u32 dstStride, s16* gx,
                            s16* gy, u32 gradStride, u32 threshold1, u32 threshold2);
// Adds kernelSize before the thresholds and returns s32, so calls to the 3x3 forms cannot be
// redirected by renaming alone.
s32 zdrFilterCannyu8(const u8* src, u32 width, u32 height, u32 srcStride, u32 kernelSize, u32 threshold1,
                     u32 threshold2, u8 cannyByte, u8* dst, u32 dstStride, s16* gx, s16* gy, u32 gradStride);
vision::ImageToImage<u8, u8> zdrFilterSobel3x3u8_v2;
// The kernel size is only in the name; the three sizes take the same arguments.
vision::SobelDerivatives zdrFilterSobel3x3u8s16, zdrFilterSobel5x5u8s16, zdrFilterSobel7x7u8s16;
void zdrEdgeWeightings16(s16* image, u32 width, u32 height, u32 imageStride, u32 option1, u32 option2, u32 option3,
                         u32 option4, u32 option5);
}
