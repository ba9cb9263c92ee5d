/*
 * Checks a source image and its derivative arrays, then hands them to a vision function that gets
 * no array lengths, so these checks are what ties each length to the shape. Most entry points come
 * from ZDR_DEFINE lines that pair a public name with a vision function and send both through a
 * shared helper. Two f32 ones are written by hand because their conditions differ. Null tests come
 * first, then sizes, then the call.
 */
#include "zindaradsp/gradients.h"

#include "platform/vision/gradients.h"
#include "wrappers/frame.h"

using namespace zdr;

namespace {

// Src and Dst are deduced from the vision function and from the caller's arrays, so a public
// declaration that disagrees with its function does not compile. Both derivative planes have the
// shape of the source and share dxyStride.
template <class Src, class Dst>
Result planar(Site self, vision::PlanarGradient<Src, Dst>* function, const Src* src, u32 srcLen, u32 width, u32 height,
              u32 srcStride, Dst* dx, u32 dxLen, Dst* dy, u32 dyLen, u32 dxyStride) {
  ZDR_REQUIRE(self, src && dx && dy);
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).fits());
  ZDR_REQUIRE(self, Plane(dx, dxLen, width, height, dxyStride).fits());
  ZDR_REQUIRE(self, Plane(dy, dyLen, width, height, dxyStride).fits());
  return call(self, function, src, width, height, srcStride, dx, dy, dxyStride);
}

// Two derivatives for each pixel inside the border. A side below 2 is oversize, unless the other side is empty.
template <class T>
bool holdsPairs(const T* grad, u32 gradLen, u32 width, u32 height, u32 gradStride) {
  // For 640 x 480 pixels this asks for 478 rows of (640 - 2) * 2 = 1276 values.
  return Plane(grad, gradLen, (Size(width) - 2) * 2, Size(height) - 2, gradStride).fits();
}

Result interleaved(Site self, vision::ImageToImage<u8, s16>* function, const u8* src, u32 srcLen, u32 width, u32 height,
                   u32 srcStride, s16* grad, u32 gradLen, u32 gradStride) {
  ZDR_REQUIRE(self, src && grad);
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).fits());
  // The width test closes the exception in holdsPairs for columns: a width of 1 with a height of 2
  // would otherwise count as empty and pass.
  ZDR_REQUIRE(self, width >= 2 && holdsPairs(grad, gradLen, width, height, gradStride));
  return call(self, function, src, width, height, srcStride, grad, gradStride);
}

}  // namespace

// The 10 counts the public parameters, which are those of planar after self and function. It has
// to change with the declaration.
ZDR_DEFINE(zindaradsp_zdrImageGradientPlanars16Q, 10, kLogV2, planar, zdrImageGradientPlanars16_v2);
ZDR_DEFINE(zindaradsp_zdrImageGradientPlanarf32Q, 10, kLogQ, planar, zdrImageGradientPlanarf32_v2);
ZDR_DEFINE(zindaradsp_zdrImageGradientSobelPlanars8Q, 10, kLogV2, planar, zdrImageGradientSobelPlanars8_v2);
ZDR_DEFINE(zindaradsp_zdrImageGradientSobelPlanars16Q, 10, kLogV2, planar, zdrImageGradientSobelPlanars16_v2);
ZDR_DEFINE(zindaradsp_zdrImageGradientSobelPlanars16_v3Q, 10, kLogQ, planar, zdrImageGradientSobelPlanars16_v3);
ZDR_DEFINE(zindaradsp_zdrImageGradientSobelPlanarf32Q, 10, kLogV2, planar, zdrImageGradientSobelPlanarf32_v2);
ZDR_DEFINE(zindaradsp_zdrImageGradientSobelPlanarf32f32Q, 10, kLogV2, planar, zdrImageGradientSobelPlanarf32f32_v2);

// Here the count is 8, since one array with one length and stride replaces the separate dx and dy.
ZDR_DEFINE(zindaradsp_zdrImageGradientInterleaveds16Q, 8, kLogV2, interleaved, zdrImageGradientInterleaveds16_v2);
ZDR_DEFINE(zindaradsp_zdrImageGradientScharrInterleaveds16Q, 8, kLogQ, interleaved,
           zdrImageGradientScharrInterleaveds16);
ZDR_DEFINE(zindaradsp_zdrImageGradientSobelInterleaveds16Q, 8, kLogV2, interleaved,
           zdrImageGradientSobelInterleaveds16_v2);
ZDR_DEFINE(zindaradsp_zdrImageGradientSobelInterleaveds16_v3Q, 8, kLogQ, interleaved,
           zdrImageGradientSobelInterleaveds16_v3);

Result zindaradsp_zdrImageGradientSobelInterleavedf32Q(const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride,
                                                       f32* grad, u32 gradLen, u32 gradStride) {
  ZDR_SITE(self, kLogV2);
  ZDR_REQUIRE(self, src && grad);
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).fits());
  // Only holdsPairs limits the width here, so its exception for an empty side applies in both
  // directions.
  ZDR_REQUIRE(self, holdsPairs(grad, gradLen, width, height, gradStride));
  return call(self, zdrImageGradientSobelInterleavedf32_v2, src, width, height, srcStride, grad, gradStride);
}

// Alone among the gradients, this one takes neither a stride of 0 nor an image without inner rows.
Result zindaradsp_zdrImageGradientInterleavedf32Q(const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride,
                                                  f32* grad, u32 gradLen, u32 gradStride) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, src && grad);
  ZDR_REQUIRE(self, srcStride != 0 && height != 0 && Plane(src, srcLen, width, height, srcStride).fits());
  // With at least 3 rows there is an inner row, so the empty-side exception cannot hide a width
  // below 2. A width of exactly 2 leaves rows of no values.
  ZDR_REQUIRE(self, gradStride >= sizeof(f32) && height >= 3 && holdsPairs(grad, gradLen, width, height, gradStride));
  return call(self, zdrImageGradientInterleavedf32_v2, src, width, height, srcStride, grad, gradStride);
}
