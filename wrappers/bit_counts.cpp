/*
 * Checks the arguments of bit count and Hamming distance calls on 8-bit and 32-bit arrays, then
 * forwards them to the platform's vision functions through call, whose Result goes back to the
 * caller. The shared checkers in the anonymous namespace do the work, and ZDR_DEFINE ties an
 * exported name to a checker, a platform function and, for fixed-size variants, the required
 * length. Array lengths serve the checks alone and are not passed on.
 */
#include "zindaradsp/bit_counts.h"

#include "platform/vision/bit_counts.h"
#include "wrappers/frame.h"

using namespace zdr;

namespace {

template <class T>
Result counted(Site self, vision::BitCountCounted<T>* function, const T* src, u32 srcLen, u32 n, s32* result) {
  ZDR_REQUIRE(self, src && result);
  // The function is told n, not srcLen, so the two must agree; even a longer array is refused.
  ZDR_REQUIRE(self, srcLen == n);
  return call(self, function, src, n, result);
}

Result countOne(Site self, vision::BitCountOne* function, u32 length, const u8* src, u32 srcLen, s32* result) {
  ZDR_REQUIRE(self, src && result);
  // The function has its length built in and never receives it, so this is the one place where 32
  // or 64 is compared with the caller's array.
  ZDR_REQUIRE(self, srcLen == length);
  return call(self, function, src, result);
}

Result countFour(Site self, vision::BitCountFour* function, u32 length, const u8* a, u32 aLen, const u8* b, u32 bLen,
                 const u8* c, u32 cLen, const u8* d, u32 dLen, u32* dst, u32 dstLen) {
  ZDR_REQUIRE(self, a && b && c && d && dst);
  ZDR_REQUIRE(self, aLen == length);
  ZDR_REQUIRE(self, bLen == length);
  ZDR_REQUIRE(self, cLen == length);
  ZDR_REQUIRE(self, dLen == length);
  // One u32 for each of the four sources, and exactly four.
  ZDR_REQUIRE(self, dstLen == 4);
  return call(self, function, a, b, c, d, dst);
}

// Unlike the bit counts, the distances accept longer arrays.
Result hammingOne(Site self, vision::HammingOne* function, u32 length, const u8* a, u32 aLen, const u8* b, u32 bLen,
                  s32* result) {
  ZDR_REQUIRE(self, a && b);
  ZDR_REQUIRE(self, aLen >= length && bLen >= length);
  return call(self, function, a, b, result);
}

Result hammingFour(Site self, vision::HammingFour* function, u32 length, const u8* a, u32 aLen, const u8* b0, u32 b0Len,
                   const u8* b1, u32 b1Len, const u8* b2, u32 b2Len, const u8* b3, u32 b3Len, u32* dst, u32 dstLen) {
  ZDR_REQUIRE(self, a && b0 && b1 && b2 && b3 && dst);
  // One array, a, is compared with four others, so all five must hold the fixed length.
  ZDR_REQUIRE(self, aLen >= length && b0Len >= length && b1Len >= length && b2Len >= length && b3Len >= length);
  ZDR_REQUIRE(self, dstLen >= 4);
  return call(self, function, a, b0, b1, b2, b3, dst);
}

}  // namespace

// The number is the count of caller parameters, without the site, the function and a bound length:
// here src, srcLen, n and result make 4.
ZDR_DEFINE(zindaradsp_zdrBitCountu8Q, 4, kLogQ, counted, zdrBitCountu8);
ZDR_DEFINE(zindaradsp_zdrBitCountu32Q, 4, kLogQ, counted, zdrBitCountu32);
ZDR_DEFINE(zindaradsp_zdrBitCount32x1u8Q, 3, kLogQ, countOne, zdrBitCount32x1u8, 32);
ZDR_DEFINE(zindaradsp_zdrBitCount64x1u8Q, 3, kLogQ, countOne, zdrBitCount64x1u8, 64);
ZDR_DEFINE(zindaradsp_zdrBitCount32x4u8Q, 10, kLogQ, countFour, zdrBitCount32x4u8, 32);
ZDR_DEFINE(zindaradsp_zdrBitCount64x4u8Q, 10, kLogQ, countFour, zdrBitCount64x4u8, 64);

Result zindaradsp_zdrHammingDistanceu8Q(const u8* a, u32 aLen, const u8* b, u32 bLen, u32 n, s32* result) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, a && b);
  // Here n comes from the caller and is passed on, so the length is not bound as it is for the
  // fixed sizes below.
  ZDR_REQUIRE(self, aLen >= n && bLen >= n);
  return call(self, zdrHammingDistanceu8, a, b, n, result);
}

ZDR_DEFINE(zindaradsp_zdrHammingDistance32x1u8a4Q, 5, kLogQ, hammingOne, zdrHammingDistance32x1u8a4, 32);
ZDR_DEFINE(zindaradsp_zdrHammingDistance64x1u8a4Q, 5, kLogQ, hammingOne, zdrHammingDistance64x1u8a4, 64);
ZDR_DEFINE(zindaradsp_zdrHammingDistance32x1u8Q, 5, kLogQ, hammingOne, zdrHammingDistance32x1u8, 32);
ZDR_DEFINE(zindaradsp_zdrHammingDistance64x1u8Q, 5, kLogQ, hammingOne, zdrHammingDistance64x1u8, 64);
ZDR_DEFINE(zindaradsp_zdrHammingDistance32x4u8a4Q, 12, kLogQ, hammingFour, zdrHammingDistance32x4u8a4, 32);
ZDR_DEFINE(zindaradsp_zdrHammingDistance64x4u8a4Q, 12, kLogQ, hammingFour, zdrHammingDistance64x4u8a4, 64);
ZDR_DEFINE(zindaradsp_zdrHammingDistance64x4u8Q, 12, kLogQ, hammingFour, zdrHammingDistance64x4u8, 64);
