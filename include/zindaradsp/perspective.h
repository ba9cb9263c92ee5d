/* Perspective warps. No pointer may be null, not even `status`, and every image must hold its plane. `projection` holds
 * at least 9 elements, and exactly 9 for the warps of three channels, whose pixels are three bytes. */
#ifndef ZINDARADSP_PERSPECTIVE_H
#define ZINDARADSP_PERSPECTIVE_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

/* Images without gaps between their rows. */
typedef int32_t ZdrGaplessWarp(const uint8_t* src, uint32_t srcLen, uint32_t srcWidth, uint32_t srcHeight, uint8_t* dst,
                               uint32_t dstLen, uint32_t dstWidth, uint32_t dstHeight, const uint32_t* projection,
                               uint32_t projectionLen);
ZdrGaplessWarp zindaradsp_zdrWarpPerspectiveu8Q;
ZdrGaplessWarp zindaradsp_zdr3ChannelWarpPerspectiveu8Q;

typedef int32_t ZdrStridedWarp(const uint8_t* src, uint32_t srcLen, uint32_t srcWidth, uint32_t srcHeight,
                               uint32_t srcStride, uint8_t* dst, uint32_t dstLen, uint32_t dstWidth, uint32_t dstHeight,
                               uint32_t dstStride, const uint32_t* projection, uint32_t projectionLen);
ZdrStridedWarp zindaradsp_zdrWarpPerspectiveu8_v2Q;
ZdrStridedWarp zindaradsp_zdr3ChannelWarpPerspectiveu8_v2Q;

/* Only the low byte of an option is used. */
int32_t zindaradsp_zdrWarpPerspectiveu8_v3Q(const uint8_t* src, uint32_t srcLen, uint32_t srcWidth, uint32_t srcHeight,
                                            uint32_t srcStride, uint8_t* dst, uint32_t dstLen, uint32_t dstWidth,
                                            uint32_t dstHeight, uint32_t dstStride, const uint32_t* projection,
                                            uint32_t projectionLen, uint32_t option1, int32_t* status);
int32_t zindaradsp_zdrWarpPerspectiveu8_v4Q(const uint8_t* src, uint32_t srcLen, uint32_t srcWidth, uint32_t srcHeight,
                                            uint32_t srcStride, uint8_t* dst, uint32_t dstLen, uint32_t dstWidth,
                                            uint32_t dstHeight, uint32_t dstStride, const uint32_t* projection,
                                            uint32_t projectionLen, uint32_t option1, uint32_t option2, uint8_t option3,
                                            int32_t* status);

/* Two planes at once. The second has the full width and height too. */
int32_t zindaradsp_zdr2PlaneWarpPerspectiveu8Q(const uint8_t* src1, uint32_t src1Len, const uint8_t* src2,
                                               uint32_t src2Len, uint32_t srcWidth, uint32_t srcHeight,
                                               uint32_t src1Stride, uint32_t src2Stride, uint8_t* dst1,
                                               uint32_t dst1Len, uint8_t* dst2, uint32_t dst2Len, uint32_t dstWidth,
                                               uint32_t dstHeight, uint32_t dst1Stride, uint32_t dst2Stride,
                                               const uint32_t* projection, uint32_t projectionLen, int32_t* status);

ZDR_END_EXPORTS

#endif
