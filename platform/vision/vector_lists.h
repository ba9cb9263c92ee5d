// `addresses` holds the 32-bit address of each vector of the list.
#pragma once

#include "platform/types.h"

namespace vision {
template <class T>
using SquaredDiffsOfList = void(const T* vecA, u32 aParam, u32 vectorLen, const u32* addresses, const u32* bParams,
                                u32 numVectors, u32* distances);
}  // namespace vision

extern "C" {
vision::SquaredDiffsOfList<u8> zdrSumOfSquaredDiffsu8;
vision::SquaredDiffsOfList<s8> zdrSumOfSquaredDiffss8;
vision::SquaredDiffsOfList<f32> zdrSumOfSquaredDiffsf32;

// Here `addresses` starts on a multiple of 8.
void zdrSumOfSquaredDiffs36xNs8(const s8* vecA, u32 aParam, const u32* addresses, const u32* bParams, u32 numVectors,
                                u32* distances);
}
