/*
 * Checks and forwards polygon work: filling, testing a point, finding a hull and a bounding
 * rectangle. The array lengths must match the point count exactly, but the number of elements
 * charged for a point differs between the functions, so a test cannot be copied from one to
 * another.
 */
#include "zindaradsp/polygons.h"

#include "platform/vision/polygons.h"
#include "wrappers/frame.h"

using namespace zdr;

Result zindaradsp_zdrFillConvexPolyu8Q(u32 pointCount, const u32* polygon, u32 polygonLen, u32 valueCount,
                                       const u8* value, u32 valueLen, u8* dst, u32 dstLen, u32 dstWidth, u32 dstHeight,
                                       u32 dstStride) {
  ZDR_SITE(self, kLogC);
  ZDR_REQUIRE(self, polygon && value && dst);
  // Two elements to a point: 4 points need a length of 8. The cast keeps the doubling out of u32,
  // where a large count would wrap.
  ZDR_REQUIRE(self, Size(pointCount) * 2 == polygonLen);
  ZDR_REQUIRE(self, valueLen == valueCount);
  // A row is `dstWidth` bytes however long the value is: whether that widens a pixel is the vision library's affair.
  ZDR_REQUIRE(self, Plane(dst, dstLen, dstWidth, dstHeight, dstStride).fits());
  return call(self, zdrFillConvexPolyu8, pointCount, polygon, valueCount, value, dst, dstWidth, dstHeight, dstStride);
}

// Here and for the hull, callers send one element for each of `pointCount`, not two.
Result zindaradsp_zdrPointPolygonTestQ(u32 pointCount, const u32* polygon, u32 polygonLen, u32 coordinate1,
                                       u32 coordinate2, u32* out, u32 outLen, u16* result) {
  ZDR_SITE(self, kLogC);
  ZDR_REQUIRE(self, polygon && result);
  ZDR_REQUIRE(self, polygonLen == pointCount);
  // `out` is optional, but its length must agree: 1 when it is given, 0 when it is null.
  ZDR_REQUIRE(self, outLen == (out ? 1U : 0U));
  // `polygonLen` stands in for `pointCount`, which the test above has made equal to it.
  return call(self, zdrPointPolygonTest, polygonLen, polygon, coordinate1, coordinate2, out, result);
}

Result zindaradsp_zdrFindConvexHullQ(const u32* polygon, u32 polygonLen, u32 pointCount, u32* out1, u32 out1Len,
                                     u32* count, u32* out2, u32 out2Len) {
  ZDR_SITE(self, kLogBare);
  ZDR_REQUIRE(self, polygonLen == pointCount);
  ZDR_REQUIRE(self, out1Len == polygonLen);
  // The second output takes two elements where the first takes one: for 5 points the lengths are
  // 5, 5 and 10.
  ZDR_REQUIRE(self, Size(polygonLen) * 2 == out2Len);
  // An empty polygon may come with null arrays, since the tests above have already forced their
  // lengths to 0.
  ZDR_REQUIRE(self, pointCount == 0 || (polygon && out1 && out2));
  // `count` is missing from the null test because `wordOrScratch` deals with it.
  return call(self, zdrFindConvexHull, polygon, polygonLen, out1, wordOrScratch(count), out2);
}

Result zindaradsp_zdrBoundingRectangleQ(const u32* points, u32 pointsLen, u32 pointCount, u32* outValue1,
                                        u32* outValue2, u32* outValue3, u32* outValue4) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, points && outValue1 && outValue2 && outValue3 && outValue4);
  ZDR_REQUIRE(self, Size(pointCount) * 2 == pointsLen);
  // The library gets the number of points, not of elements: 3 for a length of 6.
  return call(self, zdrBoundingRectangle, points, pointCount, outValue1, outValue2, outValue3, outValue4);
}
