/* The smallest and the largest element of an image, and where they lie. The image must be non-null, not empty, and hold
 * its plane, and no output may be null but `status`; otherwise the result is RESULT_CHECK_FAILED. `status` is preset to
 * STATUS_FAILED. */
#ifndef ZINDARADSP_EXTREMA_H
#define ZINDARADSP_EXTREMA_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

/* One position for each. */
#define ZDR_ONE_POSITION(T)                                                                                     \
  const T *src, uint32_t srcLen, uint32_t width, uint32_t height, uint32_t srcStride, T *minValue, T *maxValue, \
      uint32_t *minPosX, uint32_t *minPosY, uint32_t *maxPosX, uint32_t *maxPosY, int32_t *status
int32_t zindaradsp_zdrMinMaxLocu8Q(ZDR_ONE_POSITION(uint8_t));
int32_t zindaradsp_zdrMinMaxLocu16Q(ZDR_ONE_POSITION(uint16_t));
int32_t zindaradsp_zdrMinMaxLocs16Q(ZDR_ONE_POSITION(int16_t));
int32_t zindaradsp_zdrMinMaxLocu32Q(ZDR_ONE_POSITION(uint32_t));
int32_t zindaradsp_zdrMinMaxLocs32Q(ZDR_ONE_POSITION(int32_t));
int32_t zindaradsp_zdrMinMaxLocf32Q(ZDR_ONE_POSITION(float));
#undef ZDR_ONE_POSITION

/* Lists of positions. Both arrays of a side hold at least that side's limit. */
#define ZDR_POSITION_LISTS(T)                                                                                   \
  const T *src, uint32_t srcLen, uint32_t width, uint32_t height, uint32_t srcStride, T *minValue, T *maxValue, \
      uint32_t *minPosX, uint32_t minPosXLen, uint32_t *minPosY, uint32_t minPosYLen, uint32_t *maxPosX,        \
      uint32_t maxPosXLen, uint32_t *maxPosY, uint32_t maxPosYLen, uint32_t *minFound, uint32_t *maxFound,      \
      uint32_t minLimit, uint32_t maxLimit, int32_t *status
int32_t zindaradsp_zdrMinMaxLocu8_v2Q(ZDR_POSITION_LISTS(uint8_t));
int32_t zindaradsp_zdrMinMaxLocu16_v2Q(ZDR_POSITION_LISTS(uint16_t));
int32_t zindaradsp_zdrMinMaxLocs16_v2Q(ZDR_POSITION_LISTS(int16_t));
int32_t zindaradsp_zdrMinMaxLocu32_v2Q(ZDR_POSITION_LISTS(uint32_t));
int32_t zindaradsp_zdrMinMaxLocs32_v2Q(ZDR_POSITION_LISTS(int32_t));
int32_t zindaradsp_zdrMinMaxLocf32_v2Q(ZDR_POSITION_LISTS(float));
#undef ZDR_POSITION_LISTS

ZDR_END_EXPORTS

#endif
