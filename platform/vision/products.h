#pragma once

#include "platform/types.h"

namespace vision {
template <class T>
using DotCounted = s32(const T* a, const T* b, u32 n);
template <class T>
using DotOne = s32(const T* a, const T* b);
template <class T>
using DotFour = void(const T* a, const T* b0, const T* b1, const T* b2, const T* b3, u32* dst);
template <class T>
using DotNormalised = void(const T* a, u32 s, const T* b0, const T* b1, const T* b2, const T* b3, const u32* q,
                           u32* dst);
}  // namespace vision

extern "C" {
vision::DotCounted<s8> zdrDotProducts8;
vision::DotCounted<u8> zdrDotProductu8;
vision::DotCounted<f32> zdrDotProductf32;
vision::DotOne<s8> zdrDotProduct36x1s8, zdrDotProduct64x1s8, zdrDotProduct128x1s8;
vision::DotOne<u8> zdrDotProduct36x1u8, zdrDotProduct64x1u8, zdrDotProduct128x1u8;
vision::DotFour<s8> zdrDotProduct36x4s8, zdrDotProduct64x4s8, zdrDotProduct128x4s8;
vision::DotFour<u8> zdrDotProduct36x4u8, zdrDotProduct64x4u8, zdrDotProduct128x4u8;
vision::DotNormalised<s8> zdrDotProductNorm36x4s8, zdrDotProductNorm64x4s8, zdrDotProductNorm128x4s8;
vision::DotNormalised<u8> zdrDotProductNorm36x4u8, zdrDotProductNorm64x4u8, zdrDotProductNorm128x4u8;

void zdrDotProduct8x8u8(const u8* patch, const u8* image, u16 width, u16 height, u32 u, u32 v, u32 resultCount,
                        u32* dst);
void zdrDotProduct11x12u8(const u8* patch, const u8* image, u16 width, u16 height, u32 u, u32 v, u32* dst);
s32 zdrCrossProduct3x1f32(const f32* a, const f32* b, f32* dst, u32 n);
}
