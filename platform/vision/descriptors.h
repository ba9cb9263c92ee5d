/*
 * Declares building, measuring, comparing and normalising descriptors of 36 elements.
 */
#pragma once

#include "platform/types.h"

extern "C" {
s32 zdrDescriptor17x17u8To36s8(const u8* patch17, s8* descriptor, u32* outValue1);
/* first and last are signed, as are the entries of indices. */
s32 zdrDescriptorSampledMeanAndVar36f32(const f32* src, s32 first, s32 last, const s32* indices, f32* mean,
                                        f32* variance, f32* aux);
/* The four vectors after option1 are separate pointers, so they need not be adjacent in memory. */
void zdrSumOfSquaredDiffs36x4s8(const s8* vector0, u32 option1, const s8* vector1, const s8* vector2, const s8* vector3,
                                const s8* vector4, const u32* values4, u32* ssd);
s32 zdrVecNormalize36s8f32(const s8* src, u32 vectorCount, const f32* inArray1, u32 option1, u32 option2, f32* dst,
                           const f32* inArray2);
}
