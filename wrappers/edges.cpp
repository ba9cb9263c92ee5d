/*
 * Exports the Sobel and Canny edge filters and the edge weighting, each as argument checks
 * followed by one vision call. The three Sobel filters with s16 output share one body and differ
 * in the function given to it, while the u8 filters go through the general imageToImage. Two Canny
 * wrappers are written out in full because they also take gradient planes. Refusals in the code
 * below return RESULT_BAD_ARGUMENTS.
 */
#include "zindaradsp/edges.h"

#include "platform/vision/edges.h"
#include "wrappers/image_to_image.h"

using namespace zdr;

namespace {

// After self and function, the parameters must stay in the order of the exported wrappers, since
// ZDR_DEFINE forwards them by position.
Result derivatives(Site self, vision::SobelDerivatives* function, const u8* src, u32 srcLen, u32 width, u32 height,
                   u32 srcStride, s16* dx, u32 dxLen, s16* dy, u32 dyLen, u32 dxyStride, u32 extraByte1, u8 extraWord,
                   s32* status) {
  ZDR_REQUIRE(self, src && status);
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).fits());
  // Either derivative may be left out by passing null, which skips its size check. Both use the
  // same dxyStride.
  ZDR_REQUIRE(self, !dx || Plane(dx, dxLen, width, height, dxyStride).fits());
  ZDR_REQUIRE(self, !dy || Plane(dy, dyLen, width, height, dxyStride).fits());
  // Just the low 8 bits of extraByte1 go on, so 300 arrives as 44. extraWord is a u8 already.
  return call(self, function, src, width, height, srcStride, dx, dy, dxyStride, lowByte(extraByte1), extraWord, status);
}

}  // namespace

// The number selects the ZDR_EACH_ macro that spells out the parameters, so it has to change along
// with the signature.
ZDR_DEFINE(zindaradsp_zdrFilterSobel3x3u8Q, 8, kLogV2, imageToImage, zdrFilterSobel3x3u8_v2);
ZDR_DEFINE(zindaradsp_zdrFilterSobel3x3u8s16Q, 13, kLogQ, derivatives, zdrFilterSobel3x3u8s16);
ZDR_DEFINE(zindaradsp_zdrFilterSobel5x5u8s16Q, 13, kLogQ, derivatives, zdrFilterSobel5x5u8s16);
ZDR_DEFINE(zindaradsp_zdrFilterSobel7x7u8s16Q, 13, kLogQ, derivatives, zdrFilterSobel7x7u8s16);

ZDR_DEFINE(zindaradsp_zdrFilterCanny3x3u8Q, 10, kLogV2, imageToImage, zdrFilterCanny3x3u8_v2);

Result zindaradsp_zdrFilterCanny3x3u8_v3Q(const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride, u8* dst,
                                          u32 dstLen, u32 dstStride, s16* gx, u32 gxLen, s16* gy, u32 gyLen,
                                          u32 gradStride, u32 threshold1, u32 threshold2) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, src && dst);
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).fits());
  ZDR_REQUIRE(self, Plane(dst, dstLen, width, height, dstStride).fits());
  // The gradients are optional and may both be null in this wrapper.
  ZDR_REQUIRE(self, !gx || Plane(gx, gxLen, width, height, gradStride).fitsUnrounded());
  ZDR_REQUIRE(self, !gy || Plane(gy, gyLen, width, height, gradStride).fitsUnrounded());
  return call(self, zdrFilterCanny3x3u8_v3, src, width, height, srcStride, dst, dstStride, gx, gy, gradStride,
              threshold1, threshold2);
}

Result zindaradsp_zdrFilterCannyu8Q(const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride, u32 kernelSize,
                                    u32 threshold1, u32 threshold2, u32 cannyByte, u8* dst, u32 dstLen, u32 dstStride,
                                    s16* gx, u32 gxLen, s16* gy, u32 gyLen, u32 gradStride, s32* status) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, src && dst);
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).fits());
  ZDR_REQUIRE(self, Plane(dst, dstLen, width, height, dstStride).fits());
  // Tested on the full word, before lowByte shortens it. Otherwise 259 would pass for 3.
  ZDR_REQUIRE(self, kernelSize == 3 || kernelSize == 5 || kernelSize == 7);
  ZDR_REQUIRE(self, !gx || Plane(gx, gxLen, width, height, gradStride).fitsExactly());
  ZDR_REQUIRE(self, !gy || Plane(gy, gyLen, width, height, gradStride).fitsExactly());
  // At least one gradient is required here. As this comes last, a call with another fault is still
  // reported for that one.
  if (!gx && !gy) return RESULT_BAD_ARGUMENTS;  // deliberately not reported
  return call(self, zdrFilterCannyu8, src, width, height, srcStride, lowByte(kernelSize), threshold1, threshold2,
              lowByte(cannyByte), dst, dstStride, gx, gy, gradStride, status);
}

Result zindaradsp_zdrEdgeWeightings16Q(s16* image, u32 imageLen, u32 width, u32 height, u32 imageStride, u32 option1,
                                       u32 option2, u32 option3, u32 option4, u32 option5) {
  ZDR_SITE(self, kLogC);
  ZDR_REQUIRE(self, image);
  // The image is the sole array and is passed as writable. Its length has to match the geometry
  // exactly.
  ZDR_REQUIRE(self, Plane(image, imageLen, width, height, imageStride).fitsExactly());
  return call(self, zdrEdgeWeightings16, image, width, height, imageStride, option1, option2, option3, option4,
              option5);
}
