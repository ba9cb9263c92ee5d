/* Averages, moments and histograms. No array or output value may be null, and every image must hold its plane. */
#ifndef ZINDARADSP_STATISTICS_H
#define ZINDARADSP_STATISTICS_H

#include "zindaradsp/records.h"

ZDR_BEGIN_EXPORTS

#define ZDR_IMAGE(T) const T *src, uint32_t srcLen, uint32_t width, uint32_t height, uint32_t srcStride
int32_t zindaradsp_zdrAverageu8Q(ZDR_IMAGE(uint8_t), uint32_t* average);
int32_t zindaradsp_zdrAverages32Q(ZDR_IMAGE(int32_t), uint32_t* average);

int32_t zindaradsp_zdrImageMomentsu8Q(ZDR_IMAGE(uint8_t), ImageMomentsResult* moments, uint8_t flag);
int32_t zindaradsp_zdrImageMomentss32Q(ZDR_IMAGE(int32_t), ImageMomentsResult* moments, uint8_t flag);
int32_t zindaradsp_zdrImageMomentsf32Q(ZDR_IMAGE(float), ImageMomentsResult* moments, uint8_t flag);
#undef ZDR_IMAGE

/* Of a rectangle. `src` holds `rectY` + `rectHeight` rows of `srcWidth` bytes, and the rectangle's last pixel.
 * Only the low byte of `option1` is used. */
int32_t zindaradsp_zdrImageIntensityStatsQ(const uint8_t* src, uint32_t srcLen, uint32_t srcWidth, uint32_t rectX,
                                           uint32_t rectY, uint32_t rectWidth, uint32_t rectHeight, uint32_t* outValue1,
                                           uint32_t* outValue2);
int32_t zindaradsp_zdrImageIntensityStats_v2Q(const uint8_t* src, uint32_t srcLen, uint32_t srcWidth, uint32_t rectX,
                                              uint32_t rectY, uint32_t rectWidth, uint32_t rectHeight,
                                              uint32_t* outValue1, uint32_t* outValue2, uint32_t option1,
                                              int32_t* status);

/* The same, but `srcLen` is never 0. `hist` holds exactly 256 elements. */
int32_t zindaradsp_zdrImageIntensityHistogramQ(const uint8_t* src, uint32_t srcLen, uint32_t srcWidth, uint32_t rectX,
                                               uint32_t rectY, uint32_t rectWidth, uint32_t rectHeight, uint32_t* hist,
                                               uint32_t histLen);

/* `histLen` is not checked: the caller must know how many elements its options lead to. */
int32_t zindaradsp_zdrImageSpatialHistogramu8Q(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                               uint32_t srcStride, uint32_t option1, uint32_t option2, uint32_t option3,
                                               uint32_t* hist, uint32_t histLen);
int32_t zindaradsp_zdrImageSpatialHistogramu8_v2Q(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                                  uint32_t srcStride, uint32_t option1, uint32_t option2,
                                                  uint32_t option3, uint32_t* hist, uint32_t histLen, uint32_t option4,
                                                  int32_t* status);

int32_t zindaradsp_zdrImageHistogramEqualizeu8Q(ZDR_IMAGE_TO_IMAGE(uint8_t, uint8_t));

ZDR_END_EXPORTS

#endif
