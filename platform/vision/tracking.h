#pragma once

#include "platform/vision/shapes.h"
#include "zindaradsp/records.h"

namespace vision {
template <class T, class... Tail>
using WindowTracker = s32(const T* image, u32 width, u32 height, u32 stride, TrackWindow* window, TrackLimits limits,
                          Tail...);
}  // namespace vision

extern "C" {
vision::WindowTracker<u8> zdrMeanShiftu8;
vision::WindowTracker<s32> zdrMeanShifts32;
vision::WindowTracker<f32> zdrMeanShiftf32;
vision::WindowTracker<u8, ConAdaTrackResult*> zdrConAdaTracku8;
vision::WindowTracker<s32, ConAdaTrackResult*> zdrConAdaTracks32;
vision::WindowTracker<f32, ConAdaTrackResult*> zdrConAdaTrackf32;
s32 zdrTrackBMOpticalFlow16x16u8(const u8* src1, const u8* src2, u32 width, u32 height, u32 srcStride, u32 roiLeft,
                                 u32 roiTop, u32 roiRight, u32 roiBottom, u32 step, u32 option1, u32 option2,
                                 u32 option3, u32 option4, u32* outValue1, u32* flow1, u32* flow2, u32* flow3,
                                 u32* flow4);
vision::ImageToImage<u8, s32, u32, u32> zdrUpdateMotionHistoryu8s32;
}
