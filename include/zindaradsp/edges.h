/* Canny and Sobel edge filters. `src` and `dst` must be non-null and hold their planes. A gradient output is left out
 * by passing null, not by a count of 0; one that is given must hold its plane. */
#ifndef ZINDARADSP_EDGES_H
#define ZINDARADSP_EDGES_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

int32_t zindaradsp_zdrFilterCanny3x3u8Q(ZDR_IMAGE_TO_IMAGE(uint8_t, uint8_t), uint32_t threshold1, uint32_t threshold2);
int32_t zindaradsp_zdrFilterCanny3x3u8_v3Q(ZDR_IMAGE_TO_IMAGE(uint8_t, uint8_t), int16_t* gx, uint32_t gxLen,
                                           int16_t* gy, uint32_t gyLen, uint32_t gradStride, uint32_t threshold1,
                                           uint32_t threshold2);

/* `kernelSize` is 3, 5 or 7, as a whole word. At least one gradient must be given, and its count must be exactly that
 * of its plane. Only the low byte of `cannyByte` counts. */
int32_t zindaradsp_zdrFilterCannyu8Q(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                     uint32_t srcStride, uint32_t kernelSize, uint32_t threshold1, uint32_t threshold2,
                                     uint32_t cannyByte, uint8_t* dst, uint32_t dstLen, uint32_t dstStride, int16_t* gx,
                                     uint32_t gxLen, int16_t* gy, uint32_t gyLen, uint32_t gradStride, int32_t* status);

int32_t zindaradsp_zdrFilterSobel3x3u8Q(ZDR_IMAGE_TO_IMAGE(uint8_t, uint8_t));

/* `status` must not be null. Only the low byte of `extraByte1` counts. */
typedef int32_t ZdrSobelDerivatives(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                    uint32_t srcStride, int16_t* dx, uint32_t dxLen, int16_t* dy, uint32_t dyLen,
                                    uint32_t dxyStride, uint32_t extraByte1, uint8_t extraWord, int32_t* status);
ZdrSobelDerivatives zindaradsp_zdrFilterSobel3x3u8s16Q;
ZdrSobelDerivatives zindaradsp_zdrFilterSobel5x5u8s16Q;
ZdrSobelDerivatives zindaradsp_zdrFilterSobel7x7u8s16Q;

/* Edge weighting, in place. `image` must be non-null and hold exactly its plane. */
int32_t zindaradsp_zdrEdgeWeightings16Q(int16_t* image, uint32_t imageLen, uint32_t width, uint32_t height,
                                        uint32_t imageStride, uint32_t option1, uint32_t option2, uint32_t option3,
                                        uint32_t option4, uint32_t option5);

ZDR_END_EXPORTS

#endif
