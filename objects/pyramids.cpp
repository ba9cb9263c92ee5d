#include "zindaradsp/pyramids.h"

#include "objects/level_table.h"
#include "platform/address.h"
#include "platform/vision/pyramids.h"

using namespace zdr;

namespace {

// The first two revisions. Record 0 is the source image, and record i + 1 stands for entry i.
template <class Record, class T, class Build>
Result create(Site self, const T* src, u32 srcLen, u32 width, u32 height, u32 srcStride, u32 numLevels,
              LevelEntry* levels, u32 levelCount, const s32* status, Build build) {
  // A negative count passes this check and fails a later one, or else the allocation.
  ZDR_REQUIRE(self, levels || static_cast<s32>(levelCount) <= 0);
  ZDR_REQUIRE(self, src && status);
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).fits());
  ZDR_REQUIRE(self, Size(levelCount) + 1 == numLevels);
  const std::optional<u32> srcAddress = toAddress(src);
  ZDR_REQUIRE(self, srcAddress);

  const HeapArray<Record> table(numLevels);
  if (!table) return logMallocFailure(self, __LINE__);
  const LevelEntry source{*srcAddress, 0, width, height, srcStride};
  fillTable(table.data(), &source, 1);
  fillTable(table.data() + 1, levels, levelCount);
  build(table.data());
  returnShapes(levels, table.data() + 1, levelCount);
  return RESULT_OK;
}

template <class T>
Result gapless(Site self, vision::PyramidCreate<T>* function, const T* src, u32 srcLen, u32 width, u32 height,
               u32 numLevels, LevelEntry* levels, u32 levelCount, s32* status) {
  const auto build = [&](zdrLevelImage* table) { call(self, function, src, width, height, numLevels, table, status); };
  return create<zdrLevelImage>(self, src, srcLen, width, height, 0, numLevels, levels, levelCount, status, build);
}

template <class T>
Result strided(Site self, vision::PyramidCreateStrided<T>* function, const T* src, u32 srcLen, u32 width, u32 height,
               u32 srcStride, u32 numLevels, LevelEntry* levels, u32 levelCount, s32* status) {
  const auto build = [&](zdrLevelImageStrided* table) {
    call(self, function, src, width, height, srcStride, numLevels, table, status);
  };
  return create<zdrLevelImageStrided>(self, src, srcLen, width, height, srcStride, numLevels, levels, levelCount,
                                      status, build);
}

// Whether each level has room for the shape that is asked of it. One without an address has none.
bool shapesFit(const LevelEntry* shapes, const LevelEntry* levels, u32 count) {
  for (u32 i = 0; i < count; ++i) {
    const LevelEntry shape = load(shapes, i);
    const LevelEntry level = load(levels, i);
    const u32 room = level.address != 0 ? level.length : 0;
    if (!Plane<u8>(nullptr, room, shape.width, shape.height, shape.stride).fits()) return false;
  }
  return true;
}

Result gradients(Site self, vision::PyramidGradient* function, const LevelEntry* srcLevels, u32 srcLevelCount,
                 LevelEntry* dxLevels, u32 dxLevelCount, LevelEntry* dyLevels, u32 dyLevelCount, u32 numLevels,
                 s32* status) {
  ZDR_REQUIRE(self, srcLevels && dxLevels && dyLevels && status);
  ZDR_REQUIRE(self, numLevels == srcLevelCount);
  ZDR_REQUIRE(self, dxLevelCount == srcLevelCount);
  ZDR_REQUIRE(self, dyLevelCount == srcLevelCount);
  ZDR_REQUIRE(self, levelsFit<zdrLevelImage>(srcLevels, numLevels));

  const HeapArray<zdrLevelImage> tables(Size(numLevels) * 3);
  if (!tables) return logMallocFailure(self, __LINE__);
  zdrLevelImage* const src = tables.data();
  zdrLevelImage* const dx = src + numLevels;
  zdrLevelImage* const dy = dx + numLevels;
  fillTable(src, srcLevels, numLevels);
  fillTable(dx, dxLevels, numLevels);
  fillTable(dy, dyLevels, numLevels);
  call(self, function, src, dx, dy, numLevels, status);
  returnShapes(dxLevels, dx, numLevels);
  returnShapes(dyLevels, dy, numLevels);
  return RESULT_OK;
}

}  // namespace

ZDR_DEFINE(zindaradsp_zdrPyramidCreateu8Q, 8, kLogQAllocating, gapless, zdrPyramidCreateu8);
ZDR_DEFINE(zindaradsp_zdrPyramidCreatef32Q, 8, kLogQAllocating, gapless, zdrPyramidCreatef32);
ZDR_DEFINE(zindaradsp_zdrPyramidCreateu8_v2Q, 9, kLogQAllocating, strided, zdrPyramidCreateu8_v2);
ZDR_DEFINE(zindaradsp_zdrPyramidCreatef32_v2Q, 9, kLogQAllocating, strided, zdrPyramidCreatef32_v2);

ZDR_DEFINE(zindaradsp_zdrPyramidSobelGradientCreatei8Q, 8, kLogQAllocating, gradients, zdrPyramidSobelGradientCreatei8);
ZDR_DEFINE(zindaradsp_zdrPyramidSobelGradientCreatei16Q, 8, kLogQAllocating, gradients,
           zdrPyramidSobelGradientCreatei16);
ZDR_DEFINE(zindaradsp_zdrPyramidSobelGradientCreatef32Q, 8, kLogQAllocating, gradients,
           zdrPyramidSobelGradientCreatef32);

Result zindaradsp_zdrPyramidCreateu8_v3Q(const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride, u32 numLevels,
                                         u32 pyramidMode, const LevelEntry* levelShapes, u32 levelShapeCount,
                                         LevelEntry* levels, u32 levelCount, s32* status) {
  ZDR_SITE(self, kLogQAllocating);
  ZDR_REQUIRE(self, src && levelShapes && levels && status);
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).fits());
  ZDR_REQUIRE(self, Size(levelShapeCount) + 1 == numLevels);
  ZDR_REQUIRE(self, levelCount == levelShapeCount);
  ZDR_REQUIRE(self, shapesFit(levelShapes, levels, levelCount));

  const HeapArray<zdrLevelImageStrided> table(numLevels);
  if (!table) return logMallocFailure(self, __LINE__);
  table[0] = {};  // this revision does not describe the source image in the table
  fillTable(table.data() + 1, levelShapes, levelCount);
  for (u32 i = 0; i < levelCount; ++i) table[i + 1].address = load(levels, i).address;
  call(self, zdrPyramidCreateu8_v3, src, width, height, srcStride, numLevels, lowByte(pyramidMode), table.data(),
       status);
  returnShapes(levels, table.data() + 1, levelCount);
  return RESULT_OK;
}

Result zindaradsp_zdrPyramidDeleteQ(u8*, u32, u32*, u32*, u8*, u32, u32*, u32*, u8*, u32, u32*, u32*, u32, u32) {
  return RESULT_OK;
}

Result zindaradsp_zdrPyramidAllocateQ(u8*, u32, u32*, u32*, u8*, u32, u32*, u32*, u8*, u32, u32*, u32*, u32, u32, u32,
                                      u32, u32, u32*) {
  return RESULT_OK;
}
