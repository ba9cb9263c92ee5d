/*
 * Declares searches over s8 descriptors and a sort of eight scores. The linear search has two
 * stages: the prepare call fills arrays that the search call then takes as const, so preparation
 * must come first and its arrays must stay alive.
 */
#pragma once

#include "platform/types.h"

extern "C" {
s32 zdrKMeansTreeSearch36x10s8(const s8* nodeVectors, const u32* nodeWords1, const u32* nodeWords2, const u8* nodeBytes,
                               u32 nodeCount, const s8* searchVector);
/* preparedWords2 is filled here but is not among the arguments of the search. */
s32 zdrLinearSearchPrepare8x36s8(const u32* pairs, u32 pairCount, s8* preparedDescriptors, u32* preparedWords,
                                 u16* preparedHalves, u32* preparedWords2, u32 preparedCount);
/* The three searchOut arrays share one searchOutCapacity, so size each of them for it. */
void zdrLinearSearch8x36s8(const u32* pairs, u32 pairCount, const s8* preparedDescriptors, const u32* preparedWords,
                           const u16* preparedHalves, u32 preparedCount, const s8* searchDescriptors,
                           const u32* searchWords1, const u32* searchWords2, u32 searchCount, const u16* extraHalves,
                           u32 extraHalvesCount, u32 option1, u32* searchOut1, u32* searchOut2, u32* searchOut3,
                           u32 searchOutCapacity, u32* outValue1);
/* No count is passed: the number of scores is fixed at eight by the name. */
void zdrSort8Scoresf32(const f32* scores, f32* sortedScores);
}
