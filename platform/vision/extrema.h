/*
 * Declares searches for the minimum and maximum of an image and their positions, for six element
 * types. C linkage rules out overloading, so every element type has its own function name built on
 * a shared template alias.
 */
#pragma once

#include "platform/types.h"

namespace vision {
// Both values come back in the element type, and positions as separate X and Y outputs.
template <class T>
using MinMaxLoc = s32(const T* src, u32 width, u32 height, u32 srcStride, T* minValue, T* maxValue, u32* minPosX,
                      u32* minPosY, u32* maxPosX, u32* maxPosY);
// Adds two counts returned by pointer and two limits passed by value. The limits come last, after
// the outputs, and both are u32, so they are easy to swap.
template <class T>
using MinMaxLocLists = s32(const T* src, u32 width, u32 height, u32 srcStride, T* minValue, T* maxValue, u32* minPosX,
                           u32* minPosY, u32* maxPosX, u32* maxPosY, u32* minFound, u32* maxFound, u32 minLimit,
                           u32 maxLimit);
}  // namespace vision

extern "C" {
vision::MinMaxLoc<u8> zdrMinMaxLocu8;
vision::MinMaxLoc<u16> zdrMinMaxLocu16;
vision::MinMaxLoc<s16> zdrMinMaxLocs16;
vision::MinMaxLoc<u32> zdrMinMaxLocu32;
vision::MinMaxLoc<s32> zdrMinMaxLocs32;
vision::MinMaxLoc<f32> zdrMinMaxLocf32;

vision::MinMaxLocLists<u8> zdrMinMaxLocu8_v2;
vision::MinMaxLocLists<u16> zdrMinMaxLocu16_v2;
vision::MinMaxLocLists<s16> zdrMinMaxLocs16_v2;
vision::MinMaxLocLists<u32> zdrMinMaxLocu32_v2;
vision::MinMaxLocLists<s32> zdrMinMaxLocs32_v2;
vision::MinMaxLocLists<f32> zdrMinMaxLocf32_v2;
}
