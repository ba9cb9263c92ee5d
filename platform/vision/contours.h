// Here `contourStarts` holds 32-bit addresses inside `pointBuffer`.
#pragma once

#include "platform/types.h"

namespace vision {
using FindNestedContours = void(const u8* src, u32 width, u32 height, u32 srcStride, u32 maxContours, u32* numContours,
                                u32* contourInfoA, u32* contourInfoB, u32* contourStarts, u32* pointBuffer,
                                u32 pointBufferLen, u32* contourInfo4, const u32* aux16);
// The parameter pack appends drawing arguments after a common head. Because contourStarts holds
// addresses and not offsets, moving or copying pointBuffer after the search leaves the entries
// pointing into the old memory. The size here is pointBufferBytes, while the finders take
// pointBufferLen, so check the unit before reusing the same value.
template <class... DrawParam>
using DrawContours = void(u8* dst, u32 width, u32 height, u32 dstStride, u32 nContours, const u32* holeFlags,
                          const u32* contourInfoA, const u32* contourStarts, u32 pointBufferBytes,
                          const u32* pointBuffer, const u32* contourInfo4, DrawParam...);
}  // namespace vision

extern "C" {
// Same as the nested form but without contourInfoB.
void zdrFindContoursExternalu8(const u8* src, u32 width, u32 height, u32 srcStride, u32 maxContours, u32* numContours,
                               u32* contourInfoA, u32* contourStarts, u32* pointBuffer, u32 pointBufferLen,
                               u32* contourInfo4, const u32* aux16);
// Gives neither contourInfoB nor contourInfo4, although the drawing functions take a contourInfo4
// argument.
void zdrFindContoursListu8(const u8* src, u32 width, u32 height, u32 srcStride, u32 maxContours, u32* numContours,
                           u32* contourInfoA, u32* contourStarts, u32* pointBuffer, u32 pointBufferLen,
                           const u32* aux16);
vision::FindNestedContours zdrFindContoursCcompu8, zdrFindContoursTreeu8;
// The pack expands to two u32 and two u8 arguments after contourInfo4.
vision::DrawContours<u32, u32, u8, u8> zdrDrawContouru8;
// Four more u8 arguments than the single-channel form; both layouts share one type, so only the
// name tells them apart.
vision::DrawContours<u32, u32, u8, u8, u8, u8, u8, u8> zdrDrawContourInterleavedu8, zdrDrawContourPlanaru8;
}
