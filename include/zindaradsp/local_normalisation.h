/* Normalisation over a local box. Both images must be non-null and hold their planes. */
#ifndef ZINDARADSP_LOCAL_NORMALISATION_H
#define ZINDARADSP_LOCAL_NORMALISATION_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

#define ZDR_LOCAL_BOX(T)                                                                               \
  const T *src, uint32_t srcLen, uint32_t width, uint32_t height, uint32_t srcStride, uint32_t param1, \
      uint32_t param2, uint32_t param3, T *dst, uint32_t dstLen, uint32_t dstStride, int32_t *status
int32_t zindaradsp_zdrNormalizeLocalBoxu8Q(ZDR_LOCAL_BOX(uint8_t));
int32_t zindaradsp_zdrNormalizeLocalBoxf32Q(ZDR_LOCAL_BOX(float));
#undef ZDR_LOCAL_BOX

ZDR_END_EXPORTS

#endif
