/*
 * Declares functions that split, join, swap and extract the channels of u8 images. Each plane is
 * passed with its own stride.
 */
#pragma once

#include "platform/vision/shapes.h"

extern "C" {
void zdrDeinterleaveu8(const u8* src, u32 width, u32 height, u32 srcStride, u8* dst1, u32 dst1Stride, u8* dst2,
                       u32 dst2Stride);
/* Both sources come before the size and both strides after it, while zdrChannelCombine2Planesu8
   keeps each stride next to its plane. Arguments cannot be carried over from one to the other in
   order. */
void zdrInterleaveu8(const u8* src1, const u8* src2, u32 width, u32 height, u32 src1Stride, u32 src2Stride, u8* dst,
                     u32 dstStride);
vision::ImageToImage<u8, u8> zdrColorCbCrSwapu8;

s32 zdrChannelCombine2Planesu8(const u8* src1, u32 width, u32 height, u32 src1Stride, const u8* src2, u32 src2Stride,
                               u8* dst, u32 dstStride);
s32 zdrChannelCombine3Planesu8(const u8* src1, u32 width, u32 height, u32 src1Stride, const u8* src2, u32 src2Stride,
                               const u8* src3, u32 src3Stride, u8* dst, u32 dstStride);
s32 zdrChannelCombine4Planesu8(const u8* src1, u32 width, u32 height, u32 src1Stride, const u8* src2, u32 src2Stride,
                               const u8* src3, u32 src3Stride, const u8* src4, u32 src4Stride, u8* dst, u32 dstStride);
/* srcChannel and colorFormat are neighbouring u8 values, so exchanging them would compile. */
s32 zdrChannelExtractu8(const u8* src1, u32 width, u32 height, u32 src1Stride, const u8* src2, u32 src2Stride,
                        const u8* src3, u32 src3Stride, u8 srcChannel, u8 colorFormat, u8* dst, u32 dstStride);
}
