/* Integrals of 8-bit images. No array may be null, and every image and table must hold its plane. The table of
 * w x h pixels is a plane of (w + 1) x (h + 1) entries. */
#ifndef ZINDARADSP_INTEGRALS_H
#define ZINDARADSP_INTEGRALS_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

/* One line, of exactly `width` or 64 pixels. Neither output word may be null. */
int32_t zindaradsp_zdrIntegrateImageLineu8Q(const uint8_t* src, uint32_t srcLen, uint16_t width, uint32_t* out1,
                                            uint32_t* out2);
int32_t zindaradsp_zdrIntegrateImageLine64u8Q(const uint8_t* src, uint32_t srcLen, uint16_t* out1, uint32_t* out2);

/* A whole image. */
int32_t zindaradsp_zdrIntegrateImageu8Q(ZDR_IMAGE_TO_IMAGE(uint8_t, uint32_t));

/* The same, into two tables. */
int32_t zindaradsp_zdrIntegrateImageu8u64Q(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                           uint32_t srcStride, uint32_t* dst1, uint32_t dst1Len, uint64_t* dst2,
                                           uint32_t dst2Len, uint32_t dst1Stride, uint32_t dst2Stride);

/* Only the vision library knows the shape of a tilted table: `dstLen` and `dstStride` are not checked. */
int32_t zindaradsp_zdrTiltedIntegralsu8s32Q(ZDR_IMAGE_TO_IMAGE(uint8_t, int32_t));

/* A patch, into two tables of its size. That the patch lies inside the image is not checked. */
#define ZDR_PATCH                                                                                            \
  const uint8_t *src, uint32_t srcLen, uint32_t width, uint32_t height, uint32_t srcStride, uint32_t patchX, \
      uint32_t patchY
typedef int32_t ZdrIntegrateSquarePatch(ZDR_PATCH, uint32_t* out1, uint32_t out1Len, uint32_t* out2, uint32_t out2Len);
ZdrIntegrateSquarePatch zindaradsp_zdrIntegratePatch12x12u8Q;
ZdrIntegrateSquarePatch zindaradsp_zdrIntegratePatch18x18u8Q;
int32_t zindaradsp_zdrIntegratePatchu8Q(ZDR_PATCH, uint32_t patchWidth, uint32_t patchHeight, uint32_t* out1,
                                        uint32_t out1Len, uint32_t* out2, uint32_t out2Len);
int32_t zindaradsp_zdrIntegratePatchu8_v3Q(ZDR_PATCH, uint32_t patchWidth, uint32_t patchHeight, uint32_t* out1,
                                           uint32_t out1Len, uint32_t out1Stride, uint32_t* out2, uint32_t out2Len,
                                           uint32_t out2Stride, int32_t* status);
#undef ZDR_PATCH

/* A 4:2:0 image. `chroma` has rows of `width` bytes and holds half of what `height` such rows take. The Cb and Cr
 * tables are those of width / 2 x height / 2 pixels. */
int32_t zindaradsp_zdrIntegrateImageYCbCr420PseudoPlanaru8Q(const uint8_t* luma, uint32_t lumaLen,
                                                            const uint8_t* chroma, uint32_t chromaLen, uint32_t width,
                                                            uint32_t height, uint32_t lumaStride, uint32_t chromaStride,
                                                            uint32_t* y, uint32_t yLen, uint32_t* cb, uint32_t cbLen,
                                                            uint32_t* cr, uint32_t crLen, uint32_t yStride,
                                                            uint32_t cbStride, uint32_t crStride);

/* Compares two such sets of tables. The foreground image `dst` has a size of its own. */
int32_t zindaradsp_zdrFindForegroundIntegrateImageYCbCr420u32Q(
    const uint32_t* y1, uint32_t y1Len, const uint32_t* cb1, uint32_t cb1Len, const uint32_t* cr1, uint32_t cr1Len,
    const uint32_t* y2, uint32_t y2Len, const uint32_t* cb2, uint32_t cb2Len, const uint32_t* cr2, uint32_t cr2Len,
    uint32_t width, uint32_t height, uint32_t yStride, uint32_t cbStride, uint32_t crStride, uint8_t* dst,
    uint32_t dstLen, uint32_t dstWidth, uint32_t dstHeight, uint32_t dstStride, uint32_t option);

ZDR_END_EXPORTS

#endif
