/* Search trees, which stay on the DSP from their creation until they are destroyed. */
#ifndef ZINDARADSP_SEARCH_TREES_H
#define ZINDARADSP_SEARCH_TREES_H

#include "zindaradsp/records.h"

ZDR_BEGIN_EXPORTS

/* The tree gets a copy of `vectors`, which may be null only if it is empty; `values` is not copied. `handleOut` must
 * not be null, and receives 0 if no tree was made. Without memory the result is still RESULT_OK, and `status` reads
 * STATUS_NO_MEMORY; if it was the copy that failed, `handleOut` is left as it was. */
int32_t zindaradsp_zdrKDTreeCreate36s8f32Q(const int8_t* vectors, uint32_t vectorsLen, const float* values,
                                           uint32_t valuesLen, uint32_t count, KDTreeHandle* handleOut,
                                           int32_t* status);

/* `handle` must be a live tree, and `query` must not be null. No count is checked. */
int32_t zindaradsp_zdrKDTreeQuery36s8f32Q(KDTreeHandle handle, const int8_t* query, uint32_t queryLen,
                                          uint32_t queryParam1, uint32_t queryParam2, uint32_t queryParam3,
                                          uint32_t queryParam4, const uint8_t* auxBytes, uint32_t auxBytesLen,
                                          uint32_t* foundCount, uint32_t* results1, uint32_t results1Len,
                                          uint32_t* results2, uint32_t results2Len, int32_t* status);

/* `handle` must be a live tree. The caller sees to it that no query is still running on it. */
int32_t zindaradsp_zdrKDTreeDestroy36s8f32Q(KDTreeHandle handle, int32_t* status);

ZDR_END_EXPORTS

#endif
