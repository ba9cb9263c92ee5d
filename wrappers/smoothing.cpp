/*
 * Exports smoothing filters over strided images. Most entries only bind a vision function to a
 * shared wrapper. Two are written out: the s16 median, whose `m` and `n` stand between the two
 * images, and the f32 box filter, which can also work in place and then copy its result to `dst`.
 */
#include "zindaradsp/smoothing.h"

#include "platform/vision/smoothing.h"
#include "wrappers/image_to_image.h"

using namespace zdr;
using enum StatusWord;

// The exported name carries no version, but the function bound here is the _v2 one, which takes
// one argument more than the eight that describe the two images.
ZDR_DEFINE(zindaradsp_zdrFilterGaussian3x3u8Q, 9, kLogV2, imageToImage, zdrFilterGaussian3x3u8_v2);
ZDR_DEFINE(zindaradsp_zdrFilterGaussian5x5u8Q, 9, kLogV2, imageToImage, zdrFilterGaussian5x5u8_v2);
ZDR_DEFINE(zindaradsp_zdrFilterGaussian11x11u8Q, 9, kLogV2, imageToImage, zdrFilterGaussian11x11u8_v2);
ZDR_DEFINE(zindaradsp_zdrFilterGaussian5x5s16Q, 9, kLogV2, imageToImage, zdrFilterGaussian5x5s16_v2);
ZDR_DEFINE(zindaradsp_zdrFilterGaussian5x5s32Q, 9, kLogV2, imageToImage, zdrFilterGaussian5x5s32_v2);
ZDR_DEFINE(zindaradsp_zdrFilterGaussian3x3u8_v3Q, 11, kLogC, filterWithOptions, zdrFilterGaussian3x3u8_v3);

ZDR_DEFINE(zindaradsp_zdrFilterMedian3x3u8Q, 8, kLogV2, imageToImage, zdrFilterMedian3x3u8_v2);
ZDR_DEFINE(zindaradsp_zdrFilterMedian3x3u8_v3Q, 11, kLogQ, filterWithOptions, zdrFilterMedian3x3u8_v3);

Result zindaradsp_zdrFilterMedianMxNs16Q(const s16* src, u32 srcLen, u32 width, u32 height, u32 srcStride, u32 m, u32 n,
                                         s16* dst, u32 dstLen, u32 dstStride, s32* status) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, src && dst);
  // Strides are in bytes and widths in elements: for s16 a width of 100 needs a stride of 0,
  // meaning packed rows, or of at least 200.
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).fits());
  ZDR_REQUIRE(self, Plane(dst, dstLen, width, height, dstStride).fits());
  return call(self, zdrFilterMedianMxNs16, src, width, height, srcStride, m, n, dst, dstStride, status);
}

ZDR_DEFINE(zindaradsp_zdrBoxFilter3x3u8Q, 8, kLogQ, imageToImage, zdrBoxFilter3x3u8);
ZDR_DEFINE(zindaradsp_zdrBoxFilter5x5u8Q, 8, kLogQ, imageToImage, zdrBoxFilter5x5u8);
ZDR_DEFINE(zindaradsp_zdrBoxFilter11x11u8Q, 8, kLogQ, imageToImage, zdrBoxFilter11x11u8);
ZDR_DEFINE(zindaradsp_zdrBoxFilter3x3u8_v2Q, 11, kLogQ, filterWithOptions<kRequired>, zdrBoxFilter3x3u8_v2);

Result zindaradsp_zdrBoxFilterNxNf32Q(f32* src, u32 srcLen, u32 width, u32 height, u32 srcStride, u32 N, f32* dst,
                                      u32 dstLen, u32 dstStride, u8 inPlace) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, src && dst);
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).fits());
  ZDR_REQUIRE(self, Plane(dst, dstLen, width, height, dstStride).fits());
  // Any value but kInPlace takes this path, where the filter writes to `dst` directly.
  if (inPlace != kInPlace) return call(self, zdrBoxFilterNxNf32, src, width, height, srcStride, N, dst, dstStride);

  ZDR_SITE(inPlaceSite, kLogQ);
  // Having passed with `srcStride`, `src` must also hold rows that are `dstStride` apart. For 100
  // x 10 floats, strides of 400 and 512 need 1000 and 1280 elements, so a `src` of 1000 passes the
  // first test and fails this one.
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, dstStride).fits());  // the result is laid out for `dst`
  call(inPlaceSite, zdrBoxFilterNxNf32, src, width, height, srcStride, N, src, dstStride);
  // The filter was given `src` as its output, so `dst` gets the result only here, and the caller's
  // `src` is overwritten as well.
  copyArray(dst, dstLen, src, srcLen);
  return RESULT_OK;
}

ZDR_DEFINE(zindaradsp_zdrBilateralFilter5x5u8Q, 8, kLogQ, imageToImage, zdrBilateralFilter5x5u8);
ZDR_DEFINE(zindaradsp_zdrBilateralFilter7x7u8Q, 8, kLogQ, imageToImage, zdrBilateralFilter7x7u8);
ZDR_DEFINE(zindaradsp_zdrBilateralFilter9x9u8Q, 8, kLogQ, imageToImage, zdrBilateralFilter9x9u8);
ZDR_DEFINE(zindaradsp_zdrBilateralFilter5x5u8_v2Q, 11, kLogQ, imageToImage<kRequired>, zdrBilateralFilter5x5u8_v2);
ZDR_DEFINE(zindaradsp_zdrBilateralFilter7x7u8_v2Q, 11, kLogQ, imageToImage<kRequired>, zdrBilateralFilter7x7u8_v2);
ZDR_DEFINE(zindaradsp_zdrBilateralFilter9x9u8_v2Q, 11, kLogQ, imageToImage<kRequired>, zdrBilateralFilter9x9u8_v2);
ZDR_DEFINE(zindaradsp_zdrBilateralFilterRecursiveu8Q, 11, kLogQ, imageToImage<kRequired>,
           zdrBilateralFilterRecursiveu8);
