/*
 * Declares FAST corner detectors in 9 and 10 variants, with optional masks, scores and work
 * memory. The arguments grow in a fixed pattern: scores follow corners, the mask and its size
 * follow cornerCount, and the work arguments come last. Corners, scores and work memory belong to
 * the caller.
 */
#pragma once

#include "platform/types.h"

namespace vision {
using FastCorners = void(const u8* src, u32 width, u32 height, u32 srcStride, u32 option1, u32 border, u32* corners,
                         u32 capacity, u32* cornerCount);
using FastCornersInMask = void(const u8* src, u32 width, u32 height, u32 srcStride, u32 option1, u32 border,
                               u32* corners, u32 capacity, u32* cornerCount, const u8* mask, u32 maskWidth,
                               u32 maskHeight);
using FastScoresWithWork = void(const u8* src, u32 width, u32 height, u32 srcStride, u32 option1, u32 border,
                                u32* corners, u32* scores, u32 capacity, u32* cornerCount, u32 workFlag, u32* work);
using FastScoresInMaskWithWork = void(const u8* src, u32 width, u32 height, u32 srcStride, u32 option1, u32 border,
                                      u32* corners, u32* scores, u32 capacity, u32* cornerCount, const u8* mask,
                                      u32 maskWidth, u32 maskHeight, u32 workFlag, u32* work);
}  // namespace vision

extern "C" {
vision::FastCorners zdrCornerFast9u8, zdrCornerFast10u8;
// The mask has a width and height of its own but no stride, so padding in its rows cannot be
// described.
vision::FastCornersInMask zdrCornerFast9InMasku8, zdrCornerFast10InMasku8;
// corners and scores share a single capacity, so both buffers must be sized for it.
void zdrCornerFast9Scoreu8(const u8* src, u32 width, u32 height, u32 srcStride, u32 option1, u32 border, u32* corners,
                           u32* scores, u32 capacity, u32* cornerCount);
// Combines the score and mask arguments without any work memory.
void zdrCornerFast9InMaskScoreu8(const u8* src, u32 width, u32 height, u32 srcStride, u32 option1, u32 border,
                                 u32* corners, u32* scores, u32 capacity, u32* cornerCount, const u8* mask,
                                 u32 maskWidth, u32 maskHeight);
// The work forms end in workFlag and a writable work pointer whose size is not passed. FAST 10
// scoring exists only in this form, while FAST 9 also has one without work memory.
vision::FastScoresWithWork zdrCornerFast9Scoreu8_v2, zdrCornerFast10Scoreu8;
// The work arguments follow the mask size, so they are not in the same position as in the unmasked
// form.
vision::FastScoresInMaskWithWork zdrCornerFast9InMaskScoreu8_v2, zdrCornerFast10InMaskScoreu8;
}
