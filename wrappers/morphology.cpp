/*
 * Connects each dilation and erosion entry point to the helper that matches its parameter list,
 * which checks both images before the call.
 */
#include "zindaradsp/morphology.h"

#include "platform/vision/morphology.h"
#include "wrappers/image_to_image.h"

using namespace zdr;

namespace {

// imageToImage cannot serve here, because n stands between the source and the destination and not
// in the tail.
Result anyWindow(Site self, vision::MorphologyNxN* function, const u8* src, u32 srcLen, u32 width, u32 height,
                 u32 srcStride, u32 n, u8* dst, u32 dstLen, u32 dstStride, s32* status) {
  ZDR_REQUIRE(self, src && dst);
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).fits());
  ZDR_REQUIRE(self, Plane(dst, dstLen, width, height, dstStride).fits());
  return call(self, function, src, width, height, srcStride, n, dst, dstStride, status);
}

}  // namespace

ZDR_DEFINE(zindaradsp_zdrFilterDilate3x3u8Q, 8, kLogV2, imageToImage, zdrFilterDilate3x3u8_v2);
// The three parameters beyond the plain filter's eight are the option word, the option byte and
// the status, which stays optional by the template's default.
ZDR_DEFINE(zindaradsp_zdrFilterDilate3x3u8_v3Q, 11, kLogQ, filterWithOptions, zdrFilterDilate3x3u8_v3);
ZDR_DEFINE(zindaradsp_zdrFilterDilateNxNu8Q, 10, kLogQ, anyWindow, zdrFilterDilateNxNu8);

ZDR_DEFINE(zindaradsp_zdrFilterErode3x3u8Q, 8, kLogV2, imageToImage, zdrFilterErode3x3u8_v2);
ZDR_DEFINE(zindaradsp_zdrFilterErode3x3u8_v3Q, 11, kLogQ, filterWithOptions, zdrFilterErode3x3u8_v3);
ZDR_DEFINE(zindaradsp_zdrFilterErodeNxNu8Q, 10, kLogQ, anyWindow, zdrFilterErodeNxNu8);
