/* Sums of squared differences between one vector and each vector of a list. `vectorList`, `bParams` and `distances`
 * hold exactly `numVectors`, and no listed vector is null or shorter than `vecA`.
 *
 * They return RESULT_CHECK_FAILED, but RESULT_BAD_ARGUMENTS for 2^30 vectors or more. A call that cannot get heap
 * memory returns RESULT_NO_MEMORY. */
#ifndef ZINDARADSP_VECTOR_LISTS_H
#define ZINDARADSP_VECTOR_LISTS_H

#include "zindaradsp/records.h"

ZDR_BEGIN_EXPORTS

/* `vecA` holds exactly 36. The list may be empty, and its three arrays may then be null. */
int32_t zindaradsp_zdrSumOfSquaredDiffs36xNs8Q(const int8_t* vecA, uint32_t vecALen, uint32_t aParam,
                                               const VectorEntry* vectorList, uint32_t vectorListLen,
                                               const uint32_t* bParams, uint32_t bParamsLen, uint32_t numVectors,
                                               uint32_t* distances, uint32_t distancesLen);

/* `vecA` holds exactly `vectorLen`. The list must not be empty. */
#define ZDR_ANY_LENGTH(T)                                                                                             \
  const T *vecA, uint32_t vecALen, uint32_t aParam, uint32_t vectorLen, const VectorEntry *vectorList,                \
      uint32_t vectorListLen, const uint32_t *bParams, uint32_t bParamsLen, uint32_t numVectors, uint32_t *distances, \
      uint32_t distancesLen
int32_t zindaradsp_zdrSumOfSquaredDiffsu8Q(ZDR_ANY_LENGTH(uint8_t));
int32_t zindaradsp_zdrSumOfSquaredDiffss8Q(ZDR_ANY_LENGTH(int8_t));
int32_t zindaradsp_zdrSumOfSquaredDiffsf32Q(ZDR_ANY_LENGTH(float));
#undef ZDR_ANY_LENGTH

ZDR_END_EXPORTS

#endif
