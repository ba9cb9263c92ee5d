#pragma once

#include "platform/vision/shapes.h"

namespace vision {
template <class Return, class... Option>
using ScaleToSize = Return(const u8* src, u32 width, u32 height, u32 srcStride, u8* dst, u32 dstWidth, u32 dstHeight,
                           u32 dstStride, Option...);
}  // namespace vision

extern "C" {
vision::ScaleToSize<void> zdrScaleDownu8_v2, zdrScaleDownBLu8, zdrScaleDownMNu8, zdrScaleDownMNInterleaveu8,
    zdrScaleUpPolyu8, zdrScaleUpPolyInterleaveu8;
vision::ScaleToSize<s32> zdrScaleDownNNu8;
vision::ScaleToSize<s32, u8> zdrScaleu8;
vision::ScaleToSize<s32, u32, u32, u32> zdrScaleu8_v2;
vision::ImageToImage<u8, u8> zdrUpsampleVerticalu8, zdrUpsampleHorizontalu8, zdrUpsample2Du8,
    zdrUpsampleVerticalInterleavedu8, zdrUpsampleHorizontalInterleavedu8, zdrUpsample2DInterleavedu8,
    zdrScaleUpBy2Gaussian5x5u8_v2, zdrScaleDownBy2Gaussian5x5u8_v2;
vision::ImageToImageWithStatus<u8, u8> zdrScaleDownBy2Gaussian3x3u8, zdrScaleDown3To2u8, zdrScaleDownBy2u8_v2,
    zdrScaleDownBy4u8_v2;
void zdrScaleDownBy2Gaussian5x5u8(const u8* src, u32 width, u32 height, u8* dst);
}
