/*
 * Exports wavelet, cosine and Fourier transforms of strided images. What sets the wrappers apart
 * is the shape they demand of the output: the transposing entries swap width and height, and the
 * Fourier entries double or halve the row. The remaining entries leave their checks to
 * imageToImage.
 */
#include "zindaradsp/transforms.h"

#include "platform/vision/transforms.h"
#include "wrappers/image_to_image.h"

using namespace zdr;

namespace {

template <class Src, class Dst>
Result transposing(Site self, vision::ImageToImage<Src, Dst>* function, const Src* src, u32 srcLen, u32 width,
                   u32 height, u32 srcStride, Dst* dst, u32 dstLen, u32 dstStride) {
  ZDR_REQUIRE(self, src && dst);
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).fits());
  // The output has a row for each input column: 640 x 480 in gives 640 rows of 480 elements. The
  // call still passes the input's shape.
  ZDR_REQUIRE(self, Plane(dst, dstLen, height, width, dstStride).fits());
  return call(self, function, src, width, height, srcStride, dst, dstStride);
}

}  // namespace

ZDR_DEFINE(zindaradsp_zdrDWTHaaru8Q, 8, kLogBare, imageToImage, zdrDWTHaaru8);
ZDR_DEFINE(zindaradsp_zdrIDWTHaars16Q, 8, kLogBare, imageToImage, zdrIDWTHaars16);
ZDR_DEFINE(zindaradsp_zdrDWT53Tabs16Q, 8, kLogBare, imageToImage, zdrDWT53Tabs16);
ZDR_DEFINE(zindaradsp_zdrIDWT53Tabs16Q, 8, kLogBare, imageToImage, zdrIDWT53Tabs16);
ZDR_DEFINE(zindaradsp_zdrDCTu8Q, 8, kLogBare, imageToImage, zdrDCTu8);
ZDR_DEFINE(zindaradsp_zdrIDCTs16Q, 8, kLogBare, imageToImage, zdrIDCTs16);

ZDR_DEFINE(zindaradsp_zdrDWTHaarTransposeu8Q, 8, kLogC, transposing, zdrDWTHaarTransposeu8);
ZDR_DEFINE(zindaradsp_zdrIDWTHaarTransposes16Q, 8, kLogC, transposing, zdrIDWTHaarTransposes16);
ZDR_DEFINE(zindaradsp_zdrDWT53TabTransposes16Q, 8, kLogC, transposing, zdrDWT53TabTransposes16);
ZDR_DEFINE(zindaradsp_zdrIDWT53TabTransposes16Q, 8, kLogC, transposing, zdrIDWT53TabTransposes16);

Result zindaradsp_zdrFFTu8Q(const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride, f32* dst, u32 dstLen,
                            u32 dstStride, s32* status) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, src && dst && status);
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).fits());
  // Each pixel takes two floats, so a width of 256 needs rows of 512, with a stride of 0 or at
  // least 2048 bytes. Doubling as a Size keeps a width of 2^31 from wrapping to 0.
  ZDR_REQUIRE(self, Plane(dst, dstLen, Size(width) * 2, height, dstStride).fits());
  return call(self, zdrFFTu8, src, width, height, srcStride, dst, dstStride, status);
}

Result zindaradsp_zdrIFFTf32Q(const f32* src, u32 srcLen, u32 width, u32 height, u32 srcStride, u8* dst, u32 dstLen,
                              u32 dstStride, s32* status) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, src && dst && status);
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).fits());
  // `width` counts the floats of an input row, two for each output element: 512 floats in, 256
  // bytes out. The division drops an odd one.
  ZDR_REQUIRE(self, Plane(dst, dstLen, width / 2, height, dstStride).fits());
  return call(self, zdrIFFTf32, src, width, height, srcStride, dst, dstStride, status);
}
