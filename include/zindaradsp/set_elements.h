/* Sets the pixels of an image to a constant for each channel. `dst` must be non-null and hold its plane.
 *
 * `maskLen` must be exactly maskStride x height, or 0 for a null mask. That holds even for a `maskStride` below
 * `width`, which makes the vision function ignore the mask. */
#ifndef ZINDARADSP_SET_ELEMENTS_H
#define ZINDARADSP_SET_ELEMENTS_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

#define ZDR_MASK const uint8_t *mask, uint32_t maskLen, uint32_t maskStride

/* Works on `dst` itself. */
int32_t zindaradsp_zdrSetElementsu8Q(uint8_t* dst, uint32_t dstLen, uint32_t width, uint32_t height, uint32_t stride,
                                     uint8_t value, ZDR_MASK);

/* These write `src`, then copy all of it to `dst`. It must be non-null and exactly as long as `dst`. */
#define ZDR_IMAGES(T) T *src, uint32_t srcLen, T *dst, uint32_t dstLen, uint32_t width, uint32_t height, uint32_t stride
int32_t zindaradsp_zdrSetElementss32Q(ZDR_IMAGES(int32_t), uint32_t value, ZDR_MASK);
int32_t zindaradsp_zdrSetElementsf32Q(ZDR_IMAGES(float), uint32_t value, ZDR_MASK);

#define ZDR_THREE_CHANNELS(T, Value) ZDR_IMAGES(T), Value value0, Value value1, Value value2, ZDR_MASK
int32_t zindaradsp_zdrSetElementsc3u8Q(ZDR_THREE_CHANNELS(uint8_t, uint8_t));
int32_t zindaradsp_zdrSetElementsc3s32Q(ZDR_THREE_CHANNELS(int32_t, uint32_t));
int32_t zindaradsp_zdrSetElementsc3f32Q(ZDR_THREE_CHANNELS(float, uint32_t));
#undef ZDR_THREE_CHANNELS

#define ZDR_FOUR_CHANNELS(T, Value) ZDR_IMAGES(T), Value value0, Value value1, Value value2, Value value3, ZDR_MASK
int32_t zindaradsp_zdrSetElementsc4u8Q(ZDR_FOUR_CHANNELS(uint8_t, uint8_t));
int32_t zindaradsp_zdrSetElementsc4s32Q(ZDR_FOUR_CHANNELS(int32_t, uint32_t));
int32_t zindaradsp_zdrSetElementsc4f32Q(ZDR_FOUR_CHANNELS(float, uint32_t));
#undef ZDR_FOUR_CHANNELS

#undef ZDR_IMAGES
#undef ZDR_MASK

ZDR_END_EXPORTS

#endif
