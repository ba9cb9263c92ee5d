/*
 * Compares the buffers of image filters with their kernel sizes and image geometry, then hands
 * them to the vision library. The library is not told how long the image buffers are, so each
 * entry point does its tests first and makes the platform call last. Filters with a common
 * signature run through a shared body that ZDR_DEFINE binds to a platform function; the others are
 * written out in full. Apart from the valid convolution at the end, the images must also pass
 * holdsImage, which refuses empty planes.
 */
#include "zindaradsp/convolution.h"

#include "platform/vision/convolution.h"
#include "wrappers/frame.h"

using namespace zdr;

namespace {

// The plane test, and the plane is not empty. A width of 0 passes as long as it comes with a stride.
template <class T>
bool holdsImage(const T* data, u32 count, u32 width, u32 height, u32 stride) {
  // The element type is deduced from the pointer, so the same test serves u8, s16 and f32 images.
  const Plane plane(data, count, width, height, stride);
  return plane.size() != 0 && plane.fits();
}

// `length` comes from the ZDR_DEFINE line and not from the caller. The kernel must match it
// exactly, since the platform function has a fixed kernel size and is given neither number.
Result separable(Site self, vision::SeparableCorrelation* function, u32 length, const s16* kernel, u32 kernelLen,
                 const s16* src, u32 srcLen, u32 width, u32 height, u32 srcStride, s16* tmp, u32 tmpLen, s16* dst,
                 u32 dstLen, u32 dstStride) {
  ZDR_REQUIRE(self, kernel && src && tmp && dst);
  ZDR_REQUIRE(self, kernelLen == length);
  ZDR_REQUIRE(self, holdsImage(src, srcLen, width, height, srcStride));
  ZDR_REQUIRE(self, holdsImage(dst, dstLen, width, height, dstStride));
  // tmp has no stride of its own and is measured by the source plane. A longer one passes here,
  // while zindaradsp_zdrFilterCorrSepNxNs16Q wants the exact size: if the source plane's size is
  // 307200, a tmpLen of 307201 is accepted here and refused there.
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).size() <= tmpLen);
  return call(self, function, kernel, src, width, height, srcStride, tmp, dst, dstStride);
}

// Dst follows from the platform function, so one body serves both result types and measures dst in
// the right elements.
template <class Dst>
Result correlation(Site self, vision::CorrelationNxN<Dst>* function, const u8* kernel, u32 kernelLen, u32 N,
                   s8 signedByte, const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride, Dst* dst, u32 dstLen,
                   u32 dstStride, s32* status) {
  ZDR_REQUIRE(self, kernel && src && dst);
  // The cast makes the product a Size. In u32 an N of 65536 would wrap to 0 and match an empty
  // kernel.
  ZDR_REQUIRE(self, Size(N) * N == kernelLen);
  ZDR_REQUIRE(self, holdsImage(src, srcLen, width, height, srcStride));
  ZDR_REQUIRE(self, holdsImage(dst, dstLen, width, height, dstStride));
  return call(self, function, kernel, N, signedByte, src, width, height, srcStride, dst, dstStride, status);
}

// The kernel may be rectangular, so M and N are both passed on and their product must equal the
// count: 3 by 5 needs exactly 15 elements.
template <class Dst>
Result convolution(Site self, vision::ConvolutionMxN<Dst>* function, const s16* kernel, u32 kernelLen, u32 M, u32 N,
                   s8 signedByte, const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride, Dst* dst, u32 dstLen,
                   u32 dstStride, u32 extraByte1, u8 extraByte2, s32* status) {
  ZDR_REQUIRE(self, kernel && src && dst);
  ZDR_REQUIRE(self, Size(M) * N == kernelLen);
  ZDR_REQUIRE(self, holdsImage(src, srcLen, width, height, srcStride));
  ZDR_REQUIRE(self, holdsImage(dst, dstLen, width, height, dstStride));
  // extraByte1 arrives as a u32 and is narrowed for the platform; extraByte2 is a u8 already.
  return call(self, function, kernel, M, N, signedByte, src, width, height, srcStride, dst, dstStride,
              lowByte(extraByte1), extraByte2, status);
}

}  // namespace

// Callers send the kernel's size twice. Its count is the one that cannot overrun it.
Result zindaradsp_zdrFilterCorrSepNxNs16Q(const s16* kernel, u32 kernelLen, u32 /*knlSize*/, const s16* src, u32 srcLen,
                                          u32 width, u32 height, u32 srcStride, s16* tmp, u32 tmpLen, s16* dst,
                                          u32 dstLen, u32 dstStride) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, kernel && src && tmp && dst);
  ZDR_REQUIRE(self, holdsImage(src, srcLen, width, height, srcStride));
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).size() == tmpLen);
  ZDR_REQUIRE(self, holdsImage(dst, dstLen, width, height, dstStride));
  // The element count doubles as the filter size, so a kernel of 7 elements is passed on with a
  // size of 7.
  return call(self, zdrFilterCorrSepNxNs16, kernel, kernelLen, src, width, height, srcStride, tmp, dst, dstStride);
}

// 12 and 16 are no slips: callers send the kernels of 11 and 15 with one element more.
ZDR_DEFINE(zindaradsp_zdrFilterCorrSep9x9s16Q, 12, kLogV2, separable, zdrFilterCorrSep9x9s16_v2, 9);
// The two 12s are unrelated: the first counts the caller's parameters, the last is `length`. A
// kernel of 11 elements is refused here.
ZDR_DEFINE(zindaradsp_zdrFilterCorrSep11x11s16Q, 12, kLogV2, separable, zdrFilterCorrSep11x11s16_v2, 12);
ZDR_DEFINE(zindaradsp_zdrFilterCorrSep13x13s16Q, 12, kLogV2, separable, zdrFilterCorrSep13x13s16_v2, 13);
ZDR_DEFINE(zindaradsp_zdrFilterCorrSep15x15s16Q, 12, kLogV2, separable, zdrFilterCorrSep15x15s16_v2, 16);
ZDR_DEFINE(zindaradsp_zdrFilterCorrSep17x17s16Q, 12, kLogV2, separable, zdrFilterCorrSep17x17s16_v2, 17);

ZDR_DEFINE(zindaradsp_zdrFilterCorrNxNu8Q, 13, kLogBare, correlation, zdrFilterCorrNxNu8);
ZDR_DEFINE(zindaradsp_zdrFilterCorrNxNu8s16Q, 13, kLogBare, correlation, zdrFilterCorrNxNu8s16);

ZDR_DEFINE(zindaradsp_zdrFilterConvolveMxNu8Q, 16, kLogBare, convolution, zdrFilterConvolveMxNu8);
ZDR_DEFINE(zindaradsp_zdrFilterConvolveMxNu8s16Q, 16, kLogBare, convolution, zdrFilterConvolveMxNu8s16);

Result zindaradsp_zdrFilterCorr3x3s8Q(const s8* kernel, u32 kernelLen, const u8* src, u32 srcLen, u32 width, u32 height,
                                      u32 srcStride, u8* dst, u32 dstLen, u32 dstStride) {
  ZDR_SITE(self, kLogV2);
  ZDR_REQUIRE(self, kernel && src && dst);
  ZDR_REQUIRE(self, kernelLen == 3 * 3);
  ZDR_REQUIRE(self, holdsImage(src, srcLen, width, height, srcStride));
  ZDR_REQUIRE(self, holdsImage(dst, dstLen, width, height, dstStride));
  return call(self, zdrFilterCorr3x3s8_v2, kernel, src, width, height, srcStride, dst, dstStride);
}

// Stands apart from `correlation` because its kernel is f32 and it has no signedByte to pass on.
Result zindaradsp_zdrFilterCorrNxNu8f32Q(const f32* kernel, u32 kernelLen, u32 N, const u8* src, u32 srcLen, u32 width,
                                         u32 height, u32 srcStride, f32* dst, u32 dstLen, u32 dstStride, s32* status) {
  ZDR_SITE(self, kLogBare);
  ZDR_REQUIRE(self, kernel && src && dst);
  ZDR_REQUIRE(self, Size(N) * N == kernelLen);
  ZDR_REQUIRE(self, holdsImage(src, srcLen, width, height, srcStride));
  ZDR_REQUIRE(self, holdsImage(dst, dstLen, width, height, dstStride));
  return call(self, zdrFilterCorrNxNu8f32, kernel, N, src, width, height, srcStride, dst, dstStride, status);
}

Result zindaradsp_zdrFilterCorrSepMxNu8Q(const u8* kernelX, u32 kernelXLen, u32 M, const u8* kernelY, u32 kernelYLen,
                                         u32 N, s8 signedByte, const u8* src, u32 srcLen, u32 width, u32 height,
                                         u32 srcStride, u8* dst, u32 dstLen, u32 dstStride, s32* status) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, kernelX && kernelY && src && dst);
  ZDR_REQUIRE(self, holdsImage(src, srcLen, width, height, srcStride));
  ZDR_REQUIRE(self, holdsImage(dst, dstLen, width, height, dstStride));
  // M is passed on in place of kernelXLen, so it may be smaller but not larger: with 8 elements
  // sent, an M of 5 uses five of them and an M of 9 is refused.
  ZDR_REQUIRE(self, M != 0 && M <= kernelXLen);
  ZDR_REQUIRE(self, N != 0 && N <= kernelYLen);
  return call(self, zdrFilterCorrSepMxNu8, kernelX, M, kernelY, N, signedByte, src, width, height, srcStride, dst,
              dstStride, status);
}

Result zindaradsp_zdrFilterConvSepMxNs16Q(const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride,
                                          const s16* kernelX, u32 kernelXLen, u32 kernelXWord, u32 kernelXByte,
                                          const s16* kernelY, u32 kernelYLen, u32 kernelYWord, u32 kernelYByte,
                                          s16* dst, u32 dstLen, u32 dstStride, u32 extraByte1, u8 extraWord,
                                          u32 extraByte2, s32* status) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, src && kernelX && kernelY && dst);
  ZDR_REQUIRE(self, holdsImage(src, srcLen, width, height, srcStride));
  ZDR_REQUIRE(self, holdsImage(dst, dstLen, width, height, dstStride));
  // The platform is given kernelXWord and not kernelXLen, so this keeps the stated count within
  // the elements that were sent.
  ZDR_REQUIRE(self, kernelXWord <= kernelXLen);
  ZDR_REQUIRE(self, kernelYWord <= kernelYLen);
  return call(self, zdrFilterConvSepMxNs16, src, width, height, srcStride, kernelX, kernelXWord, lowByte(kernelXByte),
              kernelY, kernelYWord, lowByte(kernelYByte), dst, dstStride, lowByte(extraByte1), extraWord,
              lowByte(extraByte2), status);
}

// Only the vision library knows the extent of the result.
Result zindaradsp_zdrConvValids16Q(const s16* src1, u32 src1Len, u32 width1, u32 height1, u32 src1Stride,
                                   const s16* src2, u32 src2Len, u32 width2, u32 height2, u32 src2Stride, s32* dst,
                                   u32 /*dstLen*/, u32 dstWord) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, src1 && src2 && dst);
  // The sources are held to fits alone, without the test for an empty plane that holdsImage adds.
  ZDR_REQUIRE(self, Plane(src1, src1Len, width1, height1, src1Stride).fits());
  ZDR_REQUIRE(self, Plane(src2, src2Len, width2, height2, src2Stride).fits());
  return call(self, zdrConvValids16, src1, width1, height1, src1Stride, src2, width2, height2, src2Stride, dst,
              dstWord);
}
