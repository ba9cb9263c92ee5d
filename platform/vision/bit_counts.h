/*
 * Declares bit counts and Hamming distances over byte or word arrays, for one input or four at a
 * time.
 */
#pragma once

#include "platform/types.h"

namespace vision {
// The counted form takes a length n. The One and Four forms have no length parameter, so nothing
// in the call states how much is read.
template <class T>
using BitCountCounted = s32(const T* src, u32 n);
using BitCountOne = s32(const u8* src);
using BitCountFour = void(const u8* a, const u8* b, const u8* c, const u8* d, u32* dst);
using HammingOne = s32(const u8* a, const u8* b);
using HammingFour = void(const u8* a, const u8* b0, const u8* b1, const u8* b2, const u8* b3, u32* dst);
}  // namespace vision

extern "C" {
vision::BitCountCounted<u8> zdrBitCountu8;
vision::BitCountCounted<u32> zdrBitCountu32;
vision::BitCountOne zdrBitCount32x1u8, zdrBitCount64x1u8;
vision::BitCountFour zdrBitCount32x4u8, zdrBitCount64x4u8;

s32 zdrHammingDistanceu8(const u8* a, const u8* b, u32 n);
vision::HammingOne zdrHammingDistance32x1u8a4, zdrHammingDistance64x1u8a4, zdrHammingDistance32x1u8,
    zdrHammingDistance64x1u8;
// One vector a against four others, with the results written to dst instead of returned.
vision::HammingFour zdrHammingDistance32x4u8a4, zdrHammingDistance64x4u8a4, zdrHammingDistance64x4u8;
}
