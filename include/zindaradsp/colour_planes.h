/* Colour conversions from or to YCbCr images whose planes are separate arrays. A planar image has a Y, a Cb and a Cr
 * plane; a pseudo-planar one ("pseudo") has a Y plane and a plane C of interleaved Cb and Cr; a packed one is RGB.
 *
 * Every plane must be non-null and be held by its array. `width` and `height` are those of the Y plane, and a row
 * without gaps takes these bytes:
 *
 *                       4:4:4        4:2:2 and 4:2:0
 *   Cb or Cr            width        (width + 1) / 2
 *   interleaved C       2 x width    width
 *
 * With `row` for the stride, or those bytes when it is 0, a 4:2:0 chroma plane takes row x ((height + 1) / 2) bytes
 * in the conversions to RGB, and (row x (height + 1)) / 2 bytes in all others. */
#ifndef ZINDARADSP_COLOUR_PLANES_H
#define ZINDARADSP_COLOUR_PLANES_H

#include "zindaradsp/types.h"

/* Declares the entry points that convert between packed RGB images and YCbCr images in separate
   arrays, and between the YCbCr layouts themselves. Seven function types, one for each pairing of
   source and destination layout used here, fix the parameter lists, and each entry point is then
   declared from one of them. The name alone carries the pixel format and the chroma subsampling,
   so the caller must pick the function that matches its buffers. Data goes from the const source
   arrays to the destination arrays, each passed with its own element count, while one `width` and
   `height` serve both sides. */
ZDR_BEGIN_EXPORTS

typedef int32_t ZdrColourPlanarToPacked(const uint8_t* srcY, uint32_t srcYLen, const uint8_t* srcCb, uint32_t srcCbLen,
                                        const uint8_t* srcCr, uint32_t srcCrLen, uint32_t width, uint32_t height,
                                        uint32_t srcYStride, uint32_t srcCbStride, uint32_t srcCrStride, uint8_t* dst,
                                        uint32_t dstLen, uint32_t dstStride);
/* These names are declared through a function type, so editing the typedef changes all nine
   signatures at once. C and C++ do not let a definition use such a typedef, so each definition
   must spell out the same parameters. For 6 x 4 pixels without gaps, Y, Cb and Cr take 24 bytes
   each, and a packed row takes 12, 18 or 24 bytes for 565, 888 or 8888. */
ZdrColourPlanarToPacked zindaradsp_zdrColorYCbCr444PlanarToRGB565u8Q;
ZdrColourPlanarToPacked zindaradsp_zdrColorYCbCr444PlanarToRGB888u8Q;
ZdrColourPlanarToPacked zindaradsp_zdrColorYCbCr444PlanarToRGBA8888u8Q;
/* Chroma is halved across only, so it keeps `height` rows: at 6 x 4 a plane without gaps takes 3 x
   4 = 12 bytes. A width of 5 also gives 3 bytes a row, because the half is rounded up. */
ZdrColourPlanarToPacked zindaradsp_zdrColorYCbCr422PlanarToRGB565u8Q;
ZdrColourPlanarToPacked zindaradsp_zdrColorYCbCr422PlanarToRGB888u8Q;
ZdrColourPlanarToPacked zindaradsp_zdrColorYCbCr422PlanarToRGBA8888u8Q;
/* The rows are halved first here, giving a whole number of them: 6 x 4 needs 3 x 2 = 6 bytes for
   each chroma plane, and 6 x 5 needs 3 x 3 = 9. */
ZdrColourPlanarToPacked zindaradsp_zdrColorYCbCr420PlanarToRGB565u8Q;
ZdrColourPlanarToPacked zindaradsp_zdrColorYCbCr420PlanarToRGB888u8Q;
ZdrColourPlanarToPacked zindaradsp_zdrColorYCbCr420PlanarToRGBA8888u8Q;

/* Cb and Cr share one array, one count and one stride. `srcCStride` is in bytes, not in pairs. */
typedef int32_t ZdrColourPseudoToPacked(const uint8_t* srcY, uint32_t srcYLen, const uint8_t* srcC, uint32_t srcCLen,
                                        uint32_t width, uint32_t height, uint32_t srcYStride, uint32_t srcCStride,
                                        uint8_t* dst, uint32_t dstLen, uint32_t dstStride);
ZdrColourPseudoToPacked zindaradsp_zdrColorYCbCr444PseudoPlanarToRGB565u8Q;
ZdrColourPseudoToPacked zindaradsp_zdrColorYCbCr444PseudoPlanarToRGB888u8Q;
ZdrColourPseudoToPacked zindaradsp_zdrColorYCbCr444PseudoPlanarToRGBA8888u8Q;
/* At a width of 5 an interleaved row counts as 5 bytes, though separate Cb and Cr rows take 3
   each. Do not derive one size from the other when the width is odd. */
ZdrColourPseudoToPacked zindaradsp_zdrColorYCbCr422PseudoPlanarToRGB565u8Q;
ZdrColourPseudoToPacked zindaradsp_zdrColorYCbCr422PseudoPlanarToRGB888u8Q;
ZdrColourPseudoToPacked zindaradsp_zdrColorYCbCr422PseudoPlanarToRGBA8888u8Q;
/* A 6 x 4 image needs 6 x 2 = 12 bytes of C. */
ZdrColourPseudoToPacked zindaradsp_zdrColorYCbCr420PseudoPlanarToRGB565u8Q;
ZdrColourPseudoToPacked zindaradsp_zdrColorYCbCr420PseudoPlanarToRGB888u8Q;
ZdrColourPseudoToPacked zindaradsp_zdrColorYCbCr420PseudoPlanarToRGBA8888u8Q;

/* The source stride follows the dimensions, but the destination strides come after all the
   destination arrays. Counts and strides are all `uint32_t`, so swapped arguments compile without
   complaint. */
typedef int32_t ZdrColourPackedToPlanar(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                        uint32_t srcStride, uint8_t* dstY, uint32_t dstYLen, uint8_t* dstCb,
                                        uint32_t dstCbLen, uint8_t* dstCr, uint32_t dstCrLen, uint32_t dstYStride,
                                        uint32_t dstCbStride, uint32_t dstCrStride);
ZdrColourPackedToPlanar zindaradsp_zdrColorRGB565ToYCbCr444Planaru8Q;
ZdrColourPackedToPlanar zindaradsp_zdrColorRGB565ToYCbCr422Planaru8Q;
/* The product is halved last here, so an even height asks for half a row more than the conversions
   to RGB do. At 6 x 4 each chroma plane needs (3 x 5) / 2 = 7 bytes, not 6; at 6 x 5 both rules
   give 9. */
ZdrColourPackedToPlanar zindaradsp_zdrColorRGB565ToYCbCr420Planaru8Q;
ZdrColourPackedToPlanar zindaradsp_zdrColorRGB888ToYCbCr444Planaru8Q;
ZdrColourPackedToPlanar zindaradsp_zdrColorRGB888ToYCbCr422Planaru8Q;
ZdrColourPackedToPlanar zindaradsp_zdrColorRGB888ToYCbCr420Planaru8Q;
ZdrColourPackedToPlanar zindaradsp_zdrColorRGBA8888ToYCbCr444Planaru8Q;
ZdrColourPackedToPlanar zindaradsp_zdrColorRGBA8888ToYCbCr422Planaru8Q;
ZdrColourPackedToPlanar zindaradsp_zdrColorRGBA8888ToYCbCr420Planaru8Q;

typedef int32_t ZdrColourPackedToPseudo(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                        uint32_t srcStride, uint8_t* dstY, uint32_t dstYLen, uint8_t* dstC,
                                        uint32_t dstCLen, uint32_t dstYStride, uint32_t dstCStride);
ZdrColourPackedToPseudo zindaradsp_zdrColorRGB565ToYCbCr444PseudoPlanaru8Q;
ZdrColourPackedToPseudo zindaradsp_zdrColorRGB565ToYCbCr422PseudoPlanaru8Q;
/* By the same rule C needs (6 x 5) / 2 = 15 bytes at 6 x 4, where two whole rows would be 12. */
ZdrColourPackedToPseudo zindaradsp_zdrColorRGB565ToYCbCr420PseudoPlanaru8Q;
ZdrColourPackedToPseudo zindaradsp_zdrColorRGB888ToYCbCr444PseudoPlanaru8Q;
ZdrColourPackedToPseudo zindaradsp_zdrColorRGB888ToYCbCr422PseudoPlanaru8Q;
ZdrColourPackedToPseudo zindaradsp_zdrColorRGB888ToYCbCr420PseudoPlanaru8Q;
ZdrColourPackedToPseudo zindaradsp_zdrColorRGBA8888ToYCbCr444PseudoPlanaru8Q;
ZdrColourPackedToPseudo zindaradsp_zdrColorRGBA8888ToYCbCr422PseudoPlanaru8Q;
ZdrColourPackedToPseudo zindaradsp_zdrColorRGBA8888ToYCbCr420PseudoPlanaru8Q;

/* No separate destination size exists, so these change the chroma layout and never the image
   dimensions. */
typedef int32_t ZdrColourPlanarToPlanar(const uint8_t* srcY, uint32_t srcYLen, const uint8_t* srcCb, uint32_t srcCbLen,
                                        const uint8_t* srcCr, uint32_t srcCrLen, uint32_t width, uint32_t height,
                                        uint32_t srcYStride, uint32_t srcCbStride, uint32_t srcCrStride, uint8_t* dstY,
                                        uint32_t dstYLen, uint8_t* dstCb, uint32_t dstCbLen, uint8_t* dstCr,
                                        uint32_t dstCrLen, uint32_t dstYStride, uint32_t dstCbStride,
                                        uint32_t dstCrStride);
/* Only pairs with different subsampling are declared; there is no planar entry point from a layout
   to itself. */
ZdrColourPlanarToPlanar zindaradsp_zdrColorYCbCr444PlanarToYCbCr422Planaru8Q;
ZdrColourPlanarToPlanar zindaradsp_zdrColorYCbCr444PlanarToYCbCr420Planaru8Q;
ZdrColourPlanarToPlanar zindaradsp_zdrColorYCbCr422PlanarToYCbCr444Planaru8Q;
ZdrColourPlanarToPlanar zindaradsp_zdrColorYCbCr422PlanarToYCbCr420Planaru8Q;
/* The larger 4:2:0 size holds for sources too. Chroma planes of 6 bytes that suffice for a 6 x 4
   conversion to RGB are one byte short here. */
ZdrColourPlanarToPlanar zindaradsp_zdrColorYCbCr420PlanarToYCbCr444Planaru8Q;
ZdrColourPlanarToPlanar zindaradsp_zdrColorYCbCr420PlanarToYCbCr422Planaru8Q;

/* Unlike the planar to planar group, this one includes equal subsampling on both sides, since the
   layout still changes from two chroma planes to one. */
typedef int32_t ZdrColourPlanarToPseudo(const uint8_t* srcY, uint32_t srcYLen, const uint8_t* srcCb, uint32_t srcCbLen,
                                        const uint8_t* srcCr, uint32_t srcCrLen, uint32_t width, uint32_t height,
                                        uint32_t srcYStride, uint32_t srcCbStride, uint32_t srcCrStride, uint8_t* dstY,
                                        uint32_t dstYLen, uint8_t* dstC, uint32_t dstCLen, uint32_t dstYStride,
                                        uint32_t dstCStride);
ZdrColourPlanarToPseudo zindaradsp_zdrColorYCbCr444PlanarToYCbCr444PseudoPlanaru8Q;
ZdrColourPlanarToPseudo zindaradsp_zdrColorYCbCr444PlanarToYCbCr422PseudoPlanaru8Q;
ZdrColourPlanarToPseudo zindaradsp_zdrColorYCbCr444PlanarToYCbCr420PseudoPlanaru8Q;
ZdrColourPlanarToPseudo zindaradsp_zdrColorYCbCr422PlanarToYCbCr444PseudoPlanaru8Q;
ZdrColourPlanarToPseudo zindaradsp_zdrColorYCbCr422PlanarToYCbCr422PseudoPlanaru8Q;
ZdrColourPlanarToPseudo zindaradsp_zdrColorYCbCr422PlanarToYCbCr420PseudoPlanaru8Q;
ZdrColourPlanarToPseudo zindaradsp_zdrColorYCbCr420PlanarToYCbCr444PseudoPlanaru8Q;
ZdrColourPlanarToPseudo zindaradsp_zdrColorYCbCr420PlanarToYCbCr422PseudoPlanaru8Q;
/* Size each side by itself: at 6 x 4 the sources need 7 bytes each, 14 together, but `dstC` needs
   15, because the halving rounds down once for each plane. */
ZdrColourPlanarToPseudo zindaradsp_zdrColorYCbCr420PlanarToYCbCr420PseudoPlanaru8Q;

typedef int32_t ZdrColourPseudoToPseudo(const uint8_t* srcY, uint32_t srcYLen, const uint8_t* srcC, uint32_t srcCLen,
                                        uint32_t width, uint32_t height, uint32_t srcYStride, uint32_t srcCStride,
                                        uint8_t* dstY, uint32_t dstYLen, uint8_t* dstC, uint32_t dstCLen,
                                        uint32_t dstYStride, uint32_t dstCStride);
ZdrColourPseudoToPseudo zindaradsp_zdrColorYCbCr444PseudoPlanarToYCbCr422PseudoPlanaru8Q;
ZdrColourPseudoToPseudo zindaradsp_zdrColorYCbCr444PseudoPlanarToYCbCr420PseudoPlanaru8Q;
ZdrColourPseudoToPseudo zindaradsp_zdrColorYCbCr422PseudoPlanarToYCbCr444PseudoPlanaru8Q;
ZdrColourPseudoToPseudo zindaradsp_zdrColorYCbCr422PseudoPlanarToYCbCr420PseudoPlanaru8Q;
/* An explicit stride takes the place of the row size in the rule: with `srcCStride` 8 and a height
   of 4, `srcC` needs (8 x 5) / 2 = 20 bytes. */
ZdrColourPseudoToPseudo zindaradsp_zdrColorYCbCr420PseudoPlanarToYCbCr444PseudoPlanaru8Q;
ZdrColourPseudoToPseudo zindaradsp_zdrColorYCbCr420PseudoPlanarToYCbCr422PseudoPlanaru8Q;

/* The two chroma destinations have independent strides, and a 0 in either stands for that plane's
   own row without gaps. */
typedef int32_t ZdrColourPseudoToPlanar(const uint8_t* srcY, uint32_t srcYLen, const uint8_t* srcC, uint32_t srcCLen,
                                        uint32_t width, uint32_t height, uint32_t srcYStride, uint32_t srcCStride,
                                        uint8_t* dstY, uint32_t dstYLen, uint8_t* dstCb, uint32_t dstCbLen,
                                        uint8_t* dstCr, uint32_t dstCrLen, uint32_t dstYStride, uint32_t dstCbStride,
                                        uint32_t dstCrStride);
ZdrColourPseudoToPlanar zindaradsp_zdrColorYCbCr444PseudoPlanarToYCbCr444Planaru8Q;
ZdrColourPseudoToPlanar zindaradsp_zdrColorYCbCr444PseudoPlanarToYCbCr422Planaru8Q;
ZdrColourPseudoToPlanar zindaradsp_zdrColorYCbCr444PseudoPlanarToYCbCr420Planaru8Q;
ZdrColourPseudoToPlanar zindaradsp_zdrColorYCbCr422PseudoPlanarToYCbCr444Planaru8Q;
ZdrColourPseudoToPlanar zindaradsp_zdrColorYCbCr422PseudoPlanarToYCbCr422Planaru8Q;
ZdrColourPseudoToPlanar zindaradsp_zdrColorYCbCr422PseudoPlanarToYCbCr420Planaru8Q;
ZdrColourPseudoToPlanar zindaradsp_zdrColorYCbCr420PseudoPlanarToYCbCr444Planaru8Q;
ZdrColourPseudoToPlanar zindaradsp_zdrColorYCbCr420PseudoPlanarToYCbCr422Planaru8Q;
ZdrColourPseudoToPlanar zindaradsp_zdrColorYCbCr420PseudoPlanarToYCbCr420Planaru8Q;

ZDR_END_EXPORTS

#endif
