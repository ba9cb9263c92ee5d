#pragma once

#include "platform/types.h"

namespace vision {
using SolveInPlace = s32(f32* matrix, const f32* rhs, f32* outVector1, u32 order, f32* outVector2);
}  // namespace vision

extern "C" {
void zdrSVDf32(const f32* matrix, u32 dim1, u32 dim2, f32* singularValues, f32* vectors1, f32* vectors2, f32* full1,
               f32* full2);
vision::SolveInPlace zdrSolveCholeskyf32, zdrSolveLDLf32;
s32 zdrSolveLUf32(const f32* matrix, const f32* rhs, u32 order, u8* outBytes, f32* solution);
void zdrSolvef32(const f32* matrix, u32 dim1, u32 dim2, const f32* rhs, f32* solution);
void zdrGetPerspectiveTransformf32(const f32* points1, const f32* points2, f32* transform);
}
