/*
 * Forwards image remapping to the vision library. One template serves the four entry points: it
 * tests the source at its own size, then the destination and both maps at the destination's size,
 * since a map describes destination pixels.
 */
#include "zindaradsp/remap.h"

#include "platform/vision/remap.h"
#include "wrappers/frame.h"

using namespace zdr;

namespace {

template <class Function, class... Tail>
Result remapImage(Site self, Function* function, u32 channels, const u8* src, u32 srcLen, u32 srcWidth, u32 srcHeight,
                  u32 srcStride, u8* dst, u32 dstLen, u32 dstWidth, u32 dstHeight, u32 dstStride, const u32* map1,
                  u32 map1Len, const u32* map2, u32 map2Len, u32 mapStride, Tail... tail) {
  // Without a stride, a map is charged an element for every channel of a pixel. Callers allocate that much.
  const Size dstRow = Size(dstWidth) * channels;
  // For a `dstWidth` of 100 and 4 channels, a map row is charged 400 elements without a stride and
  // 100 with one. With 1 channel the two agree.
  const Size mapRow = mapStride == 0 ? dstRow : dstWidth;
  ZDR_REQUIRE(self, src && dst && map1 && map2);
  ZDR_REQUIRE(self, Plane(src, srcLen, Size(srcWidth) * channels, srcHeight, srcStride).fits());
  ZDR_REQUIRE(self, Plane(dst, dstLen, dstRow, dstHeight, dstStride).fits());
  ZDR_REQUIRE(self, Plane(map1, map1Len, mapRow, dstHeight, mapStride).fits());
  ZDR_REQUIRE(self, Plane(map2, map2Len, mapRow, dstHeight, mapStride).fits());
  return call(self, function, src, srcWidth, srcHeight, srcStride, dst, dstWidth, dstHeight, dstStride, map1, map2,
              mapStride, byteOrStatus(tail)...);
}

}  // namespace

ZDR_DEFINE(zindaradsp_zdrRemapRGBA8888NNu8Q, 15, kLogQ, remapImage, zdrRemapRGBA8888NNu8, 4);
ZDR_DEFINE(zindaradsp_zdrRemapRGBA8888BLu8Q, 15, kLogQ, remapImage, zdrRemapRGBA8888BLu8, 4);
// 17 and 19 leave two and four parameters after `mapStride`, which go through `byteOrStatus`; the
// 15 above leave none.
ZDR_DEFINE(zindaradsp_zdrRemapu8Q, 17, kLogQ, remapImage, zdrRemapu8, 1);
ZDR_DEFINE(zindaradsp_zdrRemapu8_v2Q, 19, kLogC, remapImage, zdrRemapu8_v2, 1);
