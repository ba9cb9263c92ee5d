/*
 * Declares the vision library's arithmetic on two images, or on one image and scalars. Two
 * function types carry the common argument order, and the template arguments fill in the element
 * types and the scalars.
 */
#pragma once

#include "platform/types.h"

namespace vision {
// The scalars stand between src2Stride and dst, not at the end. The first template argument is the
// return type.
template <class Return, class Src1, class Src2, class Dst, class... Scalar>
using ElementWise = Return(const Src1* src1, u32 width, u32 height, u32 src1Stride, const Src2* src2, u32 src2Stride,
                           Scalar..., Dst* dst, u32 dstStride);
// Takes no return type: it is s32 throughout, and the first template argument is the element type.
template <class T, class... Scalar>
using ImageWithScalar = s32(const T* src, u32 width, u32 height, u32 srcStride, Scalar..., T* dst, u32 dstStride);
}  // namespace vision

extern "C" {
vision::ElementWise<void, u8, u8, u16> zdrAddu8u16, zdrElementMultiplyu8u16;
vision::ElementWise<void, s16, s16, s16> zdrAdds16;
vision::ElementWise<void, f32, f32, f32> zdrAddf32, zdrElementMultiplyf32;
vision::ElementWise<s32, u8, u8, s16> zdrSubtractu8s16;
vision::ElementWise<s32, s16, s16, s16> zdrMagnitudes16;
vision::ElementWise<s32, s16, s16, u8> zdrPhases16;

// The fourth type is the destination's, and the fifth is a scalar: a u8 before dst.
vision::ElementWise<s32, u8, u8, u8, u8> zdrAddu8, zdrSubtractu8;
vision::ElementWise<s32, s16, s16, s16, u8> zdrAdds16_v2, zdrSubtracts16;
vision::ElementWise<s32, u16, u8, u16, u8> zdrAddu16u8u16;

vision::ElementWise<s32, s16, s16, s16, s8, u8> zdrElementMultiplys16;
vision::ElementWise<s32, u8, u8, s16, s8, u8> zdrElementMultiplyu8s16;
vision::ElementWise<s32, u8, u8, u8, s8, u8> zdrElementMultiplyu8;

vision::ElementWise<s32, u8, u16, u16, s16> zdrAddSquaredu8u16;
vision::ElementWise<s32, u8, u8, u8, u32, u32> zdrAddWeightedu8;

vision::ImageWithScalar<s16, s16> zdrAddScalars16;
vision::ImageWithScalar<f32, u32> zdrAddScalarf32, zdrMultiplyScalarf32;
vision::ImageWithScalar<s16, s8, s8> zdrMultiplyScalars16;
}
