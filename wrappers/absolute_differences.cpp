/*
 * Wrappers for absolute differences, between two images or between an image and one constant per
 * channel. Both templates describe the arrays as planes, test them, and then call the vision
 * function without the array lengths. It never learns those lengths, so the tests must cover every
 * array that it is given.
 */
#include "zindaradsp/absolute_differences.h"

#include "platform/vision/absolute_differences.h"
#include "wrappers/frame.h"

using namespace zdr;

namespace {

// Both sources share one stride, but each is tested against its own length.
template <class T>
Result pair(Site self, vision::ImageDifference<T, T>* function, const T* src1, u32 src1Len, const T* src2, u32 src2Len,
            u32 width, u32 height, u32 srcStride, T* dst, u32 dstLen, u32 dstStride) {
  const Plane first(src1, src1Len, width, height, srcStride);
  const Plane second(src2, src2Len, width, height, srcStride);
  const Plane destination(dst, dstLen, width, height, dstStride);
  ZDR_CHECK(self, allWellFormed(first, second, destination));
  ZDR_CHECK(self, allFitSigned(first, second, destination));
  return call(self, function, src1, src2, width, height, srcStride, dst, dstStride);
}

// There is one value for each channel. Their types must be named, since they are not the last parameters.
template <class... Value, class Function, class T>
Result constant(Site self, Function* function, const T* src, u32 srcLen, Value... values, u32 width, u32 height,
                u32 srcStride, T* dst, u32 dstLen, u32 dstStride) {
  // A row is counted in elements, not pixels: width 100 with three values gives 300. The vision
  // function still gets 100. The product is taken in `Size`, not in u32.
  const Size row = Size(width) * sizeof...(values);
  const Plane source(src, srcLen, row, height, srcStride);
  const Plane destination(dst, dstLen, row, height, dstStride);
  ZDR_CHECK(self, allWellFormed(source, destination));
  ZDR_CHECK(self, allFitSigned(source, destination));
  return call(self, function, src, values..., width, height, srcStride, dst, dstStride);
}

}  // namespace

// The number counts the parameters after `self` and `function`, and must change with them.
ZDR_DEFINE(zindaradsp_zdrAbsDiffu8Q, 10, kLogQ, pair, zdrAbsDiffu8);
ZDR_DEFINE(zindaradsp_zdrAbsDiffs32Q, 10, kLogQ, pair, zdrAbsDiffs32);
ZDR_DEFINE(zindaradsp_zdrAbsDifff32Q, 10, kLogQ, pair, zdrAbsDifff32);

ZDR_DEFINE(zindaradsp_zdrAbsDiffVu8Q, 9, kLogQ, constant<u8>, zdrAbsDiffVu8);
ZDR_DEFINE(zindaradsp_zdrAbsDiffVs32Q, 9, kLogQ, constant<u32>, zdrAbsDiffVs32);
ZDR_DEFINE(zindaradsp_zdrAbsDiffVf32Q, 9, kLogQ, constant<u32>, zdrAbsDiffVf32);
// The brackets keep the preprocessor from splitting the template's list at its commas.
ZDR_DEFINE(zindaradsp_zdrAbsDiffVc3u8Q, 11, kLogQ, (constant<u8, u8, u8>), zdrAbsDiffVc3u8);
ZDR_DEFINE(zindaradsp_zdrAbsDiffVc3s32Q, 11, kLogQ, (constant<u32, u32, u32>), zdrAbsDiffVc3s32);
ZDR_DEFINE(zindaradsp_zdrAbsDiffVc3f32Q, 11, kLogQ, (constant<u32, u32, u32>), zdrAbsDiffVc3f32);
ZDR_DEFINE(zindaradsp_zdrAbsDiffVc4u8Q, 12, kLogQ, (constant<u8, u8, u8, u8>), zdrAbsDiffVc4u8);
ZDR_DEFINE(zindaradsp_zdrAbsDiffVc4s32Q, 12, kLogQ, (constant<u32, u32, u32, u32>), zdrAbsDiffVc4s32);
ZDR_DEFINE(zindaradsp_zdrAbsDiffVc4f32Q, 12, kLogQ, (constant<u32, u32, u32, u32>), zdrAbsDiffVc4f32);
