/* The Jacobian and error terms of one iterative-closest-point step. */
#ifndef ZINDARADSP_ICP_H
#define ZINDARADSP_ICP_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

/* No pointer may be null, and `src` holds its plane. The other counts are exact: `pointData` and `perPoint6` hold six
 * elements to a point, `perPoint1` and `perPoint2` one, `matrix12` holds 12 and `vector6` holds 6. */
int32_t zindaradsp_zdrICPJacobianErrorSE3f32Q(const uint16_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                              uint32_t srcStride, const float* pointData, uint32_t pointDataLen,
                                              uint32_t pointCount, const float* matrix12, uint32_t matrix12Len,
                                              const float* vector6, uint32_t vector6Len, uint32_t option1,
                                              float* perPoint1, uint32_t perPoint1Len, float* perPoint2,
                                              uint32_t perPoint2Len, float* perPoint6, uint32_t perPoint6Len,
                                              int32_t* status);

ZDR_END_EXPORTS

#endif
