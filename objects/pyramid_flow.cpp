#include "zindaradsp/pyramid_flow.h"

#include "objects/level_table.h"
#include "platform/vision/pyramid_flow.h"

using namespace zdr;

namespace {

// How every revision ends: the check of the levels, and track(table1, table2).
template <class Record, class Track>
Result withTables(Site self, const LevelEntry* src1Levels, const LevelEntry* src2Levels, u32 numLevels, Track track) {
  ZDR_REQUIRE(self, levelsFit<Record>(src1Levels, numLevels) && levelsFit<Record>(src2Levels, numLevels));
  const HeapArray<Record> table1(numLevels);
  if (!table1) return logMallocFailure(self, __LINE__);
  const HeapArray<Record> table2(numLevels);
  if (!table2) return logMallocFailure(self, __LINE__);
  fillTable(table1.data(), src1Levels, numLevels);
  fillTable(table2.data(), src2Levels, numLevels);
  return track(table1.data(), table2.data());
}

Result gapless(Site self, vision::PyramidFlow* function, const u8* src1, u32 src1Len, const u8* src2, u32 src2Len,
               u32 width, u32 height, const LevelEntry* src1Levels, u32 src1LevelCount, const LevelEntry* src2Levels,
               u32 src2LevelCount, const u32* featureXY, u32 featureXYLen, u32* featureXYOut, u32 featureXYOutLen,
               u32* featureStatus, u32 featureStatusLen, u32 featureCount, u32 trackParam1, u32 trackParam2,
               u32 trackParam3, u32 numLevels) {
  ZDR_REQUIRE(self, src1 && src2 && src1Levels && src2Levels);
  if (featureCount != 0) {
    ZDR_REQUIRE(self, Size(featureCount) * 2 == featureXYLen);
    ZDR_REQUIRE(self, featureXYOutLen == featureXYLen);
    ZDR_REQUIRE(self, featureStatusLen == featureCount);
  } else {
    // Callers of this revision send one element in place of an empty array.
    ZDR_REQUIRE(self, featureXYLen == 1);
    ZDR_REQUIRE(self, featureXYOutLen == 1);
    ZDR_REQUIRE(self, featureStatusLen == 1);
  }
  ZDR_REQUIRE(self, Size(width) * height <= src1Len);
  ZDR_REQUIRE(self, Size(width) * height <= src2Len);
  ZDR_REQUIRE(self, src1LevelCount == numLevels);
  ZDR_REQUIRE(self, src2LevelCount == src1LevelCount);
  ZDR_REQUIRE(self, featureCount == 0 || (featureXY && featureXYOut && featureStatus));
  return withTables<zdrLevelImage>(self, src1Levels, src2Levels, numLevels, [&](auto* table1, auto* table2) {
    return call(self, function, src1, src2, width, height, table1, table2, nullptr, nullptr, featureXY, featureXYOut,
                featureStatus, featureCount, trackParam1, trackParam2, trackParam3, numLevels, 0U, 0U, 0U, 0U);
  });
}

// The second and third revision. Only the third has a status word that could be missing.
template <class Track>
Result strided(Site self, const u8* src1, u32 src1Len, const u8* src2, u32 src2Len, u32 width, u32 height,
               u32 srcStride, const LevelEntry* src1Levels, u32 src1LevelCount, const LevelEntry* src2Levels,
               u32 src2LevelCount, const u32* featureXY, u32 featureXYLen, const u32* featureXYOut, u32 featureXYOutLen,
               const u32* featureStatus, u32 featureStatusLen, u32 featureCount, u32 numLevels, bool statusIsValid,
               Track track) {
  const bool hasFeatureArrays = featureXY && featureXYOut && featureStatus;
  ZDR_REQUIRE(self, src1 && src2 && src1Levels && src2Levels && hasFeatureArrays && statusIsValid);
  ZDR_REQUIRE(self, Plane(src1, src1Len, width, height, srcStride).fits());
  ZDR_REQUIRE(self, Plane(src2, src2Len, width, height, srcStride).fits());
  ZDR_REQUIRE(self, src1LevelCount == numLevels);
  ZDR_REQUIRE(self, src2LevelCount == src1LevelCount);
  ZDR_REQUIRE(self, Size(featureCount) * 2 == featureXYLen);
  ZDR_REQUIRE(self, featureXYOutLen == featureXYLen);
  ZDR_REQUIRE(self, featureStatusLen == featureCount);
  return withTables<zdrLevelImageStrided>(self, src1Levels, src2Levels, numLevels, track);
}

}  // namespace

ZDR_DEFINE(zindaradsp_zdrTrackLKOpticalFlowf32Q, 21, kLogQAllocating, gapless, zdrTrackLKOpticalFlowf32);
ZDR_DEFINE(zindaradsp_zdrTrackLKOpticalFlowu8Q, 21, kLogQAllocating, gapless, zdrTrackLKOpticalFlowu8);

Result zindaradsp_zdrTrackLKOpticalFlowu8_v2Q(const u8* src1, u32 src1Len, const u8* src2, u32 src2Len, u32 width,
                                              u32 height, u32 srcStride, const LevelEntry* src1Levels,
                                              u32 src1LevelCount, const LevelEntry* src2Levels, u32 src2LevelCount,
                                              const u32* featureXY, u32 featureXYLen, u32* featureXYOut,
                                              u32 featureXYOutLen, u32* featureStatus, u32 featureStatusLen,
                                              u32 featureCount, u32 trackParam1, u32 trackParam2, u32 trackParam3,
                                              u32 numLevels) {
  ZDR_SITE(self, kLogQAllocating);
  const auto track = [&](auto* table1, auto* table2) {
    return call(self, zdrTrackLKOpticalFlowu8_v2, src1, src2, width, height, srcStride, table1, table2, featureXY,
                featureXYOut, featureStatus, featureCount, trackParam1, trackParam2, trackParam3, numLevels);
  };
  return strided(self, src1, src1Len, src2, src2Len, width, height, srcStride, src1Levels, src1LevelCount, src2Levels,
                 src2LevelCount, featureXY, featureXYLen, featureXYOut, featureXYOutLen, featureStatus,
                 featureStatusLen, featureCount, numLevels, /*statusIsValid=*/true, track);
}

Result zindaradsp_zdrTrackLKOpticalFlowu8_v3Q(const u8* src1, u32 src1Len, const u8* src2, u32 src2Len, u32 width,
                                              u32 height, u32 srcStride, const LevelEntry* src1Levels,
                                              u32 src1LevelCount, const LevelEntry* src2Levels, u32 src2LevelCount,
                                              const u32* featureXY, u32 featureXYLen, const u32* featureXY2,
                                              u32 /*featureXY2Len*/, u32* featureXYOut, u32 featureXYOutLen,
                                              u32* featureStatus, u32 featureStatusLen, u32 featureCount,
                                              u32 trackParam1, u32 trackParam2, u32 numLevels, u32 trackOption,
                                              u32 trackParam3, u32 trackParam4, u32 trackParam5, s32* status) {
  ZDR_SITE(self, kLogQAllocating);
  const auto track = [&](auto* table1, auto* table2) {
    return call(self, zdrTrackLKOpticalFlowu8_v3, src1, src2, width, height, srcStride, table1, table2, featureXY,
                featureXY2, featureXYOut, featureStatus, featureCount, trackParam1, trackParam2, numLevels,
                lowByte(trackOption), trackParam3, trackParam4, trackParam5, status);
  };
  return strided(self, src1, src1Len, src2, src2Len, width, height, srcStride, src1Levels, src1LevelCount, src2Levels,
                 src2LevelCount, featureXY, featureXYLen, featureXYOut, featureXYOutLen, featureStatus,
                 featureStatusLen, featureCount, numLevels, status != nullptr, track);
}
