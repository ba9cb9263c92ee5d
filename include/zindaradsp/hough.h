/* Hough transforms. No array may be null, and `src` must not be empty and must hold its plane, with a count below
 * 2^31. A failed check returns RESULT_CHECK_FAILED. */
#ifndef ZINDARADSP_HOUGH_H
#define ZINDARADSP_HOUGH_H

#include "zindaradsp/records.h"

ZDR_BEGIN_EXPORTS

/* `circles` holds at least `maxCircles` records. `work` holds at least four elements for each byte of the source's
 * plane, and fewer than 2^31. `circleCount` may be null. */
int32_t zindaradsp_zdrHoughCircleu8Q(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                     uint32_t srcStride, HoughCircleRecord* circles, uint32_t circlesLen,
                                     uint32_t* circleCount, uint32_t maxCircles, uint32_t option1, uint32_t option2,
                                     uint32_t option3, uint32_t option4, uint32_t option5, uint32_t* work,
                                     uint32_t workLen);

/* `lines` holds at least `lineCapacity` records, and `lineCount` at least one element. */
int32_t zindaradsp_zdrHoughLineu8Q(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                   uint32_t srcStride, uint32_t houghParam, uint32_t lineCapacity, uint32_t* lineCount,
                                   uint32_t lineCountLen, HoughLineRecord* lines, uint32_t linesLen);

ZDR_END_EXPORTS

#endif
