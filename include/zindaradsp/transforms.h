/* Wavelet, cosine and Fourier transforms. Both images must be non-null and hold their planes. */
#ifndef ZINDARADSP_TRANSFORMS_H
#define ZINDARADSP_TRANSFORMS_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

/* The destination has the shape of the source. */
int32_t zindaradsp_zdrDWTHaaru8Q(ZDR_IMAGE_TO_IMAGE(uint8_t, int16_t));
int32_t zindaradsp_zdrIDWTHaars16Q(ZDR_IMAGE_TO_IMAGE(int16_t, uint8_t));
int32_t zindaradsp_zdrDWT53Tabs16Q(ZDR_IMAGE_TO_IMAGE(int16_t, int16_t));
int32_t zindaradsp_zdrIDWT53Tabs16Q(ZDR_IMAGE_TO_IMAGE(int16_t, int16_t));
int32_t zindaradsp_zdrDCTu8Q(ZDR_IMAGE_TO_IMAGE(uint8_t, int16_t));
int32_t zindaradsp_zdrIDCTs16Q(ZDR_IMAGE_TO_IMAGE(int16_t, uint8_t));

/* The destination has `width` rows of `height` elements. */
int32_t zindaradsp_zdrDWTHaarTransposeu8Q(ZDR_IMAGE_TO_IMAGE(uint8_t, int16_t));
int32_t zindaradsp_zdrIDWTHaarTransposes16Q(ZDR_IMAGE_TO_IMAGE(int16_t, uint8_t));
int32_t zindaradsp_zdrDWT53TabTransposes16Q(ZDR_IMAGE_TO_IMAGE(int16_t, int16_t));
int32_t zindaradsp_zdrIDWT53TabTransposes16Q(ZDR_IMAGE_TO_IMAGE(int16_t, int16_t));

/* A spectrum has two floats to a pixel, and `width` counts the elements of a source row: a destination row has
 * 2 x `width` elements going forward and `width` / 2 going back. `status` must not be null. */
int32_t zindaradsp_zdrFFTu8Q(ZDR_IMAGE_TO_IMAGE(uint8_t, float), int32_t* status);
int32_t zindaradsp_zdrIFFTf32Q(ZDR_IMAGE_TO_IMAGE(float, uint8_t), int32_t* status);

ZDR_END_EXPORTS

#endif
