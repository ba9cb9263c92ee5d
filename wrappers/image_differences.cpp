/*
 * Checks two source images and a destination of one common shape, then passes them to the vision
 * function named in each ZDR_DEFINE line.
 */
#include "zindaradsp/image_differences.h"

#include "platform/vision/image_differences.h"
#include "wrappers/frame.h"

using namespace zdr;

namespace {

// Both sources have the same element type, while the destination may have another.
template <class Src, class Dst>
Result difference(Site self, vision::ImageDifference<Src, Dst>* function, const Src* src1, u32 src1Len, const Src* src2,
                  u32 src2Len, u32 width, u32 height, u32 srcStride, Dst* dst, u32 dstLen, u32 dstStride) {
  ZDR_REQUIRE(self, src1 && src2 && dst);
  ZDR_REQUIRE(self, Plane(src1, src1Len, width, height, srcStride).fits());
  // The sources share one stride but have separate lengths, so each is measured on its own. The
  // destination has its own stride as well.
  ZDR_REQUIRE(self, Plane(src2, src2Len, width, height, srcStride).fits());
  ZDR_REQUIRE(self, Plane(dst, dstLen, width, height, dstStride).fits());
  return call(self, function, src1, src2, width, height, srcStride, dst, dstStride);
}

}  // namespace

ZDR_DEFINE(zindaradsp_zdrImageDiffu8Q, 10, kLogV2, difference, zdrImageDiffu8_v2);
ZDR_DEFINE(zindaradsp_zdrImageDiffu8s8Q, 10, kLogQ, difference, zdrImageDiffu8s8);
ZDR_DEFINE(zindaradsp_zdrImageDiffu8f32Q, 10, kLogQ, difference, zdrImageDiffu8f32);
ZDR_DEFINE(zindaradsp_zdrImageDiffs16Q, 10, kLogQ, difference, zdrImageDiffs16);
ZDR_DEFINE(zindaradsp_zdrImageDifff32Q, 10, kLogQ, difference, zdrImageDifff32);
