/*
 * Forwards dot products and cross products to the vision library after matching the vector
 * lengths. Four templates hold the tests of the 8-bit families, and the definitions bind each to a
 * library function and, where the length is fixed, to that length. The functions written out below
 * them have rules that do not fit a template. The library is not given the lengths of fixed-size
 * vectors, so a wrong one has to be stopped here.
 */
#include "zindaradsp/products.h"

#include "platform/vision/products.h"
#include "wrappers/frame.h"

using namespace zdr;

namespace {

// The caller states the length three times, and the three must agree. An `n` of 0 does not excuse
// null vectors, and `result` is passed on untested.
template <class T>
Result counted(Site self, vision::DotCounted<T>* function, const T* a, u32 aLen, const T* b, u32 bLen, u32 n,
               s32* result) {
  ZDR_REQUIRE(self, a && b);
  ZDR_REQUIRE(self, aLen == n);
  ZDR_REQUIRE(self, bLen == n);
  return call(self, function, a, b, n, result);
}

// `length` comes from the definition, not the caller, and stops at the tests: the library function
// has its size built in.
template <class T>
Result oneToOne(Site self, vision::DotOne<T>* function, u32 length, const T* a, u32 aLen, const T* b, u32 bLen,
                s32* result) {
  ZDR_REQUIRE(self, a && b);
  ZDR_REQUIRE(self, aLen == length);
  ZDR_REQUIRE(self, bLen == length);
  return call(self, function, a, b, result);
}

// One vector against four others of the same length. Their four results go to one array, so
// `dstLen` is 4 whatever `length` is.
template <class T>
Result oneToFour(Site self, vision::DotFour<T>* function, u32 length, const T* a, u32 aLen, const T* b0, u32 b0Len,
                 const T* b1, u32 b1Len, const T* b2, u32 b2Len, const T* b3, u32 b3Len, u32* dst, u32 dstLen) {
  ZDR_REQUIRE(self, a && b0 && b1 && b2 && b3 && dst);
  ZDR_REQUIRE(self, aLen == length);
  ZDR_REQUIRE(self, b0Len == length);
  ZDR_REQUIRE(self, b1Len == length);
  ZDR_REQUIRE(self, b2Len == length);
  ZDR_REQUIRE(self, b3Len == length);
  ZDR_REQUIRE(self, dstLen == 4);
  return call(self, function, a, b0, b1, b2, b3, dst);
}

// Adds to the tests of `oneToFour` a four-element input `q`, and passes `s` by value straight
// after `a`. Mind that order: the caller's lengths are dropped, the remaining arguments keep their
// sequence.
template <class T>
Result normalised(Site self, vision::DotNormalised<T>* function, u32 length, const T* a, u32 aLen, u32 s, const T* b0,
                  u32 b0Len, const T* b1, u32 b1Len, const T* b2, u32 b2Len, const T* b3, u32 b3Len, const u32* q,
                  u32 qLen, u32* dst, u32 dstLen) {
  ZDR_REQUIRE(self, a && b0 && b1 && b2 && b3 && q && dst);
  ZDR_REQUIRE(self, aLen == length);
  ZDR_REQUIRE(self, b0Len == length);
  ZDR_REQUIRE(self, b1Len == length);
  ZDR_REQUIRE(self, b2Len == length);
  ZDR_REQUIRE(self, b3Len == length);
  // `q` and `dst` hold four elements for vectors of 36, 64 and 128 alike.
  ZDR_REQUIRE(self, qLen == 4);
  ZDR_REQUIRE(self, dstLen == 4);
  return call(self, function, a, s, b0, b1, b2, b3, q, dst);
}

}  // namespace

// `counted` needs no bound length, as `n` is among the caller's 6 parameters.
ZDR_DEFINE(zindaradsp_zdrDotProducts8Q, 6, kLogQ, counted, zdrDotProducts8);
ZDR_DEFINE(zindaradsp_zdrDotProductu8Q, 6, kLogQ, counted, zdrDotProductu8);

// The last argument is bound to `length` and is not part of the 5, which counts the caller's
// parameters from `a` to `result`.
ZDR_DEFINE(zindaradsp_zdrDotProduct36x1s8Q, 5, kLogQ, oneToOne, zdrDotProduct36x1s8, 36);
ZDR_DEFINE(zindaradsp_zdrDotProduct36x1u8Q, 5, kLogQ, oneToOne, zdrDotProduct36x1u8, 36);
ZDR_DEFINE(zindaradsp_zdrDotProduct64x1s8Q, 5, kLogQ, oneToOne, zdrDotProduct64x1s8, 64);
ZDR_DEFINE(zindaradsp_zdrDotProduct64x1u8Q, 5, kLogQ, oneToOne, zdrDotProduct64x1u8, 64);
ZDR_DEFINE(zindaradsp_zdrDotProduct128x1s8Q, 5, kLogQ, oneToOne, zdrDotProduct128x1s8, 128);
ZDR_DEFINE(zindaradsp_zdrDotProduct128x1u8Q, 5, kLogQ, oneToOne, zdrDotProduct128x1u8, 128);

// 12 parameters: five vectors and `dst`, with a length each.
ZDR_DEFINE(zindaradsp_zdrDotProduct36x4s8Q, 12, kLogQ, oneToFour, zdrDotProduct36x4s8, 36);
ZDR_DEFINE(zindaradsp_zdrDotProduct36x4u8Q, 12, kLogQ, oneToFour, zdrDotProduct36x4u8, 36);
ZDR_DEFINE(zindaradsp_zdrDotProduct64x4s8Q, 12, kLogQ, oneToFour, zdrDotProduct64x4s8, 64);
ZDR_DEFINE(zindaradsp_zdrDotProduct64x4u8Q, 12, kLogQ, oneToFour, zdrDotProduct64x4u8, 64);
ZDR_DEFINE(zindaradsp_zdrDotProduct128x4s8Q, 12, kLogQ, oneToFour, zdrDotProduct128x4s8, 128);
ZDR_DEFINE(zindaradsp_zdrDotProduct128x4u8Q, 12, kLogQ, oneToFour, zdrDotProduct128x4u8, 128);

// 15 parameters: the 12 of the plain form, then `s`, `q` and `qLen`.
ZDR_DEFINE(zindaradsp_zdrDotProductNorm36x4s8Q, 15, kLogQ, normalised, zdrDotProductNorm36x4s8, 36);
ZDR_DEFINE(zindaradsp_zdrDotProductNorm36x4u8Q, 15, kLogQ, normalised, zdrDotProductNorm36x4u8, 36);
ZDR_DEFINE(zindaradsp_zdrDotProductNorm64x4s8Q, 15, kLogQ, normalised, zdrDotProductNorm64x4s8, 64);
ZDR_DEFINE(zindaradsp_zdrDotProductNorm64x4u8Q, 15, kLogQ, normalised, zdrDotProductNorm64x4u8, 64);
ZDR_DEFINE(zindaradsp_zdrDotProductNorm128x4s8Q, 15, kLogQ, normalised, zdrDotProductNorm128x4s8, 128);
ZDR_DEFINE(zindaradsp_zdrDotProductNorm128x4u8Q, 15, kLogQ, normalised, zdrDotProductNorm128x4u8, 128);

// Unlike its 8-bit kin, this one accepts vectors that are longer than `n`.
Result zindaradsp_zdrDotProductf32Q(const f32* a, u32 aLen, const f32* b, u32 bLen, u32 n, s32* result) {
  ZDR_SITE(self, kLogQ);
  // With nothing to multiply, null vectors are accepted.
  ZDR_REQUIRE(self, n == 0 || (a && b));
  // An `n` of 100 passes with arrays of 128, and the library is told 100.
  ZDR_REQUIRE(self, n <= aLen);
  ZDR_REQUIRE(self, n <= bLen);
  return call(self, zdrDotProductf32, a, b, n, result);
}

Result zindaradsp_zdrDotProduct8x8u8Q(const u8* patch, u32 patchLen, const u8* image, u32 imageLen, u16 width,
                                      u16 height, u32 u, u32 v, u32 resultCount, u32* dst, u32 dstLen) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, patch && image && dst);
  ZDR_REQUIRE(self, patchLen == 8 * 8);
  // The image must be gapless and exactly this long: 640 x 480 means 307200. Without the cast the
  // two u16 sides would be multiplied as int, which 65535 x 65535 overflows.
  ZDR_REQUIRE(self, Size(width) * height == imageLen);
  // The caller chooses the number of results, and the library is told it.
  ZDR_REQUIRE(self, dstLen == resultCount);
  return call(self, zdrDotProduct8x8u8, patch, image, width, height, u, v, resultCount, dst);
}

// 11 x 12 is the grid of results; the patch is 8 x 8 here too.
Result zindaradsp_zdrDotProduct11x12u8Q(const u8* patch, u32 patchLen, const u8* image, u32 imageLen, u16 width,
                                        u16 height, u32 u, u32 v, u32* dst, u32 dstLen) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, patch && image && dst);
  ZDR_REQUIRE(self, patchLen == 8 * 8);
  ZDR_REQUIRE(self, Size(width) * height == imageLen);
  // 132 results exactly. The grid is fixed, so no count is passed on.
  ZDR_REQUIRE(self, dstLen == 11 * 12);
  return call(self, zdrDotProduct11x12u8, patch, image, width, height, u, v, dst);
}

// Unlike in the dot products above, `result` must not be null.
Result zindaradsp_zdrCrossProduct3x1f32Q(const f32* a, u32 aLen, const f32* b, u32 bLen, f32* dst, u32 dstLen, u32 n,
                                         s32* result) {
  ZDR_SITE(self, kLogC);
  ZDR_REQUIRE(self, a && b && dst && result);
  // Three elements for each of `n`: 5 needs 15. The other two arrays are then compared with
  // `aLen`, which ties them to `n` as well.
  ZDR_REQUIRE(self, Size(n) * 3 == aLen);
  ZDR_REQUIRE(self, bLen == aLen);
  ZDR_REQUIRE(self, dstLen == aLen);
  return call(self, zdrCrossProduct3x1f32, a, b, dst, n, result);
}
