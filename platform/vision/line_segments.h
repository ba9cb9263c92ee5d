/*
 * Declares line segment detection over an array of numLevels image levels, writing segments to a
 * caller buffer along with a count.
 */
#pragma once

#include "platform/vision/records.h"
#include "zindaradsp/records.h"

extern "C" {
/* maxSegments comes before both output arrays. */
s32 zdrImageDetectLineSegmentsu8(const zdrLevelImageStrided* levels, u32 numLevels, u32 segParam1, u32 segParam2,
                                 u32 segParam3, u32 segParam4, u32 maxSegments, u32* segmentAux,
                                 LineSegmentRecord* segments, u32* countOut);
}
