/*
 * Checks the planes of calls that split, merge, swap or extract colour channels, then forwards
 * them to the platform functions through call. Splitting and merging describe each buffer as a
 * Plane, with the interleaved side widened by its number of channels. Extraction first looks up
 * the colour format in a constant table, which decides the channels on offer, the width of the
 * output and the least size of the optional second and third planes. An unknown pair of format and
 * channel is logged and refused before a plane is examined.
 */
#include "zindaradsp/channels.h"

#include <initializer_list>
#include <iterator>

#include "platform/vision/channels.h"
#include "runtime/log.h"
#include "wrappers/image_to_image.h"

using namespace zdr;

namespace {

// A set of channel numbers kept as a bit mask, where bit n stands for channel n; {0, 8} is stored
// as 0x101.
class ChannelSet {
 public:
  // Being consteval, this rejects a channel of 32 or more at compile time, since so large a shift
  // is not a constant expression.
  consteval ChannelSet(std::initializer_list<u8> channels) {
    for (const u8 channel : channels) bits_ |= u32{1} << channel;
  }
  // The range test must come first: channel can be any byte the caller supplies, and shifting a
  // u32 by 32 or more is undefined.
  constexpr bool contains(u8 channel) const { return channel < 32 && (bits_ >> channel & 1) != 0; }

 private:
  u32 bits_ = 0;
};

// What can be extracted from one colour format, and the shape of its second and third planes.
struct ExtractFormat {
  // Channels in this set are written with one output element per pixel of width; those in
  // halfWidth get width / 2.
  ChannelSet fullWidth;
  ChannelSet halfWidth;
  // The least non-zero stride of an extra plane is width * widthFactor / widthDivisor, rounded
  // down. With 1 and 2, a width of 7 asks for 3.
  u8 widthFactor;
  u8 widthDivisor;
  u8 heightDivisor;

  constexpr bool has(u8 channel) const { return fullWidth.contains(channel) || halfWidth.contains(channel); }

  // A stride of 0 stands for `width` here, whatever the format's own row is.
  constexpr bool extraPlaneFits(u32 count, u32 width, u32 height, u32 stride) const {
    // Only an explicit stride is held to the format's row. For format 0, width 640 needs a stride
    // of at least 1920, yet a stride of 0 skips this test.
    if (stride != 0 && Size(width) * widthFactor / widthDivisor > stride) return false;
    // Rows are height / heightDivisor rounded down, so height 5 with divisor 2 gives 2 rows. In
    // format 2, a 640 by 480 image with stride 0 needs 640 * 240 = 153600 elements.
    return fitsSigned(Size(stride != 0 ? stride : width) * (height / heightDivisor), count);
  }
};

// Indexed directly by the caller's format code, so the order of the rows is part of the interface;
// a new format belongs at the end.
constexpr ExtractFormat kExtractFormats[] = {
    {{0, 1, 2, 4, 5, 6}, {}, 3, 1, 1},        // 0
    {{0, 1, 2, 3, 4, 5, 6, 7}, {}, 4, 1, 1},  // 1
    {{0, 8}, {1, 2, 9, 10}, 1, 1, 2},         // 2
    {{0, 8}, {1, 2, 9, 10}, 1, 1, 2},         // 3
    {{0, 8}, {1, 2, 9, 10}, 2, 1, 1},         // 4
    {{0, 8}, {1, 2, 9, 10}, 2, 1, 1},         // 5
    {{0, 8}, {1, 2, 9, 10}, 1, 2, 2},         // 6
    {{0, 1, 2, 8, 9, 10}, {}, 1, 1, 1},       // 7
};

}  // namespace

Result zindaradsp_zdrDeinterleaveu8Q(const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride, u8* dst1,
                                     u32 dst1Len, u32 dst1Stride, u8* dst2, u32 dst2Len, u32 dst2Stride) {
  ZDR_SITE(self, kLogC);
  ZDR_REQUIRE(self, src && dst1 && dst2);
  // The source holds two bytes for each pixel, so width 100 means rows of 200 here and 100 in each
  // destination. Converting to Size first keeps the doubling out of u32 arithmetic.
  ZDR_REQUIRE(self, Plane(src, srcLen, Size(width) * 2, height, srcStride).fitsExactly());
  ZDR_REQUIRE(self, Plane(dst1, dst1Len, width, height, dst1Stride).fitsExactly());
  ZDR_REQUIRE(self, Plane(dst2, dst2Len, width, height, dst2Stride).fitsExactly());
  return call(self, zdrDeinterleaveu8, src, width, height, srcStride, dst1, dst1Stride, dst2, dst2Stride);
}

Result zindaradsp_zdrInterleaveu8Q(const u8* src1, u32 src1Len, const u8* src2, u32 src2Len, u32 width, u32 height,
                                   u32 src1Stride, u32 src2Stride, u8* dst, u32 dstLen, u32 dstStride) {
  ZDR_SITE(self, kLogC);
  const Plane first(src1, src1Len, width, height, src1Stride);
  const Plane second(src2, src2Len, width, height, src2Stride);
  const Plane destination(dst, dstLen, Size(width) * 2, height, dstStride);
  ZDR_REQUIRE(self, src1 && src2 && dst);
  // Planes of size 0 are refused separately, before the question of whether they fit their
  // buffers.
  ZDR_REQUIRE(self, first.size() != 0);
  ZDR_REQUIRE(self, second.size() != 0);
  ZDR_REQUIRE(self, destination.size() != 0);
  ZDR_REQUIRE(self, first.fits());
  ZDR_REQUIRE(self, second.fits());
  ZDR_REQUIRE(self, destination.fits());
  return call(self, zdrInterleaveu8, src1, src2, width, height, src1Stride, src2Stride, dst, dstStride);
}

ZDR_DEFINE(zindaradsp_zdrColorCbCrSwapu8Q, 8, kLogQ, imageToImage, zdrColorCbCrSwapu8);

Result zindaradsp_zdrChannelCombine2Planesu8Q(const u8* src1, u32 src1Len, u32 width, u32 height, u32 src1Stride,
                                              const u8* src2, u32 src2Len, u32 src2Stride, u8* dst, u32 dstLen,
                                              u32 dstStride, s32* status) {
  ZDR_SITE(self, kLogBare);
  // Placed ahead of the checks so that it also runs for calls they refuse.
  presetStatus(status);
  const Plane first(src1, src1Len, width, height, src1Stride);
  const Plane second(src2, src2Len, width, height, src2Stride);
  const Plane destination(dst, dstLen, Size(width) * 2, height, dstStride);
  ZDR_CHECK(self, allWellFormed(first, second, destination));
  ZDR_CHECK(self, allFitSigned(first, second, destination));
  return call(self, zdrChannelCombine2Planesu8, src1, width, height, src1Stride, src2, src2Stride, dst, dstStride,
              status);
}

Result zindaradsp_zdrChannelCombine3Planesu8Q(const u8* src1, u32 src1Len, u32 width, u32 height, u32 src1Stride,
                                              const u8* src2, u32 src2Len, u32 src2Stride, const u8* src3, u32 src3Len,
                                              u32 src3Stride, u8* dst, u32 dstLen, u32 dstStride, s32* status) {
  ZDR_SITE(self, kLogBare);
  presetStatus(status);
  const Plane first(src1, src1Len, width, height, src1Stride);
  const Plane second(src2, src2Len, width, height, src2Stride);
  const Plane third(src3, src3Len, width, height, src3Stride);
  // Three one-channel planes merge into one, so a destination row is three times as wide as a
  // source row.
  const Plane destination(dst, dstLen, Size(width) * 3, height, dstStride);
  ZDR_CHECK(self, allWellFormed(first, second, third, destination));
  ZDR_CHECK(self, allFitSigned(first, second, third, destination));
  return call(self, zdrChannelCombine3Planesu8, src1, width, height, src1Stride, src2, src2Stride, src3, src3Stride,
              dst, dstStride, status);
}

Result zindaradsp_zdrChannelCombine4Planesu8Q(const u8* src1, u32 src1Len, u32 width, u32 height, u32 src1Stride,
                                              const u8* src2, u32 src2Len, u32 src2Stride, const u8* src3, u32 src3Len,
                                              u32 src3Stride, const u8* src4, u32 src4Len, u32 src4Stride, u8* dst,
                                              u32 dstLen, u32 dstStride, s32* status) {
  ZDR_SITE(self, kLogBare);
  presetStatus(status);
  const Plane first(src1, src1Len, width, height, src1Stride);
  const Plane second(src2, src2Len, width, height, src2Stride);
  const Plane third(src3, src3Len, width, height, src3Stride);
  const Plane fourth(src4, src4Len, width, height, src4Stride);
  // Four channels per pixel: width 100 gives destination rows of 400.
  const Plane destination(dst, dstLen, Size(width) * 4, height, dstStride);
  ZDR_CHECK(self, allWellFormed(first, second, third, fourth, destination));
  ZDR_CHECK(self, allFitSigned(first, second, third, fourth, destination));
  return call(self, zdrChannelCombine4Planesu8, src1, width, height, src1Stride, src2, src2Stride, src3, src3Stride,
              src4, src4Stride, dst, dstStride, status);
}

Result zindaradsp_zdrChannelExtractu8Q(const u8* src1, u32 src1Len, u32 width, u32 height, u32 src1Stride,
                                       const u8* src2, u32 src2Len, u32 src2Stride, const u8* src3, u32 src3Len,
                                       u32 src3Stride, u32 srcChannel, u32 colorFormat, u8* dst, u32 dstLen,
                                       u32 dstStride, s32* status) {
  ZDR_SITE(self, kLogBare);
  presetStatus(status);
  // Only the low byte of the format and of the channel counts, here and in the call below, so a
  // format of 256 is taken as 0.
  const u8 code = lowByte(colorFormat);
  const u8 channel = lowByte(srcChannel);
  // The bound has to be tested before the table is indexed, and the short-circuit of || ensures
  // that.
  if (code >= std::size(kExtractFormats) || !kExtractFormats[code].has(channel)) {
    logAlways(LOG_LEVEL_INFO, __LINE__, "Color Format = %d, srcChannel = %d :: No such color format", code, channel);
    return fail(__LINE__, self);
  }

  const ExtractFormat& format = kExtractFormats[code];
  const Plane source(src1, src1Len, width, height, src1Stride);
  // A half-width channel keeps all its rows, and those of an image one pixel wide are empty.
  const Plane destination(dst, dstLen, format.halfWidth.contains(channel) ? width / 2 : width, height, dstStride);
  // The destination is not asked to be well formed as the source is, because its width can be 0: a
  // half-width channel of a one-pixel-wide image has 1 / 2 = 0 columns.
  ZDR_CHECK(self, source.isWellFormed() && dst && destination.strideIsValid());
  ZDR_CHECK(self, allFitSigned(source, destination));
  // The extra planes are optional: a null pointer skips the check and is passed on as null.
  ZDR_CHECK(self, !src2 || format.extraPlaneFits(src2Len, width, height, src2Stride));
  ZDR_CHECK(self, !src3 || format.extraPlaneFits(src3Len, width, height, src3Stride));
  return call(self, zdrChannelExtractu8, src1, width, height, src1Stride, src2, src2Stride, src3, src3Stride, channel,
              code, dst, dstStride, status);
}
