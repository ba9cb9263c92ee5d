/*
 * Exports thresholds that turn one image into another. Most entries bind a vision function to a
 * shared wrapper: imageToImage, which takes further parameters after both images, or adaptive,
 * where they stand between the two. The Otsu entry is written out so that it can pass its last
 * argument through lowByte first.
 */
#include "zindaradsp/thresholds.h"

#include "platform/vision/thresholds.h"
#include "wrappers/image_to_image.h"

using namespace zdr;
using enum StatusWord;

namespace {

// The six adaptive entries share one function type, so they differ only in the pointer bound below
// and undergo the same checks.
Result adaptive(Site self, vision::AdaptiveThreshold* function, const u8* src, u32 srcLen, u32 width, u32 height,
                u32 srcStride, u8 paramByte1, u32 paramByte2, u32 paramWord1, u8* dst, u32 dstLen, u32 dstStride) {
  ZDR_REQUIRE(self, src && dst);
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).fits());
  // Both images have the same width and height, but each has its own stride, and 0 means packed
  // rows.
  ZDR_REQUIRE(self, Plane(dst, dstLen, width, height, dstStride).fits());
  // `paramByte2` arrives as u32 and goes through lowByte here, while `paramByte1` is a u8 already.
  return call(self, function, src, width, height, srcStride, paramByte1, lowByte(paramByte2), paramWord1, dst,
              dstStride);
}

}  // namespace

ZDR_DEFINE(zindaradsp_zdrFilterThresholdu8Q, 9, kLogV2, imageToImage, zdrFilterThresholdu8_v2);
ZDR_DEFINE(zindaradsp_zdrFilterThresholdu8_v3Q, 12, kLogQ, imageToImage<kRequired>, zdrFilterThresholdu8_v3);
ZDR_DEFINE(zindaradsp_zdrFilterThresholdRangeu8Q, 11, kLogQ, imageToImage<kRequired>, zdrFilterThresholdRangeu8);
ZDR_DEFINE(zindaradsp_zdrFilterThresholdRangeu8_v2Q, 13, kLogQ, imageToImage<kRequired>, zdrFilterThresholdRangeu8_v2);

Result zindaradsp_zdrFilterThresholdOtsuu8Q(const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride, u8* dst,
                                            u32 dstLen, u32 dstStride, u32 value) {
  ZDR_SITE(self, kLogQ);
  return imageToImage(self, zdrFilterThresholdOtsuu8, src, srcLen, width, height, srcStride, dst, dstLen, dstStride,
                      lowByte(value));
}

ZDR_DEFINE(zindaradsp_zdrAdaptiveThresholdGaussian3x3u8Q, 11, kLogQ, adaptive, zdrAdaptiveThresholdGaussian3x3u8);
ZDR_DEFINE(zindaradsp_zdrAdaptiveThresholdGaussian5x5u8Q, 11, kLogQ, adaptive, zdrAdaptiveThresholdGaussian5x5u8);
ZDR_DEFINE(zindaradsp_zdrAdaptiveThresholdGaussian11x11u8Q, 11, kLogQ, adaptive, zdrAdaptiveThresholdGaussian11x11u8);
ZDR_DEFINE(zindaradsp_zdrAdaptiveThresholdMean3x3u8Q, 11, kLogQ, adaptive, zdrAdaptiveThresholdMean3x3u8);
ZDR_DEFINE(zindaradsp_zdrAdaptiveThresholdMean5x5u8Q, 11, kLogQ, adaptive, zdrAdaptiveThresholdMean5x5u8);
ZDR_DEFINE(zindaradsp_zdrAdaptiveThresholdMean11x11u8Q, 11, kLogQ, adaptive, zdrAdaptiveThresholdMean11x11u8);
