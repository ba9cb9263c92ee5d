#pragma once

#include "platform/types.h"
#include "zindaradsp/records.h"

extern "C" {
void zdrFloodfillSimpleu8(const u8* src, u32 width, u32 height, u32 srcStride, u8* dst, u32 dstStride, u32 option1,
                          u32 option2, u8 optionWord, FloodfillResult* result, u8 optionByte, u8* work);
s32 zdrFloodfillMergedu8(const u8* src, u32 width, u32 height, u32 srcStride, u8* dst, u32 dstStride, u32 option1,
                         u32 option2, u8 optionWord, FloodfillResult* result, u8 optionByte);
s32 zdrImageSegmentationRegionGrow(const u8* src, u32 width, u32 height, u32 srcStride, u32 channels, u32 growParam1,
                                   u32 growParam2, u32* segMap, u32 segMapStride, u8* work);
s32 zdrImageSegmentationSeedRegionGrows16(const s16* src, u32 width, u32 height, u32 srcStride, u32 channels,
                                          u32 growParam1, const u32* seeds, u32 numSeeds, u8 growParam2, u32* segMap,
                                          u32 segMapStride);
}
