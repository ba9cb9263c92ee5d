/*
 * Wrappers for element-wise arithmetic on two images, or on one image and some scalars. They
 * follow one path: set the status, describe the images as planes, test the form and then the size
 * of these, and call the vision function without the array lengths. The templates differ in which
 * extra values sit between the images. Adding weighted images stands apart, since it can also work
 * in place and then copies the result.
 */
#include "zindaradsp/arithmetic.h"

#include "platform/vision/arithmetic.h"
#include "wrappers/frame.h"

using namespace zdr;

namespace {

// Three images of one shape.
template <class Src1, class Src2, class Dst>
class Operands {
 public:
  // Width and height are given once and hold for all three images, while each keeps its own length
  // and stride. The element types may differ, as in adding u8 to u16.
  ZDR_INLINE Operands(const Src1* src1, u32 src1Len, u32 width, u32 height, u32 src1Stride, const Src2* src2,
                      u32 src2Len, u32 src2Stride, const Dst* dst, u32 dstLen, u32 dstStride)
      : src1_(src1, src1Len, width, height, src1Stride),
        src2_(src2, src2Len, width, height, src2Stride),
        dst_(dst, dstLen, width, height, dstStride) {}

  // Asked before `fitSigned` throughout, and `withByte` joins its range test to this one.
  ZDR_INLINE bool areWellFormed() const { return allWellFormed(src1_, src2_, dst_); }
  ZDR_INLINE bool fitSigned() const { return allFitSigned(src1_, src2_, dst_); }

 private:
  Plane<Src1> src1_;
  Plane<Src2> src2_;
  Plane<Dst> dst_;
};

// `Status` is a pack so that methods with and without a status can share this. The fold sets the
// status before any test, so a refused call has set it as well; with an empty pack it does
// nothing.
template <class Function, class Src1, class Src2, class Dst, class... Status>
Result plain(Site self, Function* function, const Src1* src1, u32 src1Len, u32 width, u32 height, u32 src1Stride,
             const Src2* src2, u32 src2Len, u32 src2Stride, Dst* dst, u32 dstLen, u32 dstStride, Status... status) {
  (presetStatus(status), ...);
  const Operands images(src1, src1Len, width, height, src1Stride, src2, src2Len, src2Stride, dst, dstLen, dstStride);
  ZDR_CHECK(self, images.areWellFormed());
  ZDR_CHECK(self, images.fitSigned());
  // From here on the lengths are gone, so whatever depends on them has to be tested above.
  return call(self, function, src1, width, height, src1Stride, src2, src2Stride, dst, dstStride, status...);
}

// The largest `unsignedByte` that is accepted.
constexpr u32 kZeroOrOne = 1;
// Being the largest u32, it makes the comparison in `withByte` true for each argument, which turns
// the test off.
constexpr u32 kAnyValue = UINT32_MAX;

template <class Function, class Src1, class Src2, class Dst>
Result withByte(Site self, Function* function, u32 largest, const Src1* src1, u32 src1Len, u32 width, u32 height,
                u32 src1Stride, const Src2* src2, u32 src2Len, u32 src2Stride, u32 unsignedByte, Dst* dst, u32 dstLen,
                u32 dstStride, s32* status) {
  // Comes before the tests, so that the status is set even when the call is refused.
  presetStatus(status);
  const Operands images(src1, src1Len, width, height, src1Stride, src2, src2Len, src2Stride, dst, dstLen, dstStride);
  // With `kZeroOrOne`, 0 and 1 pass and 2 is refused. `largest` is set by the definitions below,
  // not by the caller.
  ZDR_CHECK(self, images.areWellFormed() && unsignedByte <= largest);
  ZDR_CHECK(self, images.fitSigned());
  return call(self, function, src1, width, height, src1Stride, src2, src2Stride, lowByte(unsignedByte), dst, dstStride,
              status);
}

// Both sources have the same element type here. Neither byte is tested for its range, so the tests
// concern the images alone.
template <class Function, class Src, class Dst>
Result withTwoBytes(Site self, Function* function, const Src* src1, u32 src1Len, u32 width, u32 height, u32 src1Stride,
                    const Src* src2, u32 src2Len, u32 src2Stride, s8 signedByte, u32 unsignedByte, Dst* dst, u32 dstLen,
                    u32 dstStride, s32* status) {
  presetStatus(status);
  const Operands images(src1, src1Len, width, height, src1Stride, src2, src2Len, src2Stride, dst, dstLen, dstStride);
  ZDR_CHECK(self, images.areWellFormed());
  ZDR_CHECK(self, images.fitSigned());
  return call(self, function, src1, width, height, src1Stride, src2, src2Stride, signedByte, lowByte(unsignedByte), dst,
              dstStride, status);
}

// The constants come last here, already narrowed, because their number varies.
template <class Function, class T, class... Scalar>
Result withScalars(Site self, Function* function, const T* src, u32 srcLen, u32 width, u32 height, u32 srcStride,
                   T* dst, u32 dstLen, u32 dstStride, s32* status, Scalar... scalars) {
  presetStatus(status);
  const Plane source(src, srcLen, width, height, srcStride);
  const Plane destination(dst, dstLen, width, height, dstStride);
  ZDR_CHECK(self, allWellFormed(source, destination));
  ZDR_CHECK(self, allFitSigned(source, destination));
  // The scalars go back to their place between the source's stride and the destination, in the
  // order in which they were given.
  return call(self, function, src, width, height, srcStride, scalars..., dst, dstStride, status);
}

}  // namespace

// A count of 11 means no status; the methods with 12 end with one. The number must match the
// parameters of `plain` after `function`, or the wrapper's signature changes.
ZDR_DEFINE(zindaradsp_zdrAddu8u16Q, 11, kLogC, plain, zdrAddu8u16);
ZDR_DEFINE(zindaradsp_zdrAdds16Q, 11, kLogC, plain, zdrAdds16);
ZDR_DEFINE(zindaradsp_zdrAddf32Q, 11, kLogC, plain, zdrAddf32);
ZDR_DEFINE(zindaradsp_zdrElementMultiplyu8u16Q, 11, kLogBare, plain, zdrElementMultiplyu8u16);
ZDR_DEFINE(zindaradsp_zdrElementMultiplyf32Q, 11, kLogBare, plain, zdrElementMultiplyf32);
ZDR_DEFINE(zindaradsp_zdrSubtractu8s16Q, 12, kLogC, plain, zdrSubtractu8s16);
ZDR_DEFINE(zindaradsp_zdrMagnitudes16Q, 12, kLogQ, plain, zdrMagnitudes16);
ZDR_DEFINE(zindaradsp_zdrPhases16Q, 12, kLogQ, plain, zdrPhases16);

// The additions accept 0 or 1 for the byte, and the subtractions any value. The limit is not among
// the 13 parameters.
ZDR_DEFINE(zindaradsp_zdrAddu8Q, 13, kLogC, withByte, zdrAddu8, kZeroOrOne);
ZDR_DEFINE(zindaradsp_zdrAdds16_v2Q, 13, kLogC, withByte, zdrAdds16_v2, kZeroOrOne);
ZDR_DEFINE(zindaradsp_zdrAddu16u8u16Q, 13, kLogC, withByte, zdrAddu16u8u16, kZeroOrOne);
ZDR_DEFINE(zindaradsp_zdrSubtractu8Q, 13, kLogC, withByte, zdrSubtractu8, kAnyValue);
ZDR_DEFINE(zindaradsp_zdrSubtracts16Q, 13, kLogC, withByte, zdrSubtracts16, kAnyValue);

ZDR_DEFINE(zindaradsp_zdrElementMultiplys16Q, 14, kLogC, withTwoBytes, zdrElementMultiplys16);
ZDR_DEFINE(zindaradsp_zdrElementMultiplyu8s16Q, 14, kLogC, withTwoBytes, zdrElementMultiplyu8s16);
ZDR_DEFINE(zindaradsp_zdrElementMultiplyu8Q, 14, kLogC, withTwoBytes, zdrElementMultiplyu8);

// Written out because its parameter is an s16, already narrow, and so needs neither a limit nor
// `lowByte`.
Result zindaradsp_zdrAddSquaredu8u16Q(const u8* src1, u32 src1Len, u32 width, u32 height, u32 src1Stride,
                                      const u16* src2, u32 src2Len, u32 src2Stride, s16 addSqParam, u16* dst,
                                      u32 dstLen, u32 dstStride, s32* status) {
  ZDR_SITE(self, kLogC);
  presetStatus(status);
  const Operands images(src1, src1Len, width, height, src1Stride, src2, src2Len, src2Stride, dst, dstLen, dstStride);
  ZDR_CHECK(self, images.areWellFormed());
  ZDR_CHECK(self, images.fitSigned());
  return call(self, zdrAddSquaredu8u16, src1, width, height, src1Stride, src2, src2Stride, addSqParam, dst, dstStride,
              status);
}

// `src1` is not const because the call may write its result there. In place, the strides must
// agree, and 0 stands for the width: with a width of 640, strides of 0 and 640 match, but 0 and
// 704 do not.
Result zindaradsp_zdrAddWeightedu8Q(u8* src1, u32 src1Len, u32 width, u32 height, u32 src1Stride, const u8* src2,
                                    u32 src2Len, u32 src2Stride, u32 weight1, u32 weight2, u8* dst, u32 dstLen,
                                    u32 dstStride, u32 inPlace, s32* status) {
  ZDR_SITE(outOfPlaceSite, kLogQ);
  ZDR_SITE(inPlaceSite, kLogQ);
  presetStatus(status);
  // Any value other than `kInPlace` means out of place; none is refused.
  const bool isInPlace = inPlace == kInPlace;
  // The mode is settled before the first test, so that the tests and the call use the same site.
  const Site self = isInPlace ? inPlaceSite : outOfPlaceSite;
  const Operands images(src1, src1Len, width, height, src1Stride, src2, src2Len, src2Stride, dst, dstLen, dstStride);
  ZDR_CHECK(self, images.areWellFormed());
  ZDR_CHECK(self, images.fitSigned());
  // The copy is flat, so rows at another distance would arrive sheared.
  ZDR_CHECK(self, !isInPlace || (src1Stride ? src1Stride : width) == (dstStride ? dstStride : width));
  // In place, the result goes over the first source and uses that image's stride, and `dst` is not
  // written by this call.
  call(self, zdrAddWeightedu8, src1, width, height, src1Stride, src2, src2Stride, weight1, weight2,
       isInPlace ? src1 : dst, isInPlace ? src1Stride : dstStride, status);
  // Has to follow the call: `src1` holds the result only now. Afterwards the caller finds it in
  // `dst` too, whichever mode was chosen.
  if (isInPlace) copyArray(dst, dstLen, src1, src1Len);
  return RESULT_OK;
}

Result zindaradsp_zdrAddScalars16Q(const s16* src, u32 srcLen, u32 width, u32 height, u32 srcStride, u32 scalar,
                                   s16* dst, u32 dstLen, u32 dstStride, s32* status) {
  ZDR_SITE(self, kLogBare);
  // The cast keeps the low 16 bits, so 0x1FFFF becomes -1. No range is tested, and the upper half
  // is dropped.
  return withScalars(self, zdrAddScalars16, src, srcLen, width, height, srcStride, dst, dstLen, dstStride, status,
                     static_cast<s16>(scalar));
}

Result zindaradsp_zdrAddScalarf32Q(const f32* src, u32 srcLen, u32 width, u32 height, u32 srcStride, u32 scalar,
                                   f32* dst, u32 dstLen, u32 dstStride, s32* status) {
  ZDR_SITE(self, kLogBare);
  // The scalar stays the u32 that it came as. A cast to f32 would convert its value instead of
  // keeping its bits.
  return withScalars(self, zdrAddScalarf32, src, srcLen, width, height, srcStride, dst, dstLen, dstStride, status,
                     scalar);
}

Result zindaradsp_zdrMultiplyScalars16Q(const s16* src, u32 srcLen, u32 width, u32 height, u32 srcStride, s8 scalar,
                                        s8 signedByte, s16* dst, u32 dstLen, u32 dstStride, s32* status) {
  ZDR_SITE(self, kLogBare);
  // The only method here with two scalars. Their order is the one in which the vision function
  // receives them.
  return withScalars(self, zdrMultiplyScalars16, src, srcLen, width, height, srcStride, dst, dstLen, dstStride, status,
                     scalar, signedByte);
}

Result zindaradsp_zdrMultiplyScalarf32Q(const f32* src, u32 srcLen, u32 width, u32 height, u32 srcStride, u32 scalar,
                                        f32* dst, u32 dstLen, u32 dstStride, s32* status) {
  ZDR_SITE(self, kLogBare);
  return withScalars(self, zdrMultiplyScalarf32, src, srcLen, width, height, srcStride, dst, dstLen, dstStride, status,
                     scalar);
}
