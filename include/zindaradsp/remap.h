/* Remapping through two maps, each of which has one element for every pixel of the destination. The images and the
 * maps must be non-null and hold their planes. */
#ifndef ZINDARADSP_REMAP_H
#define ZINDARADSP_REMAP_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

#define ZDR_REMAPPED                                                                                            \
  const uint8_t *src, uint32_t srcLen, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, uint8_t *dst, \
      uint32_t dstLen, uint32_t dstWidth, uint32_t dstHeight, uint32_t dstStride, const uint32_t *map1,         \
      uint32_t map1Len, const uint32_t *map2, uint32_t map2Len, uint32_t mapStride

/* Four bytes to a pixel. With a `mapStride` of 0, each map holds four times its plane. */
int32_t zindaradsp_zdrRemapRGBA8888NNu8Q(ZDR_REMAPPED);
int32_t zindaradsp_zdrRemapRGBA8888BLu8Q(ZDR_REMAPPED);

/* One byte to a pixel. Only the low byte of each mode is passed on. */
int32_t zindaradsp_zdrRemapu8Q(ZDR_REMAPPED, uint32_t mode, int32_t* status);
int32_t zindaradsp_zdrRemapu8_v2Q(ZDR_REMAPPED, uint32_t mode1, uint32_t mode2, uint8_t mode3, int32_t* status);

#undef ZDR_REMAPPED

ZDR_END_EXPORTS

#endif
