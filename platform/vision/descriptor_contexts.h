/*
 * Declares a HOG extractor with explicit setup and teardown. zdrHOGInit writes through handleWord,
 * zdrExtractHOGu16 takes the handle by value, and zdrHOGDeInit takes it last, so the calls belong
 * in that order.
 */
#pragma once

#include "platform/types.h"

extern "C" {
/* handleWord is an output pointer; later calls take the u32 value, not this address. */
s32 zdrHOGInit(u32 hogParam1, u32 hogParam2, u32 hogParam3, u32 hogParam4, u32 hogParam5, u32 hogParam6, u8 hogParam7,
               u32* hogWord, u32* handleWord);
s32 zdrExtractHOGu16(const u16* src1, u32 width, u32 height, u32 src1Stride, const u16* src2, u32 src2Stride,
                     u32 extractParam1, u32 extractParam2, u32 extractParam3, u32 extractParam4, u8 extractByte,
                     u16* dst, u32 extractWord, u32 handle);
void zdrHOGDeInit(u32 handle);
}
