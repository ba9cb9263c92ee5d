/* Resizing of 8-bit images. Both images must be non-null and hold their planes, and `status` must not be null.
 * A pixel of an interleaved image is two bytes. */
#ifndef ZINDARADSP_SCALING_H
#define ZINDARADSP_SCALING_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

/* To a size of the caller's choice, which is not compared with the source's. */
#define ZDR_TO_SIZE                                                                                       \
  const uint8_t *src, uint32_t srcLen, uint32_t width, uint32_t height, uint32_t srcStride, uint8_t *dst, \
      uint32_t dstLen, uint32_t dstWidth, uint32_t dstHeight, uint32_t dstStride
typedef int32_t ZdrScaleToSize(ZDR_TO_SIZE);
ZdrScaleToSize zindaradsp_zdrScaleDownu8Q;
ZdrScaleToSize zindaradsp_zdrScaleDownBLu8Q;
ZdrScaleToSize zindaradsp_zdrScaleDownMNu8Q;
ZdrScaleToSize zindaradsp_zdrScaleDownMNInterleaveu8Q;
ZdrScaleToSize zindaradsp_zdrScaleUpPolyu8Q;
ZdrScaleToSize zindaradsp_zdrScaleUpPolyInterleaveu8Q;
int32_t zindaradsp_zdrScaleDownNNu8Q(ZDR_TO_SIZE, int32_t* status);

/* Only the low 8 bits of an option word count. */
int32_t zindaradsp_zdrScaleu8Q(ZDR_TO_SIZE, uint32_t optionWord, int32_t* status);
int32_t zindaradsp_zdrScaleu8_v2Q(ZDR_TO_SIZE, uint32_t optionWord, uint32_t optionWord2, uint8_t optionByte,
                                  int32_t* status);
#undef ZDR_TO_SIZE

/* By a fixed factor. `width` and `height` are the source's. */
typedef int32_t ZdrScaleByFactor(ZDR_IMAGE_TO_IMAGE(uint8_t, uint8_t));
typedef int32_t ZdrScaleByFactorWithStatus(ZDR_IMAGE_TO_IMAGE(uint8_t, uint8_t), int32_t* status);

/* To twice the height (vertical), twice the width (horizontal), or both. */
ZdrScaleByFactor zindaradsp_zdrUpsampleVerticalu8Q;
ZdrScaleByFactor zindaradsp_zdrUpsampleHorizontalu8Q;
ZdrScaleByFactor zindaradsp_zdrUpsample2Du8Q;
ZdrScaleByFactor zindaradsp_zdrUpsampleVerticalInterleavedu8Q;
ZdrScaleByFactor zindaradsp_zdrUpsampleHorizontalInterleavedu8Q;
ZdrScaleByFactor zindaradsp_zdrUpsample2DInterleavedu8Q;
ZdrScaleByFactor zindaradsp_zdrScaleUpBy2Gaussian5x5u8Q;

/* To half of each side, rounded up. */
ZdrScaleByFactorWithStatus zindaradsp_zdrScaleDownBy2Gaussian3x3u8Q;
ZdrScaleByFactor zindaradsp_zdrScaleDownBy2Gaussian5x5u8_v2Q;
int32_t zindaradsp_zdrScaleDownBy2Gaussian5x5u8Q(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                                 uint8_t* dst, uint32_t dstLen);

/* To two pixels for each whole three of a side. */
ZdrScaleByFactorWithStatus zindaradsp_zdrScaleDown3To2u8Q;

/* To one Nth of each side. Either `dstStride` is 0 and `dst` holds width x height / (N x N) bytes, or it is at least
 * width / N and `dst` holds dstStride x height / N. */
ZdrScaleByFactorWithStatus zindaradsp_zdrScaleDownBy2u8Q;
ZdrScaleByFactorWithStatus zindaradsp_zdrScaleDownBy4u8Q;

ZDR_END_EXPORTS

#endif
