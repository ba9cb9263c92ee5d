/* Dilation and erosion. Both images must be non-null and hold their planes. */
#ifndef ZINDARADSP_MORPHOLOGY_H
#define ZINDARADSP_MORPHOLOGY_H

#include "zindaradsp/types.h"

/* Declares 8-bit image filters as dilate and erode pairs in three forms: plain 3x3, 3x3 with
   options and a status word, and one sized by the caller. The last two forms are function
   typedefs, so both members of a pair keep one parameter list. */
ZDR_BEGIN_EXPORTS

int32_t zindaradsp_zdrFilterDilate3x3u8Q(ZDR_IMAGE_TO_IMAGE(uint8_t, uint8_t));
int32_t zindaradsp_zdrFilterErode3x3u8Q(ZDR_IMAGE_TO_IMAGE(uint8_t, uint8_t));

/* Only the low byte of `optionWord` counts. */
typedef int32_t ZdrMorphologyWithOptions(ZDR_IMAGE_TO_IMAGE(uint8_t, uint8_t), uint32_t optionWord, uint8_t optionByte,
                                         int32_t* status);
/* This declares a function, not a pointer; C does not let a definition use the typedef, so it must
   spell out the same parameters. */
ZdrMorphologyWithOptions zindaradsp_zdrFilterDilate3x3u8_v3Q;
ZdrMorphologyWithOptions zindaradsp_zdrFilterErode3x3u8_v3Q;

/* `n` stands between the source and destination arguments, whereas the options above follow both
   images. */
typedef int32_t ZdrMorphologyNxN(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                 uint32_t srcStride, uint32_t n, uint8_t* dst, uint32_t dstLen, uint32_t dstStride,
                                 int32_t* status);
ZdrMorphologyNxN zindaradsp_zdrFilterDilateNxNu8Q;
ZdrMorphologyNxN zindaradsp_zdrFilterErodeNxNu8Q;

ZDR_END_EXPORTS

#endif
