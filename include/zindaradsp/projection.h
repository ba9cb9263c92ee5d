/* Projection, distortion and undistortion of points. No pointer may be null. The parameter blocks `block12` and
 * `block8` hold exactly 12 and 8 elements. A source point has 3 elements for a projection; any other point has 2. */
#ifndef ZINDARADSP_PROJECTION_H
#define ZINDARADSP_PROJECTION_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

/* One point: `src` and each destination hold exactly one. */
int32_t zindaradsp_zdrGeomProjectPoint3x1f32Q(const float* block12, uint32_t block12Len, const float* block8,
                                              uint32_t block8Len, const float* src, uint32_t srcLen, float* dst1,
                                              uint32_t dst1Len, float* dst2, uint32_t dst2Len, int32_t* status);

typedef int32_t ZdrDistortPoint(const float* block8, uint32_t block8Len, const float* src, uint32_t srcLen, float* dst,
                                uint32_t dstLen);
ZdrDistortPoint zindaradsp_zdrGeomDistortPoint2x1f32Q;
ZdrDistortPoint zindaradsp_zdrGeomUndistortPoint2x1f32Q;

/* Many points: `src` and each destination hold their planes, with one point to a row. `flags` holds exactly
 * `pointCount` elements, and may be null if that is 0. */
int32_t zindaradsp_zdrGeomProjectPoint3xNf32Q(const float* block12, uint32_t block12Len, const float* block8,
                                              uint32_t block8Len, const float* src, uint32_t srcLen, uint32_t srcStride,
                                              uint32_t pointCount, float* dst1, uint32_t dst1Len, float* dst2,
                                              uint32_t dst2Len, uint32_t dstStride, uint32_t* flags, uint32_t flagsLen);

typedef int32_t ZdrDistortPoints(const float* block8, uint32_t block8Len, const float* src, uint32_t srcLen,
                                 uint32_t srcStride, uint32_t pointCount, float* dst, uint32_t dstLen,
                                 uint32_t dstStride);
ZdrDistortPoints zindaradsp_zdrGeomDistortPoint2xNf32Q;
ZdrDistortPoints zindaradsp_zdrGeomUndistortPoint2xNf32Q;

ZDR_END_EXPORTS

#endif
