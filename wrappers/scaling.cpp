/*
 * Checks the buffers of image scaling and forwards them to the vision library. The entry points
 * differ in where the destination size comes from, and each shared body covers one way: `toSize`
 * takes it from the caller, `byFactor` works it out from the source, and `byDivisor` derives an
 * area. Choosing the wrong body for a new entry point would change which buffers are accepted,
 * even if the library function fits.
 */
#include "zindaradsp/scaling.h"

#include "platform/vision/scaling.h"
#include "wrappers/frame.h"

using namespace zdr;

namespace {

// Bytes to a pixel.
constexpr u8 kPlain = 1;
// Two bytes side by side make a pixel, so row sizes double while widths stay in pixels.
constexpr u8 kInterleaved = 2;

// What becomes of one side of the image.
enum Factor : u8 { kSame, kTwice, kHalfRoundedUp, kTwoForThree };

// A side of 5 becomes 10, 3 or 2 for `kTwice`, `kHalfRoundedUp` and `kTwoForThree`.
constexpr Size scaled(u32 side, Factor factor) {
  if (factor == kTwice) return Size(side) * 2;
  if (factor == kHalfRoundedUp) return divideUp(side, 2);
  // Dividing first drops an incomplete group of three: 640 gives 213 * 2 = 426, the same as 639
  // would.
  if (factor == kTwoForThree) return Size(side) / 3 * 2;
  return side;
}

// The two sides have separate factors because some upsamplers stretch one side and leave the
// other.
struct Resize {
  Factor width;
  Factor height;
  u8 pixelSize = kPlain;
};

// The destination size is the caller's and is not compared with the source's, so the same tests
// serve scaling up and down.
template <class Function, class... Tail>
Result toSize(Site self, Function* function, u8 pixelSize, const u8* src, u32 srcLen, u32 width, u32 height,
              u32 srcStride, u8* dst, u32 dstLen, u32 dstWidth, u32 dstHeight, u32 dstStride, Tail... tail) {
  ZDR_REQUIRE(self, src && dst && statusIsPresent(tail...));
  ZDR_REQUIRE(self, Plane(src, srcLen, Size(width) * pixelSize, height, srcStride).fits());
  ZDR_REQUIRE(self, Plane(dst, dstLen, Size(dstWidth) * pixelSize, dstHeight, dstStride).fits());
  return call(self, function, src, width, height, srcStride, dst, dstWidth, dstHeight, dstStride,
              byteOrStatus(tail)...);
}

// There is no destination size among the parameters, so the library is not given one either.
// `Status` is empty or holds the status pointer.
template <class Function, class... Status>
Result byFactor(Site self, Function* function, Resize resize, const u8* src, u32 srcLen, u32 width, u32 height,
                u32 srcStride, u8* dst, u32 dstLen, u32 dstStride, Status... status) {
  ZDR_REQUIRE(self, src && dst && statusIsPresent(status...));
  ZDR_REQUIRE(self, Plane(src, srcLen, Size(width) * resize.pixelSize, height, srcStride).fits());
  // The factor applies to pixels, before they are turned into bytes. An interleaved width of 5
  // that doubles needs 5 * 2 * 2 = 20 bytes.
  const Size dstRow = scaled(width, resize.width) * resize.pixelSize;
  ZDR_REQUIRE(self, Plane(dst, dstLen, dstRow, scaled(height, resize.height), dstStride).fits());
  return call(self, function, src, width, height, srcStride, dst, dstStride, status...);
}

// Callers size this destination by dividing the area, not each side, so sides that do not divide add part of a row.
Result byDivisor(Site self, vision::ImageToImageWithStatus<u8, u8>* function, u32 divisor, const u8* src, u32 srcLen,
                 u32 width, u32 height, u32 srcStride, u8* dst, u32 dstLen, u32 dstStride, s32* status) {
  ZDR_REQUIRE(self, src && dst && status);
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).fits());
  // A stride belongs to the destination, so it is multiplied back up to the source's scale before
  // the area is divided below.
  const Size area = (dstStride != 0 ? Size(dstStride) * divisor : width) * height;
  // Without a stride, a 5 x 5 source and a divisor of 2 need 25 / 4 = 6 bytes, not 2 * 2 = 4. With
  // a stride of 4 they need 4 * 2 * 5 / 4 = 10, two and a half rows. The second half refuses a
  // stride shorter than a scaled row.
  ZDR_REQUIRE(self, area / (divisor * divisor) <= dstLen && (dstStride == 0 || width / divisor <= dstStride));
  return call(self, function, src, width, height, srcStride, dst, dstStride, status);
}

}  // namespace

// The last argument is the pixel size. The counts above 10 leave parameters for the tail.
ZDR_DEFINE(zindaradsp_zdrScaleDownu8Q, 10, kLogQ, toSize, zdrScaleDownu8_v2, kPlain);
ZDR_DEFINE(zindaradsp_zdrScaleDownBLu8Q, 10, kLogQ, toSize, zdrScaleDownBLu8, kPlain);
ZDR_DEFINE(zindaradsp_zdrScaleDownMNu8Q, 10, kLogQ, toSize, zdrScaleDownMNu8, kPlain);
ZDR_DEFINE(zindaradsp_zdrScaleDownMNInterleaveu8Q, 10, kLogC, toSize, zdrScaleDownMNInterleaveu8, kInterleaved);
ZDR_DEFINE(zindaradsp_zdrScaleUpPolyu8Q, 10, kLogC, toSize, zdrScaleUpPolyu8, kPlain);
ZDR_DEFINE(zindaradsp_zdrScaleUpPolyInterleaveu8Q, 10, kLogC, toSize, zdrScaleUpPolyInterleaveu8, kInterleaved);
ZDR_DEFINE(zindaradsp_zdrScaleDownNNu8Q, 11, kLogQ, toSize, zdrScaleDownNNu8, kPlain);
ZDR_DEFINE(zindaradsp_zdrScaleu8Q, 12, kLogBare, toSize, zdrScaleu8, kPlain);
ZDR_DEFINE(zindaradsp_zdrScaleu8_v2Q, 14, kLogBare, toSize, zdrScaleu8_v2, kPlain);

// 8 parameters mean that there is no status. Width comes first in `Resize`, then height; a plain
// pixel size is the default.
ZDR_DEFINE(zindaradsp_zdrUpsampleVerticalu8Q, 8, kLogC, byFactor, zdrUpsampleVerticalu8, Resize{kSame, kTwice});
ZDR_DEFINE(zindaradsp_zdrUpsampleHorizontalu8Q, 8, kLogC, byFactor, zdrUpsampleHorizontalu8, Resize{kTwice, kSame});
ZDR_DEFINE(zindaradsp_zdrUpsample2Du8Q, 8, kLogC, byFactor, zdrUpsample2Du8, Resize{kTwice, kTwice});
ZDR_DEFINE(zindaradsp_zdrUpsampleVerticalInterleavedu8Q, 8, kLogC, byFactor, zdrUpsampleVerticalInterleavedu8,
           Resize{kSame, kTwice, kInterleaved});
ZDR_DEFINE(zindaradsp_zdrUpsampleHorizontalInterleavedu8Q, 8, kLogC, byFactor, zdrUpsampleHorizontalInterleavedu8,
           Resize{kTwice, kSame, kInterleaved});
ZDR_DEFINE(zindaradsp_zdrUpsample2DInterleavedu8Q, 8, kLogC, byFactor, zdrUpsample2DInterleavedu8,
           Resize{kTwice, kTwice, kInterleaved});
ZDR_DEFINE(zindaradsp_zdrScaleUpBy2Gaussian5x5u8Q, 8, kLogV2, byFactor, zdrScaleUpBy2Gaussian5x5u8_v2,
           Resize{kTwice, kTwice});

// Halving rounds up, so an odd side keeps its last column or row: 5 x 5 needs room for 3 x 3. With
// 9 parameters the last is the status, which must then be present.
ZDR_DEFINE(zindaradsp_zdrScaleDownBy2Gaussian3x3u8Q, 9, kLogQ, byFactor, zdrScaleDownBy2Gaussian3x3u8,
           Resize{kHalfRoundedUp, kHalfRoundedUp});
ZDR_DEFINE(zindaradsp_zdrScaleDownBy2Gaussian5x5u8_v2Q, 8, kLogQ, byFactor, zdrScaleDownBy2Gaussian5x5u8_v2,
           Resize{kHalfRoundedUp, kHalfRoundedUp});
ZDR_DEFINE(zindaradsp_zdrScaleDown3To2u8Q, 9, kLogQ, byFactor, zdrScaleDown3To2u8, Resize{kTwoForThree, kTwoForThree});

// Has no strides and no status, so it does not go through `byFactor`. Both images are gapless, and
// longer buffers are accepted.
Result zindaradsp_zdrScaleDownBy2Gaussian5x5u8Q(const u8* src, u32 srcLen, u32 width, u32 height, u8* dst, u32 dstLen) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, src && dst);
  ZDR_REQUIRE(self, Size(width) * height <= srcLen);
  ZDR_REQUIRE(self, scaled(width, kHalfRoundedUp) * scaled(height, kHalfRoundedUp) <= dstLen);
  return call(self, zdrScaleDownBy2Gaussian5x5u8, src, width, height, dst);
}

// The last argument is the divisor of one side; the area is divided by its square, 4 here and 16
// below.
ZDR_DEFINE(zindaradsp_zdrScaleDownBy2u8Q, 9, kLogV2, byDivisor, zdrScaleDownBy2u8_v2, 2);
ZDR_DEFINE(zindaradsp_zdrScaleDownBy4u8Q, 9, kLogV2, byDivisor, zdrScaleDownBy4u8_v2, 4);
