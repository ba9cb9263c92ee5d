#pragma once

#include "platform/vision/records.h"

namespace vision {
// The unnamed parameters are always null or 0.
using PyramidFlow = void(const u8* src1, const u8* src2, u32 width, u32 height, const zdrLevelImage* src1Levels,
                         const zdrLevelImage* src2Levels, const void*, const void*, const u32* featureXY,
                         u32* featureXYOut, u32* featureStatus, u32 featureCount, u32 trackParam1, u32 trackParam2,
                         u32 trackParam3, u32 numLevels, u32, u32, u32, u32);
}  // namespace vision

extern "C" {
vision::PyramidFlow zdrTrackLKOpticalFlowf32, zdrTrackLKOpticalFlowu8;

void zdrTrackLKOpticalFlowu8_v2(const u8* src1, const u8* src2, u32 width, u32 height, u32 srcStride,
                                const zdrLevelImageStrided* src1Levels, const zdrLevelImageStrided* src2Levels,
                                const u32* featureXY, u32* featureXYOut, u32* featureStatus, u32 featureCount,
                                u32 trackParam1, u32 trackParam2, u32 trackParam3, u32 numLevels);
s32 zdrTrackLKOpticalFlowu8_v3(const u8* src1, const u8* src2, u32 width, u32 height, u32 srcStride,
                               const zdrLevelImageStrided* src1Levels, const zdrLevelImageStrided* src2Levels,
                               const u32* featureXY, const u32* featureXY2, u32* featureXYOut, u32* featureStatus,
                               u32 featureCount, u32 trackParam1, u32 trackParam2, u32 numLevels, u8 trackOption,
                               u32 trackParam3, u32 trackParam4, u32 trackParam5);
}
