/*
 * Declares corner detection on strided u8 images, together with searches for maxima and sub-pixel
 * refinement. Detectors write to a corners buffer owned by the caller, take its capacity by value
 * and return the number found through cornerCount. Refinement is a separate step that reads one
 * corner list and writes another.
 */
#pragma once

#include "platform/types.h"

namespace vision {
using HarrisCorners = void(const u8* src, u32 width, u32 height, u32 srcStride, u32 option1, u32* corners, u32 capacity,
                           u32* cornerCount, u32 option2);
}  // namespace vision

extern "C" {
vision::HarrisCorners zdrCornerHarrisu8, zdrCornerHarrisAdaptiveu8;
// Extends the plain Harris arguments with a mask that has its own width and height but no stride.
void zdrCornerHarrisInMasku8(const u8* src, u32 width, u32 height, u32 srcStride, u32 option1, u32* corners,
                             u32 capacity, u32* cornerCount, u32 option2, const u8* mask, u32 maskWidth,
                             u32 maskHeight);
// Also writes a score image with its own stride, placed before the corner list in the arguments.
s32 zdrCornerHarrisScoreu8(const u8* src, u32 width, u32 height, u32 srcStride, u32* score, u32 scoreStride,
                           u32* corners, u32 capacity, u32* cornerCount, u32 option1, u32 option2, u32 option3,
                           u32 option4, u32 option5, u32 option6, u32 option7);
// The three options come before the corner list here, whereas HarrisCorners places one on each
// side of it.
s32 zdrGoodFeatureToTracku8(const u8* src, u32 width, u32 height, u32 srcStride, u32 option1, u32 option2, u32 option3,
                            u32* corners, u32 capacity, u32* cornerCount);
s32 zdrLocalHarrisMaxu8(const u8* src, u32 width, u32 height, u32 srcStride, u32 option1, u32 option2, u32* outValue1,
                        u32* outValue2, u32* outValue3);
// maxCount sits among u32 options, so a misplaced argument still compiles.
s32 zdrFindMultipleMaximau8(const u8* src, u32 width, u32 height, u32 srcStride, const u32* pair1, const u32* pair2,
                            u32 option1, u32 maxCount, u32 option2, u32 option3, u32* maxima, u32* outValue1);
// inCorners is const and the results go to refinedCorners. There is no output capacity, so
// numCorners is the only size that describes either list.
s32 zdrCornerRefineSubPixu8(const u8* src, u32 width, u32 height, u32 srcStride, u32 refineParam1, u32 refineParam2,
                            u32 refineParam3, u32 refineParam4, const u32* inCorners, u32 numCorners,
                            u32* refinedCorners);
}
