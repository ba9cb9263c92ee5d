/* Following motion from frame to frame. No pointer may be null, and every image must hold its plane. */
#ifndef ZINDARADSP_TRACKING_H
#define ZINDARADSP_TRACKING_H

#include "zindaradsp/records.h"

ZDR_BEGIN_EXPORTS

/* Window tracking. `window` and `windowOut` hold exactly one record each. The vision function moves the window where
 * it lies, in `window`, and it is then copied to `windowOut`, whatever the status. */
#define ZDR_TRACKED(T)                                                                                      \
  const T *image, uint32_t imageLen, uint32_t width, uint32_t height, uint32_t stride, TrackWindow *window, \
      uint32_t windowLen, TrackWindow *windowOut, uint32_t windowOutLen, const TrackLimits *limits
int32_t zindaradsp_zdrMeanShiftu8Q(ZDR_TRACKED(uint8_t), int32_t* status);
int32_t zindaradsp_zdrMeanShifts32Q(ZDR_TRACKED(int32_t), int32_t* status);
int32_t zindaradsp_zdrMeanShiftf32Q(ZDR_TRACKED(float), int32_t* status);
int32_t zindaradsp_zdrConAdaTracku8Q(ZDR_TRACKED(uint8_t), ConAdaTrackResult* result, int32_t* status);
int32_t zindaradsp_zdrConAdaTracks32Q(ZDR_TRACKED(int32_t), ConAdaTrackResult* result, int32_t* status);
int32_t zindaradsp_zdrConAdaTrackf32Q(ZDR_TRACKED(float), ConAdaTrackResult* result, int32_t* status);
#undef ZDR_TRACKED

/* Block-matching flow. `step` must not be 0, nor the region inverted. The four flow arrays have the same count: at
 * least one element for each pixel of the region, once its edges are moved outwards to multiples of `step`. */
int32_t zindaradsp_zdrTrackBMOpticalFlow16x16u8Q(const uint8_t* src1, uint32_t src1Len, const uint8_t* src2,
                                                 uint32_t src2Len, uint32_t width, uint32_t height, uint32_t srcStride,
                                                 uint32_t roiLeft, uint32_t roiTop, uint32_t roiRight,
                                                 uint32_t roiBottom, uint32_t step, uint32_t option1, uint32_t option2,
                                                 uint32_t option3, uint32_t option4, uint32_t* outValue1,
                                                 uint32_t* flow1, uint32_t flow1Len, uint32_t* flow2, uint32_t flow2Len,
                                                 uint32_t* flow3, uint32_t flow3Len, uint32_t* flow4, uint32_t flow4Len,
                                                 int32_t* status);

/* Motion history. Neither plane may be empty. */
int32_t zindaradsp_zdrUpdateMotionHistoryu8s32Q(ZDR_IMAGE_TO_IMAGE(uint8_t, int32_t), uint32_t option1,
                                                uint32_t option2);

ZDR_END_EXPORTS

#endif
