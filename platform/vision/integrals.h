/*
 * Declares integral images, in which each entry sums the pixels above and to the left, for single
 * lines, whole images, small patches and YCbCr data. Most functions fill two outputs in one pass
 * over the source. The foreground function is a consumer: it reads two sets of integral images and
 * writes a u8 image.
 */
#pragma once

#include "platform/vision/shapes.h"

namespace vision {
using IntegrateSquarePatch = void(const u8* src, u32 width, u32 height, u32 srcStride, u32 patchX, u32 patchY,
                                  u32* out1, u32* out2);
}  // namespace vision

extern "C" {
// width is u16, so a larger value is cut down silently: 65600 would arrive as 64.
void zdrIntegrateImageLineu8(const u8* src, u16 width, u32* out1, u32* out2);
// The length is fixed at 64 pixels. Their sum is at most 64 * 255 = 16320, which fits the u16
// out1.
void zdrIntegrateImageLine64u8(const u8* src, u16* out1, u32* out2);
// A u32 total holds up to 16843009 pixels of value 255 before it wraps.
vision::ImageToImage<u8, u32> zdrIntegrateImageu8_v2;
// The two outputs have different element sizes, so each has its own stride.
void zdrIntegrateImageu8u64(const u8* src, u32 width, u32 height, u32 srcStride, u32* dst1, u64* dst2, u32 dst1Stride,
                            u32 dst2Stride);
vision::ImageToImage<u8, s32> zdrTiltedIntegralu8s32;
// The patch size is only in the name; patchX and patchY place it within the image.
vision::IntegrateSquarePatch zdrIntegratePatch12x12u8_v2, zdrIntegratePatch18x18u8_v2;
void zdrIntegratePatchu8_v2(const u8* src, u32 width, u32 height, u32 srcStride, u32 patchX, u32 patchY, u32 patchWidth,
                            u32 patchHeight, u32* out1, u32* out2);
// Adds a stride for each output and returns s32, so results can go into a larger buffer.
s32 zdrIntegratePatchu8_v3(const u8* src, u32 width, u32 height, u32 srcStride, u32 patchX, u32 patchY, u32 patchWidth,
                           u32 patchHeight, u32* out1, u32 out1Stride, u32* out2, u32 out2Stride);
void zdrIntegrateImageYCbCr420PseudoPlanaru8(const u8* luma, const u8* chroma, u32 width, u32 height, u32 lumaStride,
                                             u32 chromaStride, u32* y, u32* cb, u32* cr, u32 yStride, u32 cbStride,
                                             u32 crStride);
// Both sets of integral images share the same three strides, so they must be laid out alike. The
// output has its own width and height, separate from those of the input.
void zdrFindForegroundIntegrateImageYCbCr420u32(const u32* y1, const u32* cb1, const u32* cr1, const u32* y2,
                                                const u32* cb2, const u32* cr2, u32 width, u32 height, u32 yStride,
                                                u32 cbStride, u32 crStride, u8* dst, u32 dstWidth, u32 dstHeight,
                                                u32 dstStride, u32 option);
}
