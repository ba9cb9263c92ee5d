/*
 * Declares colour conversions with C linkage, mostly between packed RGB layouts, with a few that
 * start from YCrCb or YUV data. An alias such as ColourUnstrided names a whole function type, so
 * each name listed after it declares a separate function, not a pointer. Changing an alias
 * therefore changes the signature of every function declared through it.
 */
#pragma once

#include "platform/vision/shapes.h"

namespace vision {
// There is no stride parameter, so a caller cannot describe row padding to these functions.
template <class Dst>
using ColourUnstrided = void(const u8* src, u32 width, u32 height, Dst* dst);
}  // namespace vision

extern "C" {
vision::ImageToImage<u8, u8> zdrColorRGB888toYCrCbu8_v2, zdrColorRGB888ToGrayu8, zdrColorRGBA8888ToLABu8,
    zdrColorRGB565ToRGB888u8, zdrColorRGB565ToRGBA8888u8, zdrColorRGB565ToBGR565u8, zdrColorRGB565ToBGR888u8,
    zdrColorRGB565ToBGRA8888u8, zdrColorRGB888ToRGB565u8, zdrColorRGB888ToRGBA8888u8, zdrColorRGB888ToBGR565u8,
    zdrColorRGB888ToBGR888u8, zdrColorRGB888ToBGRA8888u8, zdrColorRGBA8888ToRGB565u8, zdrColorRGBA8888ToRGB888u8,
    zdrColorRGBA8888ToBGR565u8, zdrColorRGBA8888ToBGR888u8, zdrColorRGBA8888ToBGRA8888u8;
vision::ImageToImageWithStatus<u8, u8> zdrColorRGB888ToHSV888u8;

vision::ColourUnstrided<u8> zdrColorYCrCbH2V2toRGB888u8, zdrColorYCrCbH2V1toRGB888u8, zdrColorYCrCbH1V2toRGB888u8,
    zdrColorYCrCbH1V1toRGB888u8;
vision::ColourUnstrided<u32> zdrColorYUV420toRGB565u8;
// Luma and chroma have separate strides but share the single src pointer, so a chroma plane cannot
// be passed by its own address.
void zdrColorYCrCb420PseudoPlanarToRGB8888u8(const u8* src, u32 width, u32 height, u32 srcYStride, u32 srcCStride,
                                             u32* dst, u32 dstStride);
}
