/*
 * Declares conversion between u8 and s16 images and a table lookup on u8 pixels.
 */
#pragma once

#include "platform/types.h"

extern "C" {
s32 zdrConvertDepthu8s16(const u8* src, u32 width, u32 height, u32 srcStride, u8 mode, s16* dst, u32 dstStride);
s32 zdrConvertDepths16u8(const s16* src, u32 width, u32 height, u32 srcStride, u8 mode1, u8 mode2, u8* dst,
                         u32 dstStride);
/* A u8 pixel can index up to 255, so the table needs 256 entries. */
s32 zdrTableLookupu8(const u8* src, u32 width, u32 height, u32 srcStride, const u8* table, u8* dst, u32 dstStride);
}
