/*
 * Forwards the projection and distortion of points in f32 to the vision library. Functions for one
 * point demand exact array lengths; those for many treat the points as a plane with a row for each
 * point, so that a stride can be allowed for. The parameter blocks of 8 and 12 elements are tested
 * for their exact size, because the library is handed their pointers without a length.
 */
#include "zindaradsp/projection.h"

#include "platform/vision/projection.h"
#include "wrappers/frame.h"

using namespace zdr;

namespace {

// Distorting and undistorting many points take the same parameters, so one body serves both and
// the bound function makes the difference.
Result distortPoints(Site self, vision::DistortPoints* function, const f32* block8, u32 block8Len, const f32* src,
                     u32 srcLen, u32 srcStride, u32 pointCount, f32* dst, u32 dstLen, u32 dstStride) {
  ZDR_REQUIRE(self, block8 && src && dst);
  ZDR_REQUIRE(self, block8Len == 8);
  // A row is one point of 2 elements and the height is the number of points: 10 points without a
  // stride take 20 elements.
  ZDR_REQUIRE(self, Plane(src, srcLen, 2, pointCount, srcStride).fits());
  ZDR_REQUIRE(self, Plane(dst, dstLen, 2, pointCount, dstStride).fits());
  return call(self, function, block8, src, srcStride, pointCount, dst, dstStride);
}

}  // namespace

Result zindaradsp_zdrGeomProjectPoint3x1f32Q(const f32* block12, u32 block12Len, const f32* block8, u32 block8Len,
                                             const f32* src, u32 srcLen, f32* dst1, u32 dst1Len, f32* dst2, u32 dst2Len,
                                             s32* status) {
  ZDR_SITE(self, kLogQ);
  // `status` is required here; the form for many points has `flags` in its place.
  ZDR_REQUIRE(self, block12 && block8 && src && dst1 && dst2 && status);
  ZDR_REQUIRE(self, block12Len == 12);
  ZDR_REQUIRE(self, block8Len == 8);
  // Three elements go in and two come out, into both `dst1` and `dst2`.
  ZDR_REQUIRE(self, srcLen == 3);
  ZDR_REQUIRE(self, dst1Len == 2);
  ZDR_REQUIRE(self, dst2Len == 2);
  return call(self, zdrGeomProjectPoint3x1f32, block12, block8, src, dst1, dst2, status);
}

Result zindaradsp_zdrGeomProjectPoint3xNf32Q(const f32* block12, u32 block12Len, const f32* block8, u32 block8Len,
                                             const f32* src, u32 srcLen, u32 srcStride, u32 pointCount, f32* dst1,
                                             u32 dst1Len, f32* dst2, u32 dst2Len, u32 dstStride, u32* flags,
                                             u32 flagsLen) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, block12 && block8 && src && dst1 && dst2);
  ZDR_REQUIRE(self, block12Len == 12);
  ZDR_REQUIRE(self, block8Len == 8);
  // Rows are 3 wide in the source but 2 wide in the outputs.
  ZDR_REQUIRE(self, Plane(src, srcLen, 3, pointCount, srcStride).fits());
  // The two outputs share `dstStride`, yet each is tested against its own length.
  ZDR_REQUIRE(self, Plane(dst1, dst1Len, 2, pointCount, dstStride).fits());
  ZDR_REQUIRE(self, Plane(dst2, dst2Len, 2, pointCount, dstStride).fits());
  // One flag to a point, with no stride and no spare elements.
  ZDR_REQUIRE(self, flagsLen == pointCount);
  // Null flags are accepted when there are no points. The other pointers are required even then.
  ZDR_REQUIRE(self, flags || pointCount == 0);
  return call(self, zdrGeomProjectPoint3xNf32, block12, block8, src, srcStride, pointCount, dst1, dst2, dstStride,
              flags);
}

Result zindaradsp_zdrGeomDistortPoint2x1f32Q(const f32* block8, u32 block8Len, const f32* src, u32 srcLen, f32* dst,
                                             u32 dstLen) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, block8 && src && dst);
  // 8 here, 2 for `src` and 2 for `dst`: a longer array is refused as well as a shorter one.
  ZDR_REQUIRE(self, block8Len == 8);
  ZDR_REQUIRE(self, srcLen == 2);
  ZDR_REQUIRE(self, dstLen == 2);
  return call(self, zdrGeomDistortPoint2x1f32, block8, src, dst);
}

// The mirror image of the above: the distorted point is checked last in both.
Result zindaradsp_zdrGeomUndistortPoint2x1f32Q(const f32* block8, u32 block8Len, const f32* src, u32 srcLen, f32* dst,
                                               u32 dstLen) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, block8 && src && dst);
  ZDR_REQUIRE(self, block8Len == 8);
  ZDR_REQUIRE(self, dstLen == 2);
  ZDR_REQUIRE(self, srcLen == 2);
  return call(self, zdrGeomUndistortPoint2x1f32, block8, src, dst);
}

// Both have 9 parameters, `block8` to `dstStride`, and no status.
ZDR_DEFINE(zindaradsp_zdrGeomDistortPoint2xNf32Q, 9, kLogQ, distortPoints, zdrGeomDistortPoint2xNf32);
ZDR_DEFINE(zindaradsp_zdrGeomUndistortPoint2xNf32Q, 9, kLogQ, distortPoints, zdrGeomUndistortPoint2xNf32);
