/* Detectors that judge each pixel by its neighbourhood. No pointer may be null. */
#ifndef ZINDARADSP_LOCAL_PATTERNS_H
#define ZINDARADSP_LOCAL_PATTERNS_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

/* `src2` holds at least (param3 + param5) x (param1 + param2) elements, `src1` exactly twice as many as `src2`, and
 * `dst` exactly 2 x param8. */
int32_t zindaradsp_zdrImageDetectEdgePixelsu8Q(const int16_t* src1, uint32_t src1Len, const uint32_t* src2,
                                               uint32_t src2Len, uint32_t param1, uint32_t param2, uint32_t param3,
                                               uint32_t param4, uint32_t param5, uint32_t param6, uint32_t param7,
                                               uint32_t param8, uint32_t* count, uint32_t* dst, uint32_t dstLen);

/* Local binary patterns. Both images hold their planes; that of `dst` is the source's less `border` on every side.
 * A failed check returns RESULT_CHECK_FAILED. */
int32_t zindaradsp_zdrGLBPu8Q(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height, uint32_t srcStride,
                              uint32_t border, uint32_t glbpParam, uint8_t* dst, uint32_t dstLen, uint32_t dstStride,
                              int32_t* status);

ZDR_END_EXPORTS

#endif
