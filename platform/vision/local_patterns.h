/*
 * Declares an edge pixel detector and a local binary pattern filter.
 */
#pragma once

#include "platform/types.h"

extern "C" {
/* The count pointer comes before dst, and both are u32 pointers, so swapping them compiles. */
void zdrImageDetectEdgePixelsu8(const s16* src1, const u32* src2, u32 param1, u32 param2, u32 param3, u32 param4,
                                u32 param5, u32 param6, u32 param7, u32 param8, u32* count, u32* dst);
s32 zdrGLBPu8(const u8* src, u32 width, u32 height, u32 srcStride, u32 border, u32 glbpParam, u8* dst, u32 dstStride);
}
