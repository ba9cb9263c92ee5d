/*
 * Wrappers for affine transforms of images, for a rotated patch copy and for a Jacobian over image
 * planes. Each tests its pointers, its planes and the lengths of its small arrays, and then calls
 * the vision function, which gets no array lengths. The clipped transforms of one channel share a
 * template; the others are written out because their shapes or rules differ.
 */
#include "zindaradsp/affine.h"

#include "platform/vision/affine.h"
#include "wrappers/frame.h"

using namespace zdr;

namespace {

// Serves three versions that differ in what follows the row pairs: nothing, two more parameters or
// four. They go on in the same order, each through `byteOrStatus`.
template <class Function, class... Tail>
Result clipped(Site self, Function* function, const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride,
               const u32* affineMatrix, u32 affineMatrixLen, u8* dst, u32 dstLen, u32 dstWidth, u32 dstHeight,
               u32 dstStride, u32* rowPairs, u32 rowPairsLen, Tail... tail) {
  ZDR_REQUIRE(self, src && affineMatrix && dst);
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).fits());
  ZDR_REQUIRE(self, affineMatrixLen == 6);
  ZDR_REQUIRE(self, Plane(dst, dstLen, dstWidth, dstHeight, dstStride).fits());
  // Row pairs are optional. Without them the length must be 0; with them it must be exactly two
  // entries for each destination row, so 960 for a height of 480.
  ZDR_REQUIRE(self, rowPairs ? Size(dstHeight) * 2 == rowPairsLen : rowPairsLen == 0);
  return call(self, function, src, width, height, srcStride, affineMatrix, dst, dstWidth, dstHeight, dstStride,
              rowPairs, byteOrStatus(tail)...);
}

}  // namespace

Result zindaradsp_zdrTransformAffine8x8u8Q(const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride,
                                           const u32* point, u32 pointLen, const u32* matrix2x2, u32 matrix2x2Len,
                                           u8* dst, u32 dstLen, u32 dstStride, s32* status) {
  ZDR_SITE(self, kLogV2);
  // The patch is 8 by 8 whatever the source measures, so the caller gives a stride but no size.
  const Plane patch(dst, dstLen, 8, 8, dstStride);
  // `status` is required here, unlike in the transform below, which hands it on without testing
  // it.
  ZDR_REQUIRE(self, src && point && matrix2x2 && dst && status);
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).fits());
  // A stride of 0 takes the signed test instead of the plain one, so the two cases are not
  // interchangeable.
  ZDR_REQUIRE(self, dstStride == 0 ? patch.fitsSigned() : patch.fits());
  ZDR_REQUIRE(self, pointLen == 2);
  ZDR_REQUIRE(self, matrix2x2Len == 4);
  return call(self, zdrTransformAffine8x8u8_v2, src, width, height, srcStride, point, matrix2x2, dst, dstStride,
              status);
}

Result zindaradsp_zdrTransformAffineu8Q(const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride,
                                        const u32* point, u32 pointLen, const u32* matrix2x2, u32 matrix2x2Len, u8* dst,
                                        u32 dstLen, u32 dstWidth, u32 dstHeight, u32 dstStride, s32* status) {
  ZDR_SITE(self, kLogV2);
  // `status` is left out of this test, so a null one reaches the vision function.
  ZDR_REQUIRE(self, src && point && matrix2x2 && dst);
  ZDR_REQUIRE(self, pointLen == 2);
  ZDR_REQUIRE(self, matrix2x2Len == 4);
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).fits());
  ZDR_REQUIRE(self, Plane(dst, dstLen, dstWidth, dstHeight, dstStride).fits());
  return call(self, zdrTransformAffineu8_v2, src, width, height, srcStride, point, matrix2x2, dst, dstWidth, dstHeight,
              dstStride, status);
}

Result zindaradsp_zdrCopyRotated17x17u8Q(const u8* patch25, u32 patch25Len, u8* patch17, u32 patch17Len,
                                         u32 orientation) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, patch25 && patch17);
  // Both patches are packed squares without a stride, so their lengths are fixed: 625 and 289. A
  // longer array is refused too. The orientation is passed on as it comes.
  ZDR_REQUIRE(self, patch25Len == 25 * 25);
  ZDR_REQUIRE(self, patch17Len == 17 * 17);
  return call(self, zdrCopyRotated17x17u8, patch25, patch17, orientation);
}

// The counts 14, 16 and 18 include the tail, which is how one template serves all three.
ZDR_DEFINE(zindaradsp_zdrTransformAffineClippedu8Q, 14, kLogQ, clipped, zdrTransformAffineClippedu8);
ZDR_DEFINE(zindaradsp_zdrTransformAffineClippedu8_v2Q, 16, kLogC, clipped, zdrTransformAffineClippedu8_v2);
ZDR_DEFINE(zindaradsp_zdrTransformAffineClippedu8_v3Q, 18, kLogC, clipped, zdrTransformAffineClippedu8_v3);

// Unlike the transforms of one channel, this one lets the matrix and the row pairs be longer than it needs.
Result zindaradsp_zdr3ChannelTransformAffineClippedBCu8Q(const u8* src, u32 srcLen, u32 width, u32 height,
                                                         u32 srcStride, const u32* affineMatrix, u32 affineMatrixLen,
                                                         u8* dst, u32 dstLen, u32 dstWidth, u32 dstHeight,
                                                         u32 dstStride, u32* rowPairs, u32 rowPairsLen) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, src && affineMatrix && dst);
  // Rows hold three elements for each pixel, so a width of 640 needs 1920. The vision function
  // still gets the width in pixels.
  ZDR_REQUIRE(self, Plane(src, srcLen, Size(width) * 3, height, srcStride).fits());
  ZDR_REQUIRE(self, affineMatrixLen >= 6);
  ZDR_REQUIRE(self, Plane(dst, dstLen, Size(dstWidth) * 3, dstHeight, dstStride).fits());
  // For a height of 480, 961 entries pass here, while `clipped` takes 960 and nothing else. A null
  // pointer still needs a length of 0.
  ZDR_REQUIRE(self, rowPairs ? Size(dstHeight) * 2 <= rowPairsLen : rowPairsLen == 0);
  return call(self, zdr3ChannelTransformAffineClippedBCu8, src, width, height, srcStride, affineMatrix, dst, dstWidth,
              dstHeight, dstStride, rowPairs);
}

// The 16-bit planes are held to the same count as the images: `stride` is not halved for them.
Result zindaradsp_zdrJacobianSE2f32Q(const u8* image1, u32 image1Len, const u16* rowPairs, u32 rowPairsLen,
                                     const u8* image2, u32 image2Len, const u16* plane1, u32 plane1Len,
                                     const u16* plane2, u32 plane2Len, u32 width, u32 height, u32 stride, f32* result9,
                                     u32 result9Len, f32* result3, u32 result3Len, f32* result1, u32 result1Len,
                                     u32* outValue1) {
  ZDR_SITE(self, kLogQ);
  const Plane image(image1, image1Len, width, height, stride);
  // One count serves for four arrays. Only `image1` gets the full plane test; the second image and
  // both 16-bit planes must have at least as many elements as it needs.
  const Size elements = image.size();
  ZDR_REQUIRE(self, image1 && rowPairs && image2 && plane1 && plane2 && result9 && result3 && result1 && outValue1);
  ZDR_REQUIRE(self, image.fits());
  // A lower bound, so spare row pairs are accepted. The three result arrays below must match
  // exactly.
  ZDR_REQUIRE(self, Size(height) * 2 <= rowPairsLen);
  ZDR_REQUIRE(self, elements <= image2Len);
  ZDR_REQUIRE(self, elements <= plane1Len);
  ZDR_REQUIRE(self, elements <= plane2Len);
  ZDR_REQUIRE(self, result9Len == 9);
  ZDR_REQUIRE(self, result3Len == 3);
  ZDR_REQUIRE(self, result1Len == 1);
  return call(self, zdrJacobianSE2f32, image1, rowPairs, image2, plane1, plane2, width, height, stride, result9,
              result3, result1, outValue1);
}
