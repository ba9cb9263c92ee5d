#pragma once

#include "platform/vision/shapes.h"
#include "zindaradsp/records.h"

namespace vision {
template <class T>
using Average = void(const T* src, u32 width, u32 height, u32 srcStride, u32* average);
template <class T>
using Moments = void(const T* src, u32 width, u32 height, u32 srcStride, ImageMomentsResult* moments, u8 flag);
}  // namespace vision

extern "C" {
vision::Average<u8> zdrAverageu8;
vision::Average<s32> zdrAverages32;
vision::Moments<u8> zdrImageMomentsu8;
vision::Moments<s32> zdrImageMomentss32;
vision::Moments<f32> zdrImageMomentsf32;
void zdrImageIntensityStats(const u8* src, u32 srcWidth, u32 rectX, u32 rectY, u32 rectWidth, u32 rectHeight,
                            u32* outValue1, u32* outValue2);
s32 zdrImageIntensityStats_v2(const u8* src, u32 srcWidth, u32 rectX, u32 rectY, u32 rectWidth, u32 rectHeight,
                              u32* outValue1, u32* outValue2, u8 option1);
void zdrImageIntensityHistogram(const u8* src, u32 srcWidth, u32 rectX, u32 rectY, u32 rectWidth, u32 rectHeight,
                                u32* hist);
void zdrImageSpatialHistogramu8(const u8* src, u32 width, u32 height, u32 srcStride, u32 option1, u32 option2,
                                u32 option3, u32* hist);
s32 zdrImageSpatialHistogramu8_v2(const u8* src, u32 width, u32 height, u32 srcStride, u32 option1, u32 option2,
                                  u32 option3, u32* hist, u32 option4);
vision::ImageToImage<u8, u8> zdrImageHistogramEqualizeu8;
}
