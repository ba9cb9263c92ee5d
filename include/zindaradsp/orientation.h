/* Transposes, flips and rotations. Both images must be non-null, not empty, and hold their planes; otherwise the result
 * is RESULT_CHECK_FAILED. A `status` word is preset to STATUS_FAILED. */
#ifndef ZINDARADSP_ORIENTATION_H
#define ZINDARADSP_ORIENTATION_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

/* `dst` has `width` rows of `height` pixels. */
int32_t zindaradsp_zdrTransposeu8Q(ZDR_IMAGE_TO_IMAGE(uint8_t, uint8_t));
int32_t zindaradsp_zdrTransposeu16Q(ZDR_IMAGE_TO_IMAGE(uint16_t, uint16_t));
int32_t zindaradsp_zdrTransposef32Q(ZDR_IMAGE_TO_IMAGE(float, float));
int32_t zindaradsp_zdrTransposeRGB888u8Q(ZDR_IMAGE_TO_IMAGE(uint8_t, uint8_t), int32_t* status);

/* With `inPlace` 1, the whole word, the result overwrites `src`, laid out with `dstStride`, and is then copied to
 * `dst`; so `src` must hold the destination's plane too. Only the low byte of `flipCode` counts. */
#define ZDR_FLIP(T)                                                                                      \
  T *src, uint32_t srcLen, uint32_t width, uint32_t height, uint32_t srcStride, T *dst, uint32_t dstLen, \
      uint32_t dstStride, uint32_t flipCode, uint32_t inPlace
int32_t zindaradsp_zdrFlipu8Q(ZDR_FLIP(uint8_t));
int32_t zindaradsp_zdrFlipu16Q(ZDR_FLIP(uint16_t));
int32_t zindaradsp_zdrFlipRGB888u8Q(ZDR_FLIP(uint8_t), int32_t* status);
#undef ZDR_FLIP

/* Only the low byte of `rotation` counts: with 1 `dst` has the shape of `src`, with any other value that of its
 * transpose. An interleaved pixel is two bytes. */
typedef int32_t ZdrRotateImage(ZDR_IMAGE_TO_IMAGE(uint8_t, uint8_t), uint32_t rotation, int32_t* status);
ZdrRotateImage zindaradsp_zdrRotateImageu8Q;
ZdrRotateImage zindaradsp_zdrRotateImageInterleavedu8Q;

ZDR_END_EXPORTS

#endif
