/* Splitting, joining and swapping the channels of 8-bit images. Every image must be non-null and hold its plane. */
#ifndef ZINDARADSP_CHANNELS_H
#define ZINDARADSP_CHANNELS_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

/* `src` has two bytes a pixel. All three counts must be exactly stride x height. */
int32_t zindaradsp_zdrDeinterleaveu8Q(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                      uint32_t srcStride, uint8_t* dst1, uint32_t dst1Len, uint32_t dst1Stride,
                                      uint8_t* dst2, uint32_t dst2Len, uint32_t dst2Stride);

/* `dst` has two bytes a pixel. No plane may be empty. */
int32_t zindaradsp_zdrInterleaveu8Q(const uint8_t* src1, uint32_t src1Len, const uint8_t* src2, uint32_t src2Len,
                                    uint32_t width, uint32_t height, uint32_t src1Stride, uint32_t src2Stride,
                                    uint8_t* dst, uint32_t dstLen, uint32_t dstStride);

/* `width` counts bytes, not CbCr pairs. */
int32_t zindaradsp_zdrColorCbCrSwapu8Q(ZDR_IMAGE_TO_IMAGE(uint8_t, uint8_t));

/* The rest preset `status` and return RESULT_CHECK_FAILED. Width and height must not be 0, nor a count 2^31 or more. */

/* A pixel of `dst` has one byte for each source. */
int32_t zindaradsp_zdrChannelCombine2Planesu8Q(const uint8_t* src1, uint32_t src1Len, uint32_t width, uint32_t height,
                                               uint32_t src1Stride, const uint8_t* src2, uint32_t src2Len,
                                               uint32_t src2Stride, uint8_t* dst, uint32_t dstLen, uint32_t dstStride,
                                               int32_t* status);
int32_t zindaradsp_zdrChannelCombine3Planesu8Q(const uint8_t* src1, uint32_t src1Len, uint32_t width, uint32_t height,
                                               uint32_t src1Stride, const uint8_t* src2, uint32_t src2Len,
                                               uint32_t src2Stride, const uint8_t* src3, uint32_t src3Len,
                                               uint32_t src3Stride, uint8_t* dst, uint32_t dstLen, uint32_t dstStride,
                                               int32_t* status);
int32_t zindaradsp_zdrChannelCombine4Planesu8Q(const uint8_t* src1, uint32_t src1Len, uint32_t width, uint32_t height,
                                               uint32_t src1Stride, const uint8_t* src2, uint32_t src2Len,
                                               uint32_t src2Stride, const uint8_t* src3, uint32_t src3Len,
                                               uint32_t src3Stride, const uint8_t* src4, uint32_t src4Len,
                                               uint32_t src4Stride, uint8_t* dst, uint32_t dstLen, uint32_t dstStride,
                                               int32_t* status);

/* The low bytes of `colorFormat` and `srcChannel` must be a pair from this table. `src2` and `src3` may be null; with a
 * stride of 0 they hold `width` bytes a row.
 *
 *            channels whose `dst` row is         `src2` and `src3`
 *   format   width          width / 2       least stride   rows
 *   0        0-2, 4-6                       3 x width      height
 *   1        0-7                            4 x width      height
 *   2, 3     0, 8           1, 2, 9, 10     width          height / 2
 *   4, 5     0, 8           1, 2, 9, 10     2 x width      height
 *   6        0, 8           1, 2, 9, 10     width / 2      height / 2
 *   7        0-2, 8-10                      width          height */
int32_t zindaradsp_zdrChannelExtractu8Q(const uint8_t* src1, uint32_t src1Len, uint32_t width, uint32_t height,
                                        uint32_t src1Stride, const uint8_t* src2, uint32_t src2Len, uint32_t src2Stride,
                                        const uint8_t* src3, uint32_t src3Len, uint32_t src3Stride, uint32_t srcChannel,
                                        uint32_t colorFormat, uint8_t* dst, uint32_t dstLen, uint32_t dstStride,
                                        int32_t* status);

ZDR_END_EXPORTS

#endif
