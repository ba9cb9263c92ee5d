/*
 * Ties every array of one ICP step to pointCount or to a fixed length, then calls the vision
 * function, which is told only the number of points.
 */
#include "zindaradsp/icp.h"

#include "platform/vision/icp.h"
#include "wrappers/frame.h"

using namespace zdr;

Result zindaradsp_zdrICPJacobianErrorSE3f32Q(const u16* src, u32 srcLen, u32 width, u32 height, u32 srcStride,
                                             const f32* pointData, u32 pointDataLen, u32 pointCount,
                                             const f32* matrix12, u32 matrix12Len, const f32* vector6, u32 vector6Len,
                                             u32 option1, f32* perPoint1, u32 perPoint1Len, f32* perPoint2,
                                             u32 perPoint2Len, f32* perPoint6, u32 perPoint6Len, s32* status) {
  ZDR_SITE(self, kLogC);
  ZDR_REQUIRE(self, src && pointData && matrix12 && vector6 && perPoint1 && perPoint2 && perPoint6 && status);
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).fits());
  // Lengths must match exactly here, not merely suffice. Size keeps the product from wrapping:
  // 715827883 * 6 would be 2 in 32 bits.
  ZDR_REQUIRE(self, Size(pointCount) * 6 == pointDataLen);
  ZDR_REQUIRE(self, matrix12Len == 12);
  ZDR_REQUIRE(self, vector6Len == 6);
  ZDR_REQUIRE(self, perPoint1Len == pointCount);
  ZDR_REQUIRE(self, perPoint2Len == pointCount);
  // pointDataLen is already known to be six per point, so 100 points need 600 entries here and 100
  // in each of the two arrays before.
  ZDR_REQUIRE(self, perPoint6Len == pointDataLen);
  return call(self, zdrICPJacobianErrorSE3f32, src, width, height, srcStride, pointData, pointCount, matrix12, vector6,
              option1, perPoint1, perPoint2, perPoint6, status);
}
