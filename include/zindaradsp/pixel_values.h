/* Conversion of pixel values: to another depth, or through a table. Both images must be non-null and hold their
 * planes. */
#ifndef ZINDARADSP_PIXEL_VALUES_H
#define ZINDARADSP_PIXEL_VALUES_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

/* Only the low byte of `mode2` is passed on. */
int32_t zindaradsp_zdrConvertDepthu8s16Q(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                         uint32_t srcStride, uint8_t mode, int16_t* dst, uint32_t dstLen,
                                         uint32_t dstStride, int32_t* status);
int32_t zindaradsp_zdrConvertDepths16u8Q(const int16_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                         uint32_t srcStride, uint8_t mode1, uint32_t mode2, uint8_t* dst,
                                         uint32_t dstLen, uint32_t dstStride, int32_t* status);

/* `table` is non-null and holds exactly 256 bytes. A stride below `width` counts as `width`. */
int32_t zindaradsp_zdrTableLookupu8Q(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                     uint32_t srcStride, const uint8_t* table, uint32_t tableLen, uint8_t* dst,
                                     uint32_t dstLen, uint32_t dstStride, int32_t* status);

ZDR_END_EXPORTS

#endif
