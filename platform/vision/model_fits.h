/*
 * Declares fitting and evaluation of affine and homography models. A fit reads a correspondence
 * set and writes a model; an evaluation reads the set with a model and writes indices and their
 * count.
 */
#pragma once

#include "platform/vision/records.h"

namespace vision {
using ModelFit = void(const zdrCorrespondenceSet* set, u32* model);
// The pack adds tuning values after the model, one or two u32 in the functions below.
template <class... FitParam>
using TunedModelFit = s32(const zdrCorrespondenceSet* set, u32* model, FitParam...);
using ModelEvaluation = s32(const zdrCorrespondenceSet* set, const u32* model, u32 evalParam, u16* indicesOut,
                            u32* countOut);
}  // namespace vision

extern "C" {
vision::ModelFit zdrGeomAffineFitf32, zdrGeomHomographyFitf32;
vision::TunedModelFit<u32> zdrGeomHomographyRobustFitf32, zdrGeomHomographyFitf32_v2;
vision::TunedModelFit<u32, u32> zdrGeomHomographyRobustFitf32_v2;
// Indices are u16, so positions above 65535 in a set cannot be represented.
vision::ModelEvaluation zdrGeomAffineEvaluatef32, zdrGeomHomographyEvaluatef32;

s32 zdrGeomHomographyEvaluatef32_v2(const zdrCorrespondenceSet* set, const u32* model, u32 evalParam, u16* indicesOut,
                                    u32* valuesOut, u32* countOut);
// Takes f32 pointers while the fits write u32 pointers, so passing a fitted model here needs a
// cast.
s32 zdrInvertAffineTransformf32(const f32* src, f32* dst);
}
