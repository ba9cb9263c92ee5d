/*
 * Declares searches that compare small patches with an image, by normalised cross-correlation or
 * by sum of absolute differences. The correlation functions return their results through output
 * pointers, and the difference function fills a strided u16 image.
 */
#pragma once

#include "platform/types.h"

namespace vision {
using NccPatchSearch = s32(const u8* patch, const u8* src, u32 width, u32 height, u16 option1, u16 option2, u16 option3,
                           u32 option4, u16* outValue1, u16* outValue2, u32* outValue3, u32 option5, u32* outValue4,
                           u32* outValue5);
}  // namespace vision

extern "C" {
// There is no source stride, so row padding cannot be passed.
vision::NccPatchSearch zdrNCCPatchOnSquare8x8u8_v2, zdrNCCPatchOnCircle8x8u8_v2;
// Handles several patches in one call; patchCount comes last, far from the lists it belongs with.
s32 zdrNCCPatchesOnRectu8(const u8* patches, u32 patchWidth, u32 patchHeight, const u8* src, u32 width, u32 height,
                          u32 srcStride, const u32* inList1, const u32* inList2, u32 option1, u32 option2, u32 option3,
                          u32* outList1, u32* outList2, u32* outList3, u32 option4, u32* outList4, u32* outList5,
                          u32 patchCount);
// An 8x8 sum is at most 64 * 255 = 16320, so u16 is wide enough.
void zdrSumOfAbsoluteDiffs8x8u8_v2(const u8* patch, u32 patchStride, const u8* src, u32 width, u32 height,
                                   u32 srcStride, u16* dst, u32 dstStride);
}
