#pragma once

#include "platform/types.h"

namespace vision {
using RegionDetectorInit = s32(u32 mserParam1, u32 mserParam2, u32 mserParam3, u32 mserParam4, u32 mserParam5,
                               u32 mserParam6, u32 mserParam7, u32* handleWord);
template <class Return, class... RegionArray>
using DetectRegionQuads = Return(u32 handle, const u8* src, u32 width, u32 height, u32 srcStride, u32 regionCapacity,
                                 u32* regionCount, u16* regionQuads, u32* regionArray1, u32 listLen, u16* list,
                                 RegionArray*...);
}  // namespace vision

extern "C" {
vision::RegionDetectorInit zdrMserInit, zdrMserNN8Init;
void zdrMserRelease(u32 handle);

void zdrMseru8(u32 handle, const u8* src, u32 width, u32 height, u32 srcStride, u32 regionCapacity, u32* regionCount,
               u32* regionArray1, u32 listLen, u32* list);
void zdrMserExtu8(u32 handle, const u8* src, u32 width, u32 height, u32 srcStride, u32 regionCapacity, u32* regionCount,
                  u32* regionArray1, u32* list, u32 listLen, u32* regionArray2, u32* regionArray3, u32* regionArray4,
                  u32* regionArray5);
vision::DetectRegionQuads<s32> zdrMseru8_v2;
vision::DetectRegionQuads<void> zdrMserNN8u8;
vision::DetectRegionQuads<s32, u32, u8, u32, u32> zdrMserExtu8_v2, zdrMserExtNN8u8;
s32 zdrMserExtu8_v3(u32 handle, const u8* src, u32 width, u32 height, u32 srcStride, u32 regionCapacity,
                    u32* regionCount, u16* regionQuads, u32* regionArray1, u32* regionArray2, u32 listLen, u16* list,
                    u32* regionArray3, u8* regionArray4, u32* regionArray5, u32* regionArray6);
s32 zdrMserSplitExtu8(u32 handle, const u8* src, u32 width, u32 height, u32 srcStride, u32 splitCapacity,
                      u16* splitArray1, u16* splitArray2, u32 regionCapacity, u32* regionCount, u32* regionArray1,
                      u16* regionQuads, u32* regionArray2, u32* regionArray3, u32* regionArray4, u32* regionCountB,
                      u32* regionArrayB1, u16* regionQuadsB, u32* regionArrayB2, u32* regionArrayB3,
                      u32* regionArrayB4);
}
