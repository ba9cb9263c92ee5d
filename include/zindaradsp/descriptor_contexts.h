/* Histograms of oriented gradients, whose contexts stay on the DSP from their creation until they are released. */
#ifndef ZINDARADSP_DESCRIPTOR_CONTEXTS_H
#define ZINDARADSP_DESCRIPTOR_CONTEXTS_H

#include "zindaradsp/records.h"

ZDR_BEGIN_EXPORTS

/* `handleOut` must not be null, and receives 0 if no context was made. Without memory the result is still RESULT_OK,
 * and `status` reads STATUS_NO_MEMORY. Only the low byte of `hogParam7` counts. */
int32_t zindaradsp_zdrHOGInitQ(uint32_t hogParam1, uint32_t hogParam2, uint32_t hogParam3, uint32_t hogParam4,
                               uint32_t hogParam5, uint32_t hogParam6, uint32_t hogParam7, uint32_t* hogWord,
                               HOGHandle* handleOut, int32_t* status);

/* `handle` must be a live context, and no array may be null. Both sources must hold their planes, and here neither
 * `width` nor a stride may be 0. `dstLen` is not checked. Only the low byte of `extractByte` counts. */
int32_t zindaradsp_zdrExtractHOGu16Q(const uint16_t* src1, uint32_t src1Len, uint32_t width, uint32_t height,
                                     uint32_t src1Stride, const uint16_t* src2, uint32_t src2Len, uint32_t src2Stride,
                                     uint32_t extractParam1, uint32_t extractParam2, uint32_t extractParam3,
                                     uint32_t extractParam4, uint32_t extractByte, uint16_t* dst, uint32_t dstLen,
                                     uint32_t extractWord, HOGHandle handle, int32_t* status);

/* `handle` must be a live context. The caller sees to it that no extraction is still running on it. */
int32_t zindaradsp_zdrHOGDeInitQ(HOGHandle handle);

ZDR_END_EXPORTS

#endif
