/*
 * Validates the arrays of a tree search, of a linear search with its preparation step, and of a
 * sort of eight scores, then forwards them without their lengths. The preparation hands out
 * writable descriptors, words and halves, and the linear search takes arrays of the same shape as
 * read-only input. Descriptors are 36 elements long throughout. The tree search fails with
 * RESULT_CHECK_FAILED, the others with RESULT_BAD_ARGUMENTS.
 */
#include "zindaradsp/descriptor_searches.h"

#include "platform/vision/descriptor_searches.h"
#include "wrappers/frame.h"

using namespace zdr;

Result zindaradsp_zdrKMeansTreeSearch36x10s8Q(const s8* nodeVectors, u32 nodeVectorsLen, const u32* nodeWords1,
                                              u32 nodeWords1Len, const u32* nodeWords2, u32 nodeWords2Len,
                                              const u8* nodeBytes, u32 nodeBytesLen, u32 nodeCount,
                                              const s8* searchVector, u32 searchVectorLen, s32* status) {
  ZDR_SITE(self, kLogQ);
  ZDR_CHECK(self, nodeVectors && nodeWords1 && nodeWords2 && nodeBytes && searchVector);
  // Ten vectors per node, with 36 elements and one entry of each word array for every vector. The
  // byte array goes by nodes instead. For 3 nodes that makes 30 vectors, 1080 elements, 30 words
  // in each array and 3 bytes.
  const Size vectorCount = Size(nodeCount) * 10;
  const bool treeFits = fitsSigned(vectorCount * 36, nodeVectorsLen) && fitsSigned(vectorCount, nodeWords1Len) &&
                        fitsSigned(vectorCount, nodeWords2Len) && nodeCount <= nodeBytesLen;
  // The search vector must have exactly 36 elements, whereas nodeBytes may be longer than the tree
  // needs.
  ZDR_CHECK(self, treeFits && searchVectorLen == 36);
  return call(self, zdrKMeansTreeSearch36x10s8, nodeVectors, nodeWords1, nodeWords2, nodeBytes, nodeCount, searchVector,
              status);
}

Result zindaradsp_zdrLinearSearchPrepare8x36s8Q(const u32* pairs, u32 pairsLen, u32 pairCount, s8* preparedDescriptors,
                                                u32 preparedDescriptorsLen, u32* preparedWords, u32 preparedWordsLen,
                                                u16* preparedHalves, u32 preparedHalvesLen, u32* preparedWords2,
                                                u32 preparedWords2Len, u32 preparedCount, s32* status) {
  ZDR_SITE(self, kLogC);
  ZDR_REQUIRE(self, pairs && preparedDescriptors && preparedWords && preparedHalves && preparedWords2);
  // Two words per pair, so 4 pairs need a length of exactly 8. In u32 a count of 2^31 would double
  // to 0 and match an empty array, which is why the product is a Size.
  ZDR_REQUIRE(self, Size(pairCount) * 2 == pairsLen);
  // This length and the three below must match preparedCount exactly: 10 descriptors mean 360
  // elements and 10 entries in each of the other arrays.
  ZDR_REQUIRE(self, Size(preparedCount) * 36 == preparedDescriptorsLen);
  ZDR_REQUIRE(self, preparedWordsLen == preparedCount);
  ZDR_REQUIRE(self, preparedHalvesLen == preparedCount);
  // preparedWords2 has no counterpart among the parameters of the linear search, so it stays with
  // the caller.
  ZDR_REQUIRE(self, preparedWords2Len == preparedCount);
  return call(self, zdrLinearSearchPrepare8x36s8, pairs, pairCount, preparedDescriptors, preparedWords, preparedHalves,
              preparedWords2, preparedCount, status);
}

Result zindaradsp_zdrLinearSearch8x36s8Q(const u32* pairs, u32 pairsLen, u32 pairCount, const s8* preparedDescriptors,
                                         u32 preparedDescriptorsLen, const u32* preparedWords, u32 preparedWordsLen,
                                         const u16* preparedHalves, u32 preparedHalvesLen, u32 preparedCount,
                                         const s8* searchDescriptors, u32 searchDescriptorsLen, const u32* searchWords1,
                                         u32 searchWords1Len, const u32* searchWords2, u32 searchWords2Len,
                                         u32 searchCount, const u16* extraHalves, u32 extraHalvesLen,
                                         u32 extraHalvesCount, u32 option1, u32* searchOut1, u32 searchOut1Len,
                                         u32* searchOut2, u32 searchOut2Len, u32* searchOut3, u32 searchOut3Len,
                                         u32 searchOutCapacity, u32* outValue1) {
  ZDR_SITE(self, kLogQ);
  // These arrays must be present even when their count is 0. The ones that may be null in that
  // case are tested further down.
  ZDR_REQUIRE(self, pairs && preparedDescriptors && preparedWords && preparedHalves && searchWords1 && searchOut2);
  ZDR_REQUIRE(self, Size(pairCount) * 2 == pairsLen);
  ZDR_REQUIRE(self, Size(preparedCount) * 36 == preparedDescriptorsLen);
  ZDR_REQUIRE(self, preparedWordsLen == preparedCount);
  ZDR_REQUIRE(self, preparedHalvesLen == preparedCount);
  ZDR_REQUIRE(self, Size(searchCount) * 36 == searchDescriptorsLen);
  ZDR_REQUIRE(self, searchWords1Len == searchCount);
  ZDR_REQUIRE(self, searchWords2Len == searchCount);
  ZDR_REQUIRE(self, extraHalvesLen == extraHalvesCount);
  // All three output lists have room for exactly searchOutCapacity entries. That capacity is also
  // what the vision function is told.
  ZDR_REQUIRE(self, searchOut1Len == searchOutCapacity);
  ZDR_REQUIRE(self, searchOut2Len == searchOutCapacity);
  ZDR_REQUIRE(self, searchOut3Len == searchOutCapacity);
  // By now the lengths are known to match the counts, so a null pointer gets through here just
  // when its array has length 0.
  ZDR_REQUIRE(self, (searchDescriptors && searchWords2) || searchCount == 0);
  ZDR_REQUIRE(self, extraHalves || extraHalvesCount == 0);
  ZDR_REQUIRE(self, (searchOut1 && searchOut3) || searchOutCapacity == 0);
  // A null outValue1 is replaced by a scratch word that lives until the end of this statement.
  // Keeping the result of wordOrScratch in a variable before the call would leave a dangling
  // pointer.
  return call(self, zdrLinearSearch8x36s8, pairs, pairCount, preparedDescriptors, preparedWords, preparedHalves,
              preparedCount, searchDescriptors, searchWords1, searchWords2, searchCount, extraHalves, extraHalvesCount,
              option1, searchOut1, searchOut2, searchOut3, searchOutCapacity, wordOrScratch(outValue1));
}

Result zindaradsp_zdrSort8Scoresf32Q(const f32* scores, u32 scoresLen, f32* sortedScores, u32 sortedScoresLen) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, scores && sortedScores);
  // Here 8 is a minimum and not an exact length. No count is passed on, so both arrays must hold
  // at least the fixed eight.
  ZDR_REQUIRE(self, scoresLen >= 8);
  ZDR_REQUIRE(self, sortedScoresLen >= 8);
  return call(self, zdrSort8Scoresf32, scores, sortedScores);
}
