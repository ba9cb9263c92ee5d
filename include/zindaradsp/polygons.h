/* Polygons and point lists. Counts must be exactly the ones stated. `pointCount` is half the number of elements for the
 * fill and the bounding rectangle, but the whole number for the point test and the hull. */
#ifndef ZINDARADSP_POLYGONS_H
#define ZINDARADSP_POLYGONS_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

/* No array may be null. `value` holds `valueCount` bytes, and `dst` holds a plane of one byte to a pixel. */
int32_t zindaradsp_zdrFillConvexPolyu8Q(uint32_t pointCount, const uint32_t* polygon, uint32_t polygonLen,
                                        uint32_t valueCount, const uint8_t* value, uint32_t valueLen, uint8_t* dst,
                                        uint32_t dstLen, uint32_t dstWidth, uint32_t dstHeight, uint32_t dstStride);

/* `out` holds one element, or is null with a count of 0. `polygon` and `result` must not be null. */
int32_t zindaradsp_zdrPointPolygonTestQ(uint32_t pointCount, const uint32_t* polygon, uint32_t polygonLen,
                                        uint32_t coordinate1, uint32_t coordinate2, uint32_t* out, uint32_t outLen,
                                        uint16_t* result);

/* `out1` holds `pointCount` elements and `out2` twice as many. The arrays may be null only when there are no points. */
int32_t zindaradsp_zdrFindConvexHullQ(const uint32_t* polygon, uint32_t polygonLen, uint32_t pointCount, uint32_t* out1,
                                      uint32_t out1Len, uint32_t* count, uint32_t* out2, uint32_t out2Len);

/* No pointer may be null. */
int32_t zindaradsp_zdrBoundingRectangleQ(const uint32_t* points, uint32_t pointsLen, uint32_t pointCount,
                                         uint32_t* outValue1, uint32_t* outValue2, uint32_t* outValue3,
                                         uint32_t* outValue4);

ZDR_END_EXPORTS

#endif
