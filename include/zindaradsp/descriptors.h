/* Making and comparing descriptors, which are vectors of 36 elements. */
#ifndef ZINDARADSP_DESCRIPTORS_H
#define ZINDARADSP_DESCRIPTORS_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

/* `patch17` holds exactly 17 x 17 pixels and `descriptor` exactly one descriptor. Only `status` may be null. */
int32_t zindaradsp_zdrDescriptor17x17u8To36s8Q(const uint8_t* patch17, uint32_t patch17Len, int8_t* descriptor,
                                               uint32_t descriptorLen, uint32_t* outValue1, int32_t* status);

/* `indices` ends exactly at position `last`, or at `first` + 100 if that is less. Neither `first` nor any index from
 * there on may be negative, and `src` ends exactly with the highest descriptor that they name (the first, if none).
 * `mean` and `variance` hold exactly 36 elements. `aux` is empty, and the only pointer that may be null. `indices` is
 * copied to the heap, and a call that cannot get the copy returns RESULT_NO_MEMORY. */
int32_t zindaradsp_zdrDescriptorSampledMeanAndVar36f32Q(const float* src, uint32_t srcLen, int32_t first, int32_t last,
                                                        const int32_t* indices, uint32_t indicesLen, float* mean,
                                                        uint32_t meanLen, float* variance, uint32_t varianceLen,
                                                        float* aux, uint32_t auxLen, int32_t* status);

/* No array may be null. Each vector holds exactly 36 elements, `values4` and `ssd` exactly 4. A failed check returns
 * RESULT_CHECK_FAILED. */
int32_t zindaradsp_zdrSumOfSquaredDiffs36x4s8Q(const int8_t* vector0, uint32_t vector0Len, uint32_t option1,
                                               const int8_t* vector1, uint32_t vector1Len, const int8_t* vector2,
                                               uint32_t vector2Len, const int8_t* vector3, uint32_t vector3Len,
                                               const int8_t* vector4, uint32_t vector4Len, const uint32_t* values4,
                                               uint32_t values4Len, uint32_t* ssd, uint32_t ssdLen);

/* `src` and `dst` hold at least `vectorCount` descriptors, and may be null only if that is 0. The other two arrays are
 * not checked. */
int32_t zindaradsp_zdrVecNormalize36s8f32Q(const int8_t* src, uint32_t srcLen, uint32_t vectorCount,
                                           const float* inArray1, uint32_t inArray1Len, uint32_t option1,
                                           uint32_t option2, float* dst, uint32_t dstLen, const float* inArray2,
                                           uint32_t inArray2Len, int32_t* status);

ZDR_END_EXPORTS

#endif
