/*
 * Declares polygon filling, a point test, the convex hull and the bounding rectangle, with points
 * passed as u32 words.
 */
#pragma once

#include "platform/types.h"

extern "C" {
/* pointCount comes before the polygon here, but after it in zdrFindConvexHull. */
void zdrFillConvexPolyu8(u32 pointCount, const u32* polygon, u32 valueCount, const u8* value, u8* dst, u32 dstWidth,
                         u32 dstHeight, u32 dstStride);
void zdrPointPolygonTest(u32 polygonLen, const u32* polygon, u32 coordinate1, u32 coordinate2, u32* out, u16* result);
void zdrFindConvexHull(const u32* polygon, u32 polygonLen, u32* out1, u32* count, u32* out2);
void zdrBoundingRectangle(const u32* points, u32 pointCount, u32* outValue1, u32* outValue2, u32* outValue3,
                          u32* outValue4);
}
