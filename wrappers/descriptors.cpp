/*
 * Checks the arrays for computing, averaging, comparing and normalizing descriptors of 36
 * elements, then calls the matching vision function. Three wrappers need nothing but their
 * arguments. The sampled mean and variance also copies the caller's index list, derives from that
 * copy how many descriptors src must hold, and passes the copy on.
 */
#include "zindaradsp/descriptors.h"

#include <algorithm>

#include "platform/vision/descriptors.h"
#include "wrappers/frame.h"
#include "wrappers/heap.h"

using namespace zdr;

namespace {

// The sample runs to `last`, but no further than 100 entries past `first`. Both are signed, so this is no Size.
constexpr std::int64_t sampleEnd(std::int64_t first, std::int64_t last) { return std::min(last, first + 100) + 1; }

// How many descriptors it takes to hold every one that is sampled. A negative index reads as 2^31 or more, and no
// array is long enough for that. `indices` is the library's own copy, which the vision function then reads.
Size descriptorsSampled(const s32* indices, u32 first, u32 end) {
  // Starting at 0 means that an empty range still asks for one descriptor.
  u32 highest = 0;
  for (u32 i = first; i < end; ++i) highest = std::max(highest, static_cast<u32>(indices[i]));
  // With indices 4, 0 and 7 this gives 8. In u32, index -1 would wrap to 0 here and match an empty
  // src.
  return Size(highest) + 1;
}

}  // namespace

Result zindaradsp_zdrDescriptor17x17u8To36s8Q(const u8* patch17, u32 patch17Len, s8* descriptor, u32 descriptorLen,
                                              u32* outValue1, s32* status) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, patch17 && descriptor && outValue1);
  ZDR_REQUIRE(self, patch17Len == 17 * 17);
  ZDR_REQUIRE(self, descriptorLen == 36);
  return call(self, zdrDescriptor17x17u8To36s8, patch17, descriptor, outValue1, status);
}

Result zindaradsp_zdrDescriptorSampledMeanAndVar36f32Q(const f32* src, u32 srcLen, s32 first, s32 last,
                                                       const s32* indices, u32 indicesLen, f32* mean, u32 meanLen,
                                                       f32* variance, u32 varianceLen, f32* aux, u32 auxLen,
                                                       s32* status) {
  ZDR_SITE(self, kLogQAllocating);
  ZDR_REQUIRE(self, src && indices && mean && variance && status);
  // The list counts from entry 0, not from first. With first 0 and last 35 it must have 36
  // entries, with first 5 and last 300 it must have 106. A negative end matches no length.
  ZDR_REQUIRE(self, indicesLen == sampleEnd(first, last));
  ZDR_REQUIRE(self, meanLen == 36);
  ZDR_REQUIRE(self, varianceLen == 36);
  ZDR_REQUIRE(self, auxLen == 0);
  // Must precede the cast to u32 below, which would turn a negative first into a huge start and
  // leave nothing to scan.
  ZDR_REQUIRE(self, first >= 0);
  const CallTable<s32> sampled(indicesLen, indices);
  if (!sampled) return logMallocFailure(self, __LINE__);
  // Copied before the values are examined, so that a later write to the caller's list cannot
  // change what was checked.
  copyArray(sampled.ownedOrNull(), indicesLen, indices, indicesLen);
  // The match is exact: a highest index of 7 requires 288 elements in src.
  ZDR_REQUIRE(self, descriptorsSampled(sampled.data(), static_cast<u32>(first), indicesLen) * 36 == srcLen);
  return call(self, zdrDescriptorSampledMeanAndVar36f32, src, first, last, sampled.data(), mean, variance, aux, status);
}

Result zindaradsp_zdrSumOfSquaredDiffs36x4s8Q(const s8* vector0, u32 vector0Len, u32 option1, const s8* vector1,
                                              u32 vector1Len, const s8* vector2, u32 vector2Len, const s8* vector3,
                                              u32 vector3Len, const s8* vector4, u32 vector4Len, const u32* values4,
                                              u32 values4Len, u32* ssd, u32 ssdLen) {
  ZDR_SITE(self, kLogQ);
  ZDR_CHECK(self, vector0 && vector1 && vector2 && vector3 && vector4 && values4 && ssd);
  const bool vectorsAreExact =
      vector0Len == 36 && vector1Len == 36 && vector2Len == 36 && vector3Len == 36 && vector4Len == 36;
  // values4 and ssd have one entry for each of vector1 to vector4. vector0 has none.
  ZDR_CHECK(self, vectorsAreExact && values4Len == 4 && ssdLen == 4);
  return call(self, zdrSumOfSquaredDiffs36x4s8, vector0, option1, vector1, vector2, vector3, vector4, values4, ssd);
}

Result zindaradsp_zdrVecNormalize36s8f32Q(const s8* src, u32 srcLen, u32 vectorCount, const f32* inArray1,
                                          u32 /*inArray1Len*/, u32 option1, u32 option2, f32* dst, u32 dstLen,
                                          const f32* inArray2, u32 /*inArray2Len*/, s32* status) {
  ZDR_SITE(self, kLogC);
  // With no vectors to process, src and dst may be null. The size checks below then hold for any
  // length.
  ZDR_REQUIRE(self, (src && dst) || vectorCount == 0);
  // A minimum, so spare elements are allowed: 5 vectors need at least 180 here and in dst.
  ZDR_REQUIRE(self, Size(vectorCount) * 36 <= srcLen);
  ZDR_REQUIRE(self, Size(vectorCount) * 36 <= dstLen);
  return call(self, zdrVecNormalize36s8f32, src, vectorCount, inArray1, option1, option2, dst, inArray2, status);
}
