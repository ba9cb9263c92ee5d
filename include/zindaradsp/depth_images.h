/* Depth images and their fusion. No array may be null. */
#ifndef ZINDARADSP_DEPTH_IMAGES_H
#define ZINDARADSP_DEPTH_IMAGES_H

#include "zindaradsp/records.h"

ZDR_BEGIN_EXPORTS

/* `data1` holds at least `blockCount` records and `data2` 1458 elements for each; `plane` is not empty and holds its
 * plane; `fusionParam` is 0 or at least 1024. A failed check returns RESULT_CHECK_FAILED, and `status` is preset to
 * STATUS_FAILED. */
int32_t zindaradsp_zdrDepthFusion8x8x8xNs16Q(const DepthFusionRecord* data1, uint32_t data1Len, int16_t* data2,
                                             uint32_t data2Len, uint32_t blockCount, uint32_t fusionParam,
                                             const uint32_t* plane, uint32_t planeLen, uint32_t planeWidth,
                                             uint32_t planeHeight, uint32_t planeStride, const uint32_t* data3,
                                             uint32_t data3Len, int16_t fusionWord, int32_t* status);

/* Only the vision library knows what these parameters mean, so no count is checked. */
int32_t zindaradsp_zdrUndistortDisparityConvertDepthf32Q(const float* src, uint32_t srcLen, uint32_t param1,
                                                         uint32_t param2, uint32_t param3, const uint8_t* data1,
                                                         uint32_t data1Len, uint32_t param4, const float* data2,
                                                         uint32_t data2Len, uint32_t param5, uint32_t param6,
                                                         const float* data3, uint32_t data3Len, const float* data4,
                                                         uint32_t data4Len, float* dst, uint32_t dstLen,
                                                         uint32_t param7, int32_t* status);
int32_t zindaradsp_zdrRegisterDepthImagef32Q(const float* src, uint32_t srcLen, uint32_t param1, uint32_t param2,
                                             uint32_t param3, const float* data1, uint32_t data1Len, const float* data2,
                                             uint32_t data2Len, const float* data3, uint32_t data3Len,
                                             const float* data4, uint32_t data4Len, float* dst, uint32_t dstLen,
                                             uint32_t param4, int32_t* status);
int32_t zindaradsp_zdrConvertDepthImageToPointCloudf32Q(const float* src, uint32_t srcLen, uint32_t param1,
                                                        uint32_t param2, uint32_t param3, const float* data,
                                                        uint32_t dataLen, float* dst, uint32_t dstLen, uint32_t param4,
                                                        int32_t* status);

/* The Jacobian and error terms of one iterative-closest-point step.
 * No pointer may be null, and `src` holds its plane. The other counts are exact: `pointData` and `perPoint6` hold six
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
