/*
 * Computes squared differences between one vector and a list of others. Each entry point checks
 * that the list, the parameters and the distances have one element for each vector, then that
 * every listed vector is long enough. The bare addresses are then gathered into a heap array that
 * lasts for the one library call.
 */
#include "zindaradsp/vector_lists.h"

#include "platform/vision/vector_lists.h"
#include "wrappers/frame.h"
#include "wrappers/heap.h"

using namespace zdr;

namespace {

constexpr u32 kAddressSize = sizeof(u32);
// The largest count whose addresses still have a byte size that fits in a u32: 4294967295 / 4 =
// 1073741823.
constexpr u32 kMaxVectors = UINT32_MAX / kAddressSize;

// A remote call's entries lie in the stub's arena, so its caller cannot change one after this check.
bool vectorsHold(const VectorEntry* vectorList, u32 numVectors, u32 length) {
  for (u32 i = 0; i < numVectors; ++i) {
    const VectorEntry vector = load(vectorList, i);
    // A vector may be longer than asked: for length 36, a count of 40 passes and 35 fails. An
    // empty list passes without being read.
    if (vector.address == 0 || vector.count < length) return false;
  }
  return true;
}

// A list as the vision library takes it: the vectors' bare addresses, on the heap for one call.
class AddressArray {
 public:
  // The array starts on a multiple of `alignment`, whatever the heap returns.
  AddressArray(const VectorEntry* vectorList, u32 numVectors, u32 alignment = 1)
      : block_(Size(numVectors) * kAddressSize + (alignment - 1)) {
    // addresses_ stays null after a failed allocation, which is what operator bool reports.
    if (!block_) return;
    // The distance up to the next multiple, found by negating the address: 4099 with alignment 8
    // gives 5, and 4104 is 8 * 513. This needs a power of two. The extra alignment - 1 bytes in
    // block_ make room for the largest padding.
    const std::uintptr_t padding = -reinterpret_cast<std::uintptr_t>(block_.data()) % alignment;
    addresses_ = reinterpret_cast<u32*>(block_.data() + padding);
    for (u32 i = 0; i < numVectors; ++i) store(addresses_, i, load(vectorList, i).address);
  }

  explicit operator bool() const { return addresses_ != nullptr; }
  const u32* data() const { return addresses_; }

 private:
  // Owns the storage that addresses_ points into, so the pointer from data() is good only as long
  // as this object.
  HeapArray<u8> block_;
  u32* addresses_ = nullptr;
};

template <class T>
Result anyLength(Site self, vision::SquaredDiffsOfList<T>* function, const T* vecA, u32 vecALen, u32 aParam,
                 u32 vectorLen, const VectorEntry* vectorList, u32 vectorListLen, const u32* bParams, u32 bParamsLen,
                 u32 numVectors, u32* distances, u32 distancesLen) {
  // An empty list is refused here, unlike in the 36-element wrapper below.
  ZDR_CHECK(self, numVectors != 0 && vecA && vectorList && bParams && distances);
  const bool oneForEachVector = bParamsLen == numVectors && vectorListLen == numVectors && distancesLen == numVectors;
  ZDR_CHECK(self, vecALen == vectorLen && oneForEachVector);
  if (numVectors > kMaxVectors) return RESULT_BAD_ARGUMENTS;
  ZDR_CHECK(self, vectorsHold(vectorList, numVectors, vectorLen));
  const AddressArray addresses(vectorList, numVectors);
  if (!addresses) return RESULT_NO_MEMORY;
  return call(self, function, vecA, aParam, vecALen, addresses.data(), bParams, numVectors, distances);
}

}  // namespace

// The 11 counts anyLength's parameters after self and function. T follows from the library
// function's type.
ZDR_DEFINE(zindaradsp_zdrSumOfSquaredDiffsu8Q, 11, kLogQ, anyLength, zdrSumOfSquaredDiffsu8);
ZDR_DEFINE(zindaradsp_zdrSumOfSquaredDiffss8Q, 11, kLogQ, anyLength, zdrSumOfSquaredDiffss8);
ZDR_DEFINE(zindaradsp_zdrSumOfSquaredDiffsf32Q, 11, kLogQ, anyLength, zdrSumOfSquaredDiffsf32);

Result zindaradsp_zdrSumOfSquaredDiffs36xNs8Q(const s8* vecA, u32 vecALen, u32 aParam, const VectorEntry* vectorList,
                                              u32 vectorListLen, const u32* bParams, u32 bParamsLen, u32 numVectors,
                                              u32* distances, u32 distancesLen) {
  ZDR_SITE(self, kLogQ);
  ZDR_CHECK(self, vecA);
  // With no vectors the three arrays may be null, since vectorsHold and AddressArray then read no
  // entry.
  ZDR_CHECK(self, numVectors == 0 || (vectorList && bParams && distances));
  const bool oneForEachVector = bParamsLen == numVectors && vectorListLen == numVectors && distancesLen == numVectors;
  ZDR_CHECK(self, vecALen == 36 && oneForEachVector);
  if (numVectors > kMaxVectors) return RESULT_BAD_ARGUMENTS;
  ZDR_CHECK(self, vectorsHold(vectorList, numVectors, 36));
  const AddressArray addresses(vectorList, numVectors, /*alignment=*/8);
  if (!addresses) return RESULT_NO_MEMORY;
  return call(self, zdrSumOfSquaredDiffs36xNs8, vecA, aParam, addresses.data(), bParams, numVectors, distances);
}
