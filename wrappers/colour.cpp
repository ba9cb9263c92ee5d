/*
 * Checks source and destination buffers for colour conversions, then forwards them to the platform
 * functions through call. Conversions between packed pixel formats share one checker, which is
 * given a PlaneFormat for each side, and conversions from YCrCb macroblocks share another, which
 * is given the block's shape. Conversions that fit neither pattern have their own bodies, mostly
 * because luma and chroma lie in one buffer or the output is counted in u32 words.
 */
#include "zindaradsp/colour.h"

#include "platform/vision/colour.h"
#include "wrappers/frame.h"
#include "wrappers/pixel_formats.h"

using namespace zdr;

namespace {

// Status is an empty pack for the wrappers with 8 caller parameters. The HSV wrapper has 9, and
// its last argument goes unchecked through the pack to the end of the call.
template <class Function, class... Status>
Result packed(Site self, Function* function, PlaneFormat from, PlaneFormat to, const u8* src, u32 srcLen, u32 width,
              u32 height, u32 srcStride, u8* dst, u32 dstLen, u32 dstStride, Status... status) {
  ZDR_REQUIRE(self, src && dst);
  // Each side is measured in its own format, since the same width gives rows of different length:
  // RGB565 takes two bytes a pixel and RGB888 three.
  ZDR_REQUIRE(self, from.fits(srcLen, width, height, srcStride));
  ZDR_REQUIRE(self, to.fits(dstLen, width, height, dstStride));
  return call(self, function, src, width, height, srcStride, dst, dstStride, status...);
}

// So many pixels, with their luma and both chromas, in so many bytes.
struct Macroblock {
  u8 width;
  u8 height;
  u16 bytes;
};
// 16 * 16 luma bytes plus two chroma blocks of 8 * 8 make 256 + 128 = 384.
constexpr Macroblock kH2V2{16, 16, 384};
// The luma area is halved but both chroma blocks stay: 128 + 128 = 256. The next entry is the same
// block turned on its side.
constexpr Macroblock kH2V1{16, 8, 256};
constexpr Macroblock kH1V2{8, 16, 256};
// Without subsampling, luma and each chroma take 64 bytes, 192 in total.
constexpr Macroblock kH1V1{8, 8, 192};

Result macroblocks(Site self, vision::ColourUnstrided<u8>* function, Macroblock block, const u8* src, u32 srcLen,
                   u32 width, u32 height, u8* dst, u32 dstLen) {
  ZDR_REQUIRE(self, src && dst);
  // Blocks are stored whole, so a partly covered one counts in full. A 20 by 10 image in 16 by 16
  // blocks needs 2 * 1 * 384 = 768 bytes.
  ZDR_REQUIRE(self, divideUp(width, block.width) * divideUp(height, block.height) * block.bytes <= srcLen);
  // The function takes no strides, so the output is measured with a stride of 0.
  ZDR_REQUIRE(self, kRgb888.fits(dstLen, width, height, 0));
  return call(self, function, src, width, height, dst);
}

}  // namespace

// The two formats name source and destination in that order and must match the named function, as
// the buffer checks rest on them alone.
ZDR_DEFINE(zindaradsp_zdrColorRGB888ToGrayu8Q, 8, kLogQ, packed, zdrColorRGB888ToGrayu8, kRgb888, kLuma);
ZDR_DEFINE(zindaradsp_zdrColorRGBA8888ToLABu8Q, 8, kLogC, packed, zdrColorRGBA8888ToLABu8, kRgba8888, kLab);
ZDR_DEFINE(zindaradsp_zdrColorRGB565ToRGB888u8Q, 8, kLogC, packed, zdrColorRGB565ToRGB888u8, kRgb565, kRgb888);
ZDR_DEFINE(zindaradsp_zdrColorRGB565ToRGBA8888u8Q, 8, kLogC, packed, zdrColorRGB565ToRGBA8888u8, kRgb565, kRgba8888);
ZDR_DEFINE(zindaradsp_zdrColorRGB565ToBGR565u8Q, 8, kLogC, packed, zdrColorRGB565ToBGR565u8, kRgb565, kBgr565);
ZDR_DEFINE(zindaradsp_zdrColorRGB565ToBGR888u8Q, 8, kLogC, packed, zdrColorRGB565ToBGR888u8, kRgb565, kBgr888);
ZDR_DEFINE(zindaradsp_zdrColorRGB565ToBGRA8888u8Q, 8, kLogC, packed, zdrColorRGB565ToBGRA8888u8, kRgb565, kBgra8888);
ZDR_DEFINE(zindaradsp_zdrColorRGB888ToRGB565u8Q, 8, kLogC, packed, zdrColorRGB888ToRGB565u8, kRgb888, kRgb565);
ZDR_DEFINE(zindaradsp_zdrColorRGB888ToRGBA8888u8Q, 8, kLogC, packed, zdrColorRGB888ToRGBA8888u8, kRgb888, kRgba8888);
ZDR_DEFINE(zindaradsp_zdrColorRGB888ToBGR565u8Q, 8, kLogC, packed, zdrColorRGB888ToBGR565u8, kRgb888, kBgr565);
ZDR_DEFINE(zindaradsp_zdrColorRGB888ToBGR888u8Q, 8, kLogC, packed, zdrColorRGB888ToBGR888u8, kRgb888, kBgr888);
ZDR_DEFINE(zindaradsp_zdrColorRGB888ToBGRA8888u8Q, 8, kLogC, packed, zdrColorRGB888ToBGRA8888u8, kRgb888, kBgra8888);
ZDR_DEFINE(zindaradsp_zdrColorRGBA8888ToRGB565u8Q, 8, kLogC, packed, zdrColorRGBA8888ToRGB565u8, kRgba8888, kRgb565);
ZDR_DEFINE(zindaradsp_zdrColorRGBA8888ToRGB888u8Q, 8, kLogC, packed, zdrColorRGBA8888ToRGB888u8, kRgba8888, kRgb888);
ZDR_DEFINE(zindaradsp_zdrColorRGBA8888ToBGR565u8Q, 8, kLogC, packed, zdrColorRGBA8888ToBGR565u8, kRgba8888, kBgr565);
ZDR_DEFINE(zindaradsp_zdrColorRGBA8888ToBGR888u8Q, 8, kLogC, packed, zdrColorRGBA8888ToBGR888u8, kRgba8888, kBgr888);
ZDR_DEFINE(zindaradsp_zdrColorRGBA8888ToBGRA8888u8Q, 8, kLogC, packed, zdrColorRGBA8888ToBGRA8888u8, kRgba8888,
           kBgra8888);
ZDR_DEFINE(zindaradsp_zdrColorRGB888ToHSV888u8Q, 9, kLogC, packed, zdrColorRGB888ToHSV888u8, kRgb888, kHsv888);

Result zindaradsp_zdrColorRGB888toYCrCbu8Q(const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride, u8* dst,
                                           u32 dstLen, u32 dstStride) {
  ZDR_SITE(self, kLogV2);
  // Source and destination both have three bytes a pixel, so width 100 gives rows of 300 on either
  // side.
  const Plane source(src, srcLen, Size(width) * 3, height, srcStride);
  const Plane destination(dst, dstLen, Size(width) * 3, height, dstStride);
  ZDR_REQUIRE(self, src && dst);
  ZDR_REQUIRE(self, source.strideIsValid());
  ZDR_REQUIRE(self, destination.strideIsValid());
  ZDR_REQUIRE(self, source.fits());
  ZDR_REQUIRE(self, destination.fits());
  return call(self, zdrColorRGB888toYCrCbu8_v2, src, width, height, srcStride, dst, dstStride);
}

// The bound block must match the sampling of the function beside it, because the source length is
// judged by the block alone.
ZDR_DEFINE(zindaradsp_zdrColorYCrCbH2V2toRGB888u8Q, 6, kLogQ, macroblocks, zdrColorYCrCbH2V2toRGB888u8, kH2V2);
ZDR_DEFINE(zindaradsp_zdrColorYCrCbH2V1toRGB888u8Q, 6, kLogQ, macroblocks, zdrColorYCrCbH2V1toRGB888u8, kH2V1);
ZDR_DEFINE(zindaradsp_zdrColorYCrCbH1V2toRGB888u8Q, 6, kLogQ, macroblocks, zdrColorYCrCbH1V2toRGB888u8, kH1V2);
ZDR_DEFINE(zindaradsp_zdrColorYCrCbH1V1toRGB888u8Q, 6, kLogQ, macroblocks, zdrColorYCrCbH1V1toRGB888u8, kH1V1);

Result zindaradsp_zdrColorYUV420toRGB565u8Q(const u8* src, u32 srcLen, u32 width, u32 height, u32* dst, u32 dstLen) {
  ZDR_SITE(self, kLogQ);
  const Size pixels = Size(width) * height;
  // Each chroma plane has half the width and half the height, both rounded up. For 5 by 3 pixels
  // that is 3 * 2 = 6, so the source needs 15 + 12 = 27 bytes, while 15 * 3 / 2 gives only 22.
  // With even sides both formulas agree.
  const Size chroma = divideUp(width, 2) * divideUp(height, 2);
  ZDR_REQUIRE(self, src && dst);
  // An odd side takes more than one and a half bytes a pixel.
  ZDR_REQUIRE(self, pixels * 3 / 2 <= srcLen && pixels + chroma * 2 <= srcLen);
  // The output is counted in u32 words of two 16-bit pixels each, and an odd last pixel takes a
  // whole word: 15 pixels need 8.
  ZDR_REQUIRE(self, divideUp(pixels, 2) <= dstLen);
  return call(self, zdrColorYUV420toRGB565u8, src, width, height, dst);
}

Result zindaradsp_zdrColorYCrCb420PseudoPlanarToRGB8888u8Q(const u8* src, u32 srcLen, u32 width, u32 height,
                                                           u32 srcYStride, u32 srcCStride, u32* dst, u32 dstLen,
                                                           u32 dstStride) {
  ZDR_SITE(self, kLogQ);
  const Plane luma(src, srcLen, width, height, srcYStride);
  // Chroma shares the buffer with luma, so this plane describes only a shape and not where the
  // chroma starts. Its rows are as wide as those of luma, with half as many rounded up: height 5
  // gives 3.
  const Plane chroma(src, srcLen, width, divideUp(height, 2), srcCStride);
  ZDR_REQUIRE(self, src && dst);
  // The sizes are added because both planes must fit in src together. Without padding, 640 by 480
  // needs 307200 + 153600 = 460800 bytes.
  ZDR_REQUIRE(self, luma.strideIsValid() && chroma.strideIsValid() && luma.size() + chroma.size() <= srcLen);
  // Each u32 of the destination is one pixel, so the plane is width elements wide with no factor
  // for channels.
  ZDR_REQUIRE(self, Plane(dst, dstLen, width, height, dstStride).fits());
  return call(self, zdrColorYCrCb420PseudoPlanarToRGB8888u8, src, width, height, srcYStride, srcCStride, dst,
              dstStride);
}
