/* Colour conversions from one array into another. Neither may be null. */
#ifndef ZINDARADSP_COLOUR_H
#define ZINDARADSP_COLOUR_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

/* Packed pixels. Each image must hold its plane, at 1 byte a pixel for grey, 2 for 565, 3 for 888 and YCrCb, and 4 for
 * 8888 and LAB. */
typedef int32_t ZdrColourPacked(ZDR_IMAGE_TO_IMAGE(uint8_t, uint8_t));
ZdrColourPacked zindaradsp_zdrColorRGB888toYCrCbu8Q;
ZdrColourPacked zindaradsp_zdrColorRGB888ToGrayu8Q;
ZdrColourPacked zindaradsp_zdrColorRGBA8888ToLABu8Q;
ZdrColourPacked zindaradsp_zdrColorRGB565ToRGB888u8Q;
ZdrColourPacked zindaradsp_zdrColorRGB565ToRGBA8888u8Q;
ZdrColourPacked zindaradsp_zdrColorRGB565ToBGR565u8Q;
ZdrColourPacked zindaradsp_zdrColorRGB565ToBGR888u8Q;
ZdrColourPacked zindaradsp_zdrColorRGB565ToBGRA8888u8Q;
ZdrColourPacked zindaradsp_zdrColorRGB888ToRGB565u8Q;
ZdrColourPacked zindaradsp_zdrColorRGB888ToRGBA8888u8Q;
ZdrColourPacked zindaradsp_zdrColorRGB888ToBGR565u8Q;
ZdrColourPacked zindaradsp_zdrColorRGB888ToBGR888u8Q;
ZdrColourPacked zindaradsp_zdrColorRGB888ToBGRA8888u8Q;
ZdrColourPacked zindaradsp_zdrColorRGBA8888ToRGB565u8Q;
ZdrColourPacked zindaradsp_zdrColorRGBA8888ToRGB888u8Q;
ZdrColourPacked zindaradsp_zdrColorRGBA8888ToBGR565u8Q;
ZdrColourPacked zindaradsp_zdrColorRGBA8888ToBGR888u8Q;
ZdrColourPacked zindaradsp_zdrColorRGBA8888ToBGRA8888u8Q;

int32_t zindaradsp_zdrColorRGB888ToHSV888u8Q(ZDR_IMAGE_TO_IMAGE(uint8_t, uint8_t), int32_t* status);

/* `src` holds the whole macroblocks that cover the image, and `dst` 3 x width x height bytes. */
typedef int32_t ZdrColourMacroblocks(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height, uint8_t* dst,
                                     uint32_t dstLen);
ZdrColourMacroblocks zindaradsp_zdrColorYCrCbH2V2toRGB888u8Q; /* 16 x 16 pixels in 384 bytes */
ZdrColourMacroblocks zindaradsp_zdrColorYCrCbH2V1toRGB888u8Q; /* 16 x 8 in 256 */
ZdrColourMacroblocks zindaradsp_zdrColorYCrCbH1V2toRGB888u8Q; /* 8 x 16 in 256 */
ZdrColourMacroblocks zindaradsp_zdrColorYCrCbH1V1toRGB888u8Q; /* 8 x 8 in 192 */

/* `src` holds the luma and two chroma planes of half the width and height, rounded up. `dst` has two pixels a word. */
int32_t zindaradsp_zdrColorYUV420toRGB565u8Q(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                             uint32_t* dst, uint32_t dstLen);

/* `src` holds `height` rows of Y and (height + 1) / 2 rows of CrCb, each of `width` bytes. `dst` holds its plane. */
int32_t zindaradsp_zdrColorYCrCb420PseudoPlanarToRGB8888u8Q(const uint8_t* src, uint32_t srcLen, uint32_t width,
                                                            uint32_t height, uint32_t srcYStride, uint32_t srcCStride,
                                                            uint32_t* dst, uint32_t dstLen, uint32_t dstStride);

ZDR_END_EXPORTS

#endif
