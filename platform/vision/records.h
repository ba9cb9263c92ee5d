// The vision library's own records. An address in a record is 32 bits on every target.
#pragma once

#include "platform/types.h"

// One level of a pyramid, for the functions of the first revision.
struct zdrLevelImage {
  u32 address, width, height;
};
static_assert(sizeof(zdrLevelImage) == 12);

// The same for the later revisions.
struct zdrLevelImageStrided {
  u32 address, width, height, stride;
};
static_assert(sizeof(zdrLevelImageStrided) == 16);

struct zdrCorrespondenceSet {
  u32 ptsA, ptsB, paramA, paramB, pairCount, indices, indexCount;
};
static_assert(sizeof(zdrCorrespondenceSet) == 28);
