/*
 * Checks the buffers of perspective warps and forwards them to the vision library. Two shared
 * bodies serve the warps of a single image, `gapless` for those without strides and `strided` for
 * the rest, while the two-plane warp has a function of its own. Source and destination are
 * measured separately because their sizes are independent, and the matrix length is tested last,
 * just before the call.
 */
#include "zindaradsp/perspective.h"

#include "platform/vision/perspective.h"
#include "wrappers/frame.h"

using namespace zdr;

namespace {

// A 3 x 3 matrix. Only the warps of one channel accept a longer array.
constexpr bool projectionFits(u32 projectionLen, u32 channels) {
  // With one channel, lengths of 9 and 16 both pass; with three, 16 is refused.
  return channels == 1 ? projectionLen >= 9 : projectionLen == 9;
}

// `channels` is bound in the definitions below and serves the tests alone; the library function is
// not given it.
Result gapless(Site self, vision::GaplessWarp* function, u32 channels, const u8* src, u32 srcLen, u32 srcWidth,
               u32 srcHeight, u8* dst, u32 dstLen, u32 dstWidth, u32 dstHeight, const u32* projection,
               u32 projectionLen) {
  ZDR_REQUIRE(self, src && dst && projection);
  // A row is measured in bytes but the library is given pixels: 640 pixels of 3 channels are
  // tested as 1920 bytes.
  ZDR_REQUIRE(self, Plane(src, srcLen, Size(srcWidth) * channels, srcHeight).fits());
  ZDR_REQUIRE(self, Plane(dst, dstLen, Size(dstWidth) * channels, dstHeight).fits());
  ZDR_REQUIRE(self, projectionFits(projectionLen, channels));
  return call(self, function, src, srcWidth, srcHeight, dst, dstWidth, dstHeight, projection);
}

// `Tail` takes whatever a variant has after the matrix, so that variants with more parameters can
// share these tests.
template <class Function, class... Tail>
Result strided(Site self, Function* function, u32 channels, const u8* src, u32 srcLen, u32 srcWidth, u32 srcHeight,
               u32 srcStride, u8* dst, u32 dstLen, u32 dstWidth, u32 dstHeight, u32 dstStride, const u32* projection,
               u32 projectionLen, Tail... tail) {
  // The tail is looked through as well, so a missing status is caught along with the missing
  // buffers.
  ZDR_REQUIRE(self, src && dst && projection && statusIsPresent(tail...));
  ZDR_REQUIRE(self, Plane(src, srcLen, Size(srcWidth) * channels, srcHeight, srcStride).fits());
  ZDR_REQUIRE(self, Plane(dst, dstLen, Size(dstWidth) * channels, dstHeight, dstStride).fits());
  ZDR_REQUIRE(self, projectionFits(projectionLen, channels));
  // Each tail argument is converted on its own and keeps its place in the order.
  return call(self, function, src, srcWidth, srcHeight, srcStride, dst, dstWidth, dstHeight, dstStride, projection,
              byteOrStatus(tail)...);
}

}  // namespace

ZDR_DEFINE(zindaradsp_zdrWarpPerspectiveu8Q, 10, kLogQ, gapless, zdrWarpPerspectiveu8, 1);
ZDR_DEFINE(zindaradsp_zdr3ChannelWarpPerspectiveu8Q, 10, kLogQ, gapless, zdr3ChannelWarpPerspectiveu8, 3);

// The counts show the length of the tail: 12 leaves none after `projectionLen`, 14 leaves two and
// 16 leaves four.
ZDR_DEFINE(zindaradsp_zdrWarpPerspectiveu8_v2Q, 12, kLogQ, strided, zdrWarpPerspectiveu8_v2, 1);
ZDR_DEFINE(zindaradsp_zdr3ChannelWarpPerspectiveu8_v2Q, 12, kLogQ, strided, zdr3ChannelWarpPerspectiveu8_v2, 3);
ZDR_DEFINE(zindaradsp_zdrWarpPerspectiveu8_v3Q, 14, kLogQ, strided, zdrWarpPerspectiveu8_v3, 1);
ZDR_DEFINE(zindaradsp_zdrWarpPerspectiveu8_v4Q, 16, kLogQ, strided, zdrWarpPerspectiveu8_v4, 1);

Result zindaradsp_zdr2PlaneWarpPerspectiveu8Q(const u8* src1, u32 src1Len, const u8* src2, u32 src2Len, u32 srcWidth,
                                              u32 srcHeight, u32 src1Stride, u32 src2Stride, u8* dst1, u32 dst1Len,
                                              u8* dst2, u32 dst2Len, u32 dstWidth, u32 dstHeight, u32 dst1Stride,
                                              u32 dst2Stride, const u32* projection, u32 projectionLen, s32* status) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, src1 && src2 && dst1 && dst2 && projection && status);
  ZDR_REQUIRE(self, Plane(src1, src1Len, srcWidth, srcHeight, src1Stride).fits());
  // Both source planes are tested at the same width and height, with a stride and a length for
  // each.
  ZDR_REQUIRE(self, Plane(src2, src2Len, srcWidth, srcHeight, src2Stride).fits());
  ZDR_REQUIRE(self, Plane(dst1, dst1Len, dstWidth, dstHeight, dst1Stride).fits());
  ZDR_REQUIRE(self, Plane(dst2, dst2Len, dstWidth, dstHeight, dst2Stride).fits());
  // The 1 picks the looser matrix rule, so an array longer than 9 passes here too.
  ZDR_REQUIRE(self, projectionFits(projectionLen, 1));
  return call(self, zdr2PlaneWarpPerspectiveu8, src1, src2, srcWidth, srcHeight, src1Stride, src2Stride, dst1, dst2,
              dstWidth, dstHeight, dst1Stride, dst2Stride, projection, status);
}
