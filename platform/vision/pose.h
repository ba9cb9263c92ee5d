/*
 * Declares camera pose estimation, refinement and evaluation. One group works on separate f32
 * point arrays, the other on a zdrCorrespondenceSet with poses held as u32 words, so moving a pose
 * between them needs a cast.
 */
#pragma once

#include "platform/vision/records.h"

namespace vision {
using PoseFromPoints = s32(const f32* xyA, const f32* xyB, const f32* perPointA, const f32* perPointB, u32 pointCount,
                           f32* poseOut);
}  // namespace vision

extern "C" {
vision::PoseFromPoints zdrGeomPoseOptimizeGNf32, zdrGeomPoseUpdatef32;

// Indices are u16, as in the model evaluations.
s32 zdrGeomPoseEvaluatef32(const zdrCorrespondenceSet* set, const u32* pose, u32 evalParam, u16* indicesOut,
                           u32* countOut);
// poseIn is const and the refined pose goes to poseOut.
s32 zdrGeomPoseRefineGNf32(const zdrCorrespondenceSet* set, s16 poseParam1, s16 poseParam2, u32 poseParam3,
                           const u32* poseIn, u32* poseOut);
s32 zdrGeomPoseEvaluateErrorf32(const zdrCorrespondenceSet* set, const u32* pose, u32* outA, u32* outB, u32* outC,
                                u32* outD);
// Returns void; the number of poses written comes back only through countOut.
void zdrGeom3PointPoseEstimatef32(const zdrCorrespondenceSet* set, u32* poses, u32* countOut);
}
