/* Searching sets of 36-element descriptors, and ranking what was found. Only the lengths of the arrays are checked,
 * never the links and indices in them. */
#ifndef ZINDARADSP_DESCRIPTOR_SEARCHES_H
#define ZINDARADSP_DESCRIPTOR_SEARCHES_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

/* No array may be null. For each node there are at least ten vectors, ten words in each word array, and one byte.
 * `searchVector` is exactly one vector. A failed check returns RESULT_CHECK_FAILED. */
int32_t zindaradsp_zdrKMeansTreeSearch36x10s8Q(const int8_t* nodeVectors, uint32_t nodeVectorsLen,
                                               const uint32_t* nodeWords1, uint32_t nodeWords1Len,
                                               const uint32_t* nodeWords2, uint32_t nodeWords2Len,
                                               const uint8_t* nodeBytes, uint32_t nodeBytesLen, uint32_t nodeCount,
                                               const int8_t* searchVector, uint32_t searchVectorLen, int32_t* status);

/* No array may be null, and lengths are exact: 2 elements for each pair, and for each of `preparedCount` descriptors
 * 36 in `preparedDescriptors` and one in each of the other arrays. */
int32_t zindaradsp_zdrLinearSearchPrepare8x36s8Q(const uint32_t* pairs, uint32_t pairsLen, uint32_t pairCount,
                                                 int8_t* preparedDescriptors, uint32_t preparedDescriptorsLen,
                                                 uint32_t* preparedWords, uint32_t preparedWordsLen,
                                                 uint16_t* preparedHalves, uint32_t preparedHalvesLen,
                                                 uint32_t* preparedWords2, uint32_t preparedWords2Len,
                                                 uint32_t preparedCount, int32_t* status);

/* Lengths are exact in the same way, each group of arrays by the count that follows it. `searchDescriptors`,
 * `searchWords2`, `extraHalves`, `searchOut1` and `searchOut3` may be null when they are empty. `outValue1` may be
 * null, and otherwise reaches the vision function with the value that it holds. */
int32_t zindaradsp_zdrLinearSearch8x36s8Q(
    const uint32_t* pairs, uint32_t pairsLen, uint32_t pairCount, const int8_t* preparedDescriptors,
    uint32_t preparedDescriptorsLen, const uint32_t* preparedWords, uint32_t preparedWordsLen,
    const uint16_t* preparedHalves, uint32_t preparedHalvesLen, uint32_t preparedCount, const int8_t* searchDescriptors,
    uint32_t searchDescriptorsLen, const uint32_t* searchWords1, uint32_t searchWords1Len, const uint32_t* searchWords2,
    uint32_t searchWords2Len, uint32_t searchCount, const uint16_t* extraHalves, uint32_t extraHalvesLen,
    uint32_t extraHalvesCount, uint32_t option1, uint32_t* searchOut1, uint32_t searchOut1Len, uint32_t* searchOut2,
    uint32_t searchOut2Len, uint32_t* searchOut3, uint32_t searchOut3Len, uint32_t searchOutCapacity,
    uint32_t* outValue1);

/* Both arrays are non-null and hold at least 8 scores. */
int32_t zindaradsp_zdrSort8Scoresf32Q(const float* scores, uint32_t scoresLen, float* sortedScores,
                                      uint32_t sortedScoresLen);

ZDR_END_EXPORTS

#endif
