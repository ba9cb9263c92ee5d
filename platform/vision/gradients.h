/*
 * Declares image gradient filters that write the two derivatives either to separate planes or to
 * one interleaved image. The output element type is s8, s16 or f32, and the source is u8 except in
 * one f32 form.
 */
#pragma once

#include "platform/vision/shapes.h"

namespace vision {
// One stride serves both dx and dy, so the two planes need the same row layout.
template <class Src, class Dst>
using PlanarGradient = void(const Src* src, u32 width, u32 height, u32 srcStride, Dst* dx, Dst* dy, u32 dxyStride);
}  // namespace vision

extern "C" {
vision::PlanarGradient<u8, s8> zdrImageGradientSobelPlanars8_v2;
vision::PlanarGradient<u8, s16> zdrImageGradientPlanars16_v2, zdrImageGradientSobelPlanars16_v2,
    zdrImageGradientSobelPlanars16_v3;
vision::PlanarGradient<u8, f32> zdrImageGradientPlanarf32_v2, zdrImageGradientSobelPlanarf32_v2;
vision::PlanarGradient<f32, f32> zdrImageGradientSobelPlanarf32f32_v2;
// A single destination holds both derivatives, so a row of 100 pixels needs 200 values.
vision::ImageToImage<u8, s16> zdrImageGradientInterleaveds16_v2, zdrImageGradientScharrInterleaveds16,
    zdrImageGradientSobelInterleaveds16_v2, zdrImageGradientSobelInterleaveds16_v3;
vision::ImageToImage<u8, f32> zdrImageGradientInterleavedf32_v2, zdrImageGradientSobelInterleavedf32_v2;
}
