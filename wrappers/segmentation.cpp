/*
 * Forwards flood fills and region growing to the vision library. Beyond the images, it tests the
 * work memory, seeds and segment map that some of these calls take, whose sizes follow from the
 * image or from a count. The flood fills choose between two sites and may withhold the result
 * pointer, both by `resultFlag`; the region growers share `segMapFits`.
 */
#include "zindaradsp/segmentation.h"

#include <algorithm>

#include "platform/vision/segmentation.h"
#include "wrappers/frame.h"

using namespace zdr;

namespace {

// Without a stride, a row is charged its size in bytes although the count is in elements. Callers allocate that much.
bool segMapFits(const u32* segMap, u32 segMapLen, u32 width, u32 height, u32 stride) {
  // A width of 100 is charged 400 elements a row when the stride is 0, and 100 when there is one.
  return Plane(segMap, segMapLen, stride == 0 ? Size(width) * 4 : width, height, stride).fits();
}

}  // namespace

Result zindaradsp_zdrFloodfillSimpleu8Q(const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride, u8* dst,
                                        u32 dstLen, u32 dstStride, u32 option1, u32 option2, u32 optionWord,
                                        FloodfillResult* result, u8 resultFlag, u8 optionByte, u8* work, u32 workLen) {
  // Two sites for one function: calls that want a result are kept apart from those that do not.
  // The choice must precede the tests, which already use `self`.
  ZDR_SITE(withResult, kLogC);
  ZDR_SITE(withoutResult, kLogC);
  const Site self = resultFlag ? withResult : withoutResult;
  // `result` must be set even when `resultFlag` is 0 and the library will not see it.
  ZDR_REQUIRE(self, src && dst && result && work);
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).fits());
  ZDR_REQUIRE(self, Plane(dst, dstLen, width, height, dstStride).fits());
  // Work memory grows with the longer side, not the area: 640 x 480 needs 640 * 48 = 30720 bytes.
  ZDR_REQUIRE(self, Size(std::max(width, height)) * 48 <= workLen);
  // The flag itself is not passed on. The library learns of it through `result`, which becomes
  // null when the flag is 0.
  return call(self, zdrFloodfillSimpleu8, src, width, height, srcStride, dst, dstStride, option1, option2,
              lowByte(optionWord), resultFlag ? result : nullptr, optionByte, work);
}

// Follows the simple fill but takes a status where that one takes work memory, so there is no size
// to test for it. The status is handed on without a null test.
Result zindaradsp_zdrFloodfillMergedu8Q(const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride, u8* dst,
                                        u32 dstLen, u32 dstStride, u32 option1, u32 option2, u32 optionWord,
                                        FloodfillResult* result, u8 resultFlag, u8 optionByte, s32* status) {
  ZDR_SITE(withResult, kLogBare);
  ZDR_SITE(withoutResult, kLogBare);
  const Site self = resultFlag ? withResult : withoutResult;
  ZDR_REQUIRE(self, src && dst && result);
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).fits());
  ZDR_REQUIRE(self, Plane(dst, dstLen, width, height, dstStride).fits());
  return call(self, zdrFloodfillMergedu8, src, width, height, srcStride, dst, dstStride, option1, option2,
              lowByte(optionWord), resultFlag ? result : nullptr, optionByte, status);
}

Result zindaradsp_zdrImageSegmentationRegionGrowQ(const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride,
                                                  u32 channels, u32 growParam1, u32 growParam2, u32* segMap,
                                                  u32 segMapLen, u32 segMapStride, u8* work, u32 workLen, s32* status) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, src && segMap && work && status);
  // The source row grows with `channels`; the segment map and the work memory do not.
  ZDR_REQUIRE(self, Plane(src, srcLen, Size(width) * channels, height, srcStride).fits());
  ZDR_REQUIRE(self, segMapFits(segMap, segMapLen, width, height, segMapStride));
  // Each row needs 32 bytes a pixel plus one map stride: 100 x 50 needs 160000 bytes without a
  // stride and 180000 with a stride of 400.
  ZDR_REQUIRE(self, (Size(width) * 32 + segMapStride) * height <= workLen);  // a stride of 0 adds nothing
  return call(self, zdrImageSegmentationRegionGrow, src, width, height, srcStride, channels, growParam1, growParam2,
              segMap, segMapStride, work, status);
}

// Takes seeds and no work memory, unlike the grower above.
Result zindaradsp_zdrImageSegmentationSeedRegionGrows16Q(const s16* src, u32 srcLen, u32 width, u32 height,
                                                         u32 srcStride, u32 channels, u32 growParam1, const u32* seeds,
                                                         u32 seedsLen, u32 numSeeds, u8 growParam2, u32* segMap,
                                                         u32 segMapLen, u32 segMapStride, s32* status) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, src && seeds && segMap && status);
  ZDR_REQUIRE(self, Plane(src, srcLen, Size(width) * channels, height, srcStride).fits());
  ZDR_REQUIRE(self, segMapFits(segMap, segMapLen, width, height, segMapStride));
  // Two elements to a seed, matched exactly: 3 seeds need a length of 6. `seeds` must be set even
  // when `numSeeds` is 0.
  ZDR_REQUIRE(self, Size(numSeeds) * 2 == seedsLen);
  return call(self, zdrImageSegmentationSeedRegionGrows16, src, width, height, srcStride, channels, growParam1, seeds,
              numSeeds, growParam2, segMap, segMapStride, status);
}
