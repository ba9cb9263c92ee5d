/*
 * Declares Hough detection of circles and lines, writing records to arrays owned by the caller and
 * the number found through a pointer.
 */
#pragma once

#include "platform/types.h"
#include "zindaradsp/records.h"

extern "C" {
void zdrHoughCircleu8(const u8* src, u32 width, u32 height, u32 srcStride, HoughCircleRecord* circles, u32* circleCount,
                      u32 maxCircles, u32 option1, u32 option2, u32 option3, u32 option4, u32 option5, u32* work);
/* lineCapacity and lineCount come before the array, the reverse of the circle function. */
void zdrHoughLineu8(const u8* src, u32 width, u32 height, u32 srcStride, u32 houghParam, u32 lineCapacity,
                    u32* lineCount, HoughLineRecord* lines);
}
