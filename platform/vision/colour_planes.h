/*
 * Declares conversions among packed RGB, planar YCbCr and pseudo-planar YCbCr images. Each
 * function type fixes one pair of layouts: planar data takes separate Cb and Cr pointers with a
 * stride each, while pseudo-planar data takes one chroma pointer with one stride. Width and height
 * are passed once, with no separate chroma size. The 444, 422 and 420 variants of a pair share the
 * same type, so the compiler accepts a call that picks the wrong subsampling.
 */
#pragma once

#include "platform/types.h"

namespace vision {
using ColourPlanarToPacked = void(const u8* srcY, const u8* srcCb, const u8* srcCr, u32 width, u32 height,
                                  u32 srcYStride, u32 srcCbStride, u32 srcCrStride, u8* dst, u32 dstStride);
using ColourPseudoToPacked = void(const u8* srcY, const u8* srcC, u32 width, u32 height, u32 srcYStride, u32 srcCStride,
                                  u8* dst, u32 dstStride);
using ColourPackedToPlanar = void(const u8* src, u32 width, u32 height, u32 srcStride, u8* dstY, u8* dstCb, u8* dstCr,
                                  u32 dstYStride, u32 dstCbStride, u32 dstCrStride);
using ColourPackedToPseudo = void(const u8* src, u32 width, u32 height, u32 srcStride, u8* dstY, u8* dstC,
                                  u32 dstYStride, u32 dstCStride);
using ColourPlanarToPlanar = void(const u8* srcY, const u8* srcCb, const u8* srcCr, u32 width, u32 height,
                                  u32 srcYStride, u32 srcCbStride, u32 srcCrStride, u8* dstY, u8* dstCb, u8* dstCr,
                                  u32 dstYStride, u32 dstCbStride, u32 dstCrStride);
using ColourPlanarToPseudo = void(const u8* srcY, const u8* srcCb, const u8* srcCr, u32 width, u32 height,
                                  u32 srcYStride, u32 srcCbStride, u32 srcCrStride, u8* dstY, u8* dstC, u32 dstYStride,
                                  u32 dstCStride);
using ColourPseudoToPseudo = void(const u8* srcY, const u8* srcC, u32 width, u32 height, u32 srcYStride, u32 srcCStride,
                                  u8* dstY, u8* dstC, u32 dstYStride, u32 dstCStride);
using ColourPseudoToPlanar = void(const u8* srcY, const u8* srcC, u32 width, u32 height, u32 srcYStride, u32 srcCStride,
                                  u8* dstY, u8* dstCb, u8* dstCr, u32 dstYStride, u32 dstCbStride, u32 dstCrStride);
}  // namespace vision

extern "C" {
// The destination is a u8 pointer for all three RGB formats, so the stride has to suit the format
// chosen by name. Without padding, a row of 100 pixels takes 200 bytes as RGB565, 300 as RGB888
// and 400 as RGBA8888.
vision::ColourPlanarToPacked zdrColorYCbCr444PlanarToRGB565u8, zdrColorYCbCr444PlanarToRGB888u8,
    zdrColorYCbCr444PlanarToRGBA8888u8, zdrColorYCbCr422PlanarToRGB565u8, zdrColorYCbCr422PlanarToRGB888u8,
    zdrColorYCbCr422PlanarToRGBA8888u8, zdrColorYCbCr420PlanarToRGB565u8, zdrColorYCbCr420PlanarToRGB888u8,
    zdrColorYCbCr420PlanarToRGBA8888u8;

// One chroma pointer and one chroma stride replace the Cb and Cr pairs, so a call has eight
// arguments where the planar form has ten.
vision::ColourPseudoToPacked zdrColorYCbCr444PseudoPlanarToRGB565u8, zdrColorYCbCr444PseudoPlanarToRGB888u8,
    zdrColorYCbCr444PseudoPlanarToRGBA8888u8, zdrColorYCbCr422PseudoPlanarToRGB565u8,
    zdrColorYCbCr422PseudoPlanarToRGB888u8, zdrColorYCbCr422PseudoPlanarToRGBA8888u8,
    zdrColorYCbCr420PseudoPlanarToRGB565u8, zdrColorYCbCr420PseudoPlanarToRGB888u8,
    zdrColorYCbCr420PseudoPlanarToRGBA8888u8;

// The three destination pointers come first and their strides follow in the same Y, Cb, Cr order.
// Both chroma pointers have the same type, so swapping them still compiles.
vision::ColourPackedToPlanar zdrColorRGB565ToYCbCr444Planaru8, zdrColorRGB565ToYCbCr422Planaru8,
    zdrColorRGB565ToYCbCr420Planaru8, zdrColorRGB888ToYCbCr444Planaru8, zdrColorRGB888ToYCbCr422Planaru8,
    zdrColorRGB888ToYCbCr420Planaru8, zdrColorRGBA8888ToYCbCr444Planaru8, zdrColorRGBA8888ToYCbCr422Planaru8,
    zdrColorRGBA8888ToYCbCr420Planaru8;

// Both chroma components go to dstC. In the usual 4:2:0 layout a 640x480 image has 320 Cb and Cr
// pairs in a chroma row, so that row takes 640 bytes, as wide as a luma row.
vision::ColourPackedToPseudo zdrColorRGB565ToYCbCr444PseudoPlanaru8, zdrColorRGB565ToYCbCr422PseudoPlanaru8,
    zdrColorRGB565ToYCbCr420PseudoPlanaru8, zdrColorRGB888ToYCbCr444PseudoPlanaru8,
    zdrColorRGB888ToYCbCr422PseudoPlanaru8, zdrColorRGB888ToYCbCr420PseudoPlanaru8,
    zdrColorRGBA8888ToYCbCr444PseudoPlanaru8, zdrColorRGBA8888ToYCbCr422PseudoPlanaru8,
    zdrColorRGBA8888ToYCbCr420PseudoPlanaru8;

// These cover the six changes of subsampling within the planar layout. Pairs with equal
// subsampling have no entry, since they would only copy the planes.
vision::ColourPlanarToPlanar zdrColorYCbCr444PlanarToYCbCr422Planaru8, zdrColorYCbCr444PlanarToYCbCr420Planaru8,
    zdrColorYCbCr422PlanarToYCbCr444Planaru8, zdrColorYCbCr422PlanarToYCbCr420Planaru8,
    zdrColorYCbCr420PlanarToYCbCr444Planaru8, zdrColorYCbCr420PlanarToYCbCr422Planaru8;

// All nine pairs of subsampling appear, because even 444 to 444 or 420 to 420 still has to merge
// two chroma planes into one.
vision::ColourPlanarToPseudo zdrColorYCbCr444PlanarToYCbCr444PseudoPlanaru8,
    zdrColorYCbCr444PlanarToYCbCr422PseudoPlanaru8, zdrColorYCbCr444PlanarToYCbCr420PseudoPlanaru8,
    zdrColorYCbCr422PlanarToYCbCr444PseudoPlanaru8, zdrColorYCbCr422PlanarToYCbCr422PseudoPlanaru8,
    zdrColorYCbCr422PlanarToYCbCr420PseudoPlanaru8, zdrColorYCbCr420PlanarToYCbCr444PseudoPlanaru8,
    zdrColorYCbCr420PlanarToYCbCr422PseudoPlanaru8, zdrColorYCbCr420PlanarToYCbCr420PseudoPlanaru8;

// As in the planar set, only pairs that change the subsampling are listed, because the layout is
// the same on both sides.
vision::ColourPseudoToPseudo zdrColorYCbCr444PseudoPlanarToYCbCr422PseudoPlanaru8,
    zdrColorYCbCr444PseudoPlanarToYCbCr420PseudoPlanaru8, zdrColorYCbCr422PseudoPlanarToYCbCr444PseudoPlanaru8,
    zdrColorYCbCr422PseudoPlanarToYCbCr420PseudoPlanaru8, zdrColorYCbCr420PseudoPlanarToYCbCr444PseudoPlanaru8,
    zdrColorYCbCr420PseudoPlanarToYCbCr422PseudoPlanaru8;

// The reverse direction of the planar to pseudo-planar set, again with all nine pairs, since one
// chroma plane has to be split into two even when the subsampling stays the same.
vision::ColourPseudoToPlanar zdrColorYCbCr444PseudoPlanarToYCbCr444Planaru8,
    zdrColorYCbCr444PseudoPlanarToYCbCr422Planaru8, zdrColorYCbCr444PseudoPlanarToYCbCr420Planaru8,
    zdrColorYCbCr422PseudoPlanarToYCbCr444Planaru8, zdrColorYCbCr422PseudoPlanarToYCbCr422Planaru8,
    zdrColorYCbCr422PseudoPlanarToYCbCr420Planaru8, zdrColorYCbCr420PseudoPlanarToYCbCr444Planaru8,
    zdrColorYCbCr420PseudoPlanarToYCbCr422Planaru8, zdrColorYCbCr420PseudoPlanarToYCbCr420Planaru8;
}
