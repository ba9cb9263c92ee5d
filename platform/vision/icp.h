/*
 * Declares the error and Jacobian step of ICP alignment, reading a u16 image and f32 points and
 * writing three f32 arrays.
 */
#pragma once

#include "platform/types.h"

extern "C" {
s32 zdrICPJacobianErrorSE3f32(const u16* src, u32 width, u32 height, u32 srcStride, const f32* pointData,
                              u32 pointCount, const f32* matrix12, const f32* vector6, u32 option1, f32* perPoint1,
                              f32* perPoint2, f32* perPoint6);
}
