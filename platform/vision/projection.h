#pragma once

#include "platform/types.h"

namespace vision {
using DistortPoint = void(const f32* block8, const f32* src, f32* dst);
using DistortPoints = void(const f32* block8, const f32* src, u32 srcStride, u32 pointCount, f32* dst, u32 dstStride);
}  // namespace vision

extern "C" {
s32 zdrGeomProjectPoint3x1f32(const f32* block12, const f32* block8, const f32* src, f32* dst1, f32* dst2);
void zdrGeomProjectPoint3xNf32(const f32* block12, const f32* block8, const f32* src, u32 srcStride, u32 pointCount,
                               f32* dst1, f32* dst2, u32 dstStride, u32* flags);
vision::DistortPoint zdrGeomDistortPoint2x1f32, zdrGeomUndistortPoint2x1f32;
vision::DistortPoints zdrGeomDistortPoint2xNf32, zdrGeomUndistortPoint2xNf32;
}
