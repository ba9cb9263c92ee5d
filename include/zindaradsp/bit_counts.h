/* Bit counts and Hamming distances. No array may be null. */
#ifndef ZINDARADSP_BIT_COUNTS_H
#define ZINDARADSP_BIT_COUNTS_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

/* Bit counts. Each vector holds exactly `n` elements, or as many as the name says; `dst` holds exactly 4. `result`
 * must not be null. */
int32_t zindaradsp_zdrBitCountu8Q(const uint8_t* src, uint32_t srcLen, uint32_t n, int32_t* result);
int32_t zindaradsp_zdrBitCountu32Q(const uint32_t* src, uint32_t srcLen, uint32_t n, int32_t* result);

typedef int32_t ZdrBitCountOne(const uint8_t* src, uint32_t srcLen, int32_t* result);
ZdrBitCountOne zindaradsp_zdrBitCount32x1u8Q;
ZdrBitCountOne zindaradsp_zdrBitCount64x1u8Q;

typedef int32_t ZdrBitCountFour(const uint8_t* a, uint32_t aLen, const uint8_t* b, uint32_t bLen, const uint8_t* c,
                                uint32_t cLen, const uint8_t* d, uint32_t dLen, uint32_t* dst, uint32_t dstLen);
ZdrBitCountFour zindaradsp_zdrBitCount32x4u8Q;
ZdrBitCountFour zindaradsp_zdrBitCount64x4u8Q;

/* Hamming distances. Each vector holds at least `n` bytes, or as many as the name says; `dst` holds at least 4. */
int32_t zindaradsp_zdrHammingDistanceu8Q(const uint8_t* a, uint32_t aLen, const uint8_t* b, uint32_t bLen, uint32_t n,
                                         int32_t* result);

typedef int32_t ZdrHammingOne(const uint8_t* a, uint32_t aLen, const uint8_t* b, uint32_t bLen, int32_t* result);
ZdrHammingOne zindaradsp_zdrHammingDistance32x1u8a4Q;
ZdrHammingOne zindaradsp_zdrHammingDistance64x1u8a4Q;
ZdrHammingOne zindaradsp_zdrHammingDistance32x1u8Q;
ZdrHammingOne zindaradsp_zdrHammingDistance64x1u8Q;

typedef int32_t ZdrHammingFour(const uint8_t* a, uint32_t aLen, const uint8_t* b0, uint32_t b0Len, const uint8_t* b1,
                               uint32_t b1Len, const uint8_t* b2, uint32_t b2Len, const uint8_t* b3, uint32_t b3Len,
                               uint32_t* dst, uint32_t dstLen);
ZdrHammingFour zindaradsp_zdrHammingDistance32x4u8a4Q;
ZdrHammingFour zindaradsp_zdrHammingDistance64x4u8a4Q;
ZdrHammingFour zindaradsp_zdrHammingDistance64x4u8Q;

ZDR_END_EXPORTS

#endif
