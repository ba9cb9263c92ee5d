/* Absolute differences, pixel by pixel. Every image must be non-null, not empty, and hold its plane in fewer than 2^31
 * elements. A failed check returns RESULT_CHECK_FAILED. */
#ifndef ZINDARADSP_ABSOLUTE_DIFFERENCES_H
#define ZINDARADSP_ABSOLUTE_DIFFERENCES_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

#define ZDR_SHAPE_AND_DST(T) \
  uint32_t width, uint32_t height, uint32_t srcStride, T *dst, uint32_t dstLen, uint32_t dstStride

/* Between two images with the same stride. */
#define ZDR_PAIR(T) const T *src1, uint32_t src1Len, const T *src2, uint32_t src2Len, ZDR_SHAPE_AND_DST(T)
int32_t zindaradsp_zdrAbsDiffu8Q(ZDR_PAIR(uint8_t));
int32_t zindaradsp_zdrAbsDiffs32Q(ZDR_PAIR(int32_t));
int32_t zindaradsp_zdrAbsDifff32Q(ZDR_PAIR(float));
#undef ZDR_PAIR

/* Between an image and a constant for each of its channels. */
#define ZDR_ONE_CHANNEL(T, Value) const T *src, uint32_t srcLen, Value value, ZDR_SHAPE_AND_DST(T)
int32_t zindaradsp_zdrAbsDiffVu8Q(ZDR_ONE_CHANNEL(uint8_t, uint8_t));
int32_t zindaradsp_zdrAbsDiffVs32Q(ZDR_ONE_CHANNEL(int32_t, uint32_t));
int32_t zindaradsp_zdrAbsDiffVf32Q(ZDR_ONE_CHANNEL(float, uint32_t));
#undef ZDR_ONE_CHANNEL

#define ZDR_THREE_CHANNELS(T, Value) \
  const T *src, uint32_t srcLen, Value value0, Value value1, Value value2, ZDR_SHAPE_AND_DST(T)
int32_t zindaradsp_zdrAbsDiffVc3u8Q(ZDR_THREE_CHANNELS(uint8_t, uint8_t));
int32_t zindaradsp_zdrAbsDiffVc3s32Q(ZDR_THREE_CHANNELS(int32_t, uint32_t));
int32_t zindaradsp_zdrAbsDiffVc3f32Q(ZDR_THREE_CHANNELS(float, uint32_t));
#undef ZDR_THREE_CHANNELS

#define ZDR_FOUR_CHANNELS(T, Value) \
  const T *src, uint32_t srcLen, Value value0, Value value1, Value value2, Value value3, ZDR_SHAPE_AND_DST(T)
int32_t zindaradsp_zdrAbsDiffVc4u8Q(ZDR_FOUR_CHANNELS(uint8_t, uint8_t));
int32_t zindaradsp_zdrAbsDiffVc4s32Q(ZDR_FOUR_CHANNELS(int32_t, uint32_t));
int32_t zindaradsp_zdrAbsDiffVc4f32Q(ZDR_FOUR_CHANNELS(float, uint32_t));
#undef ZDR_FOUR_CHANNELS

#undef ZDR_SHAPE_AND_DST

ZDR_END_EXPORTS

#endif
