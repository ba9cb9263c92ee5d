/*
 * Creates, queries and destroys the vision library's KD-trees over s8 vectors. Creation duplicates
 * the vectors and hands the copy to createObject along with the callback that builds the tree.
 * Query and destroy then go by the resulting handle, under the same object kind.
 */
#include "zindaradsp/search_trees.h"

#include "objects/lifecycle.h"
#include "platform/vision/search_trees.h"
#include "runtime/log.h"

using namespace zdr;

namespace {

constexpr ObjectKind kKind = ObjectKind::kSearchTree;

}  // namespace

Result zindaradsp_zdrKDTreeCreate36s8f32Q(const s8* vectors, u32 vectorsLen, const f32* values, u32 /*valuesLen*/,
                                          u32 count, KDTreeHandle* handleOut, s32* status) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, (vectors || vectorsLen == 0) && handleOut);

  // The tree goes on reading its vectors after this call, when the caller's buffer is no longer mapped.
  VectorCopy vectorCopy(vectorsLen);
  if (!vectorCopy) {
    logAlways(LOG_LEVEL_ERROR, __LINE__, "zindaradsp_zdrKDTreeCreate36s8f32Q: Failed to allocate duplicate buffer!!!");
    // Running out of memory is reported through status, while the call itself returns RESULT_OK.
    // handleOut is not written on this path.
    storeIfWanted(status, STATUS_NO_MEMORY);
    return RESULT_OK;
  }
  copyArray(vectorCopy.data(), vectorsLen, vectors, vectorsLen);

  // Takes the raw pointer out now, before std::move below gives the owner away. The callback must
  // not refer to vectorCopy itself.
  const auto create = [=, copied = vectorCopy.data()](u32* handleWord) {
    return zdrKDTreeCreate36s8f32(copied, values, count, handleWord);
  };
  return createObject(self, kKind, create, zdrKDTreeDestroy36s8f32, *handleOut, status, std::move(vectorCopy));
}

Result zindaradsp_zdrKDTreeQuery36s8f32Q(KDTreeHandle handle, const s8* query, u32 /*queryLen*/, u32 queryParam1,
                                         u32 queryParam2, u32 queryParam3, u32 queryParam4, const u8* auxBytes,
                                         u32 /*auxBytesLen*/, u32* foundCount, u32* results1, u32 /*results1Len*/,
                                         u32* results2, u32 /*results2Len*/, s32* status) {
  ZDR_SITE(self, kLogQ);
  // The handle is tested before the query pointer, so a call wrong in both is reported for its
  // handle.
  const ObjectTable::Use use = gZdrObjects.use(kKind, handle);
  ZDR_REQUIRE(self, use);
  ZDR_REQUIRE(self, query);
  return call(self, zdrKDTreeQuery36s8f32, handle, query, queryParam1, queryParam2, queryParam3, queryParam4, auxBytes,
              wordOrScratch(foundCount), results1, results2, status);
}

Result zindaradsp_zdrKDTreeDestroy36s8f32Q(KDTreeHandle handle, s32* status) {
  ZDR_SITE(self, kLogQ);
  return releaseObject(self, kKind, handle, [=] { storeIfWanted(status, zdrKDTreeDestroy36s8f32(handle)); });
}
