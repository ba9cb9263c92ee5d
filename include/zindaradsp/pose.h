/* Pose estimation. A pose holds at least 12 values. The wrappers that take `records` return RESULT_NO_MEMORY, whatever
 * their arguments, if they cannot get heap memory. */
#ifndef ZINDARADSP_POSE_H
#define ZINDARADSP_POSE_H

#include "zindaradsp/records.h"

ZDR_BEGIN_EXPORTS

/* `recordCount` is 1, and `indicesOut` holds at least the record's `pairCount`. */
int32_t zindaradsp_zdrGeomPoseEvaluatef32Q(const CorrespondenceRecord* records, uint32_t recordCount,
                                           const uint32_t* pose, uint32_t poseLen, uint32_t evalParam,
                                           uint16_t* indicesOut, uint32_t indicesOutLen, uint32_t* countOut,
                                           int32_t* status);

/* `recordCount` is 1. */
int32_t zindaradsp_zdrGeomPoseRefineGNf32Q(const CorrespondenceRecord* records, uint32_t recordCount,
                                           int16_t poseParam1, int16_t poseParam2, uint32_t poseParam3,
                                           const uint32_t* poseIn, uint32_t poseInLen, uint32_t* poseOut,
                                           uint32_t poseOutLen, int32_t* status);

/* Uses the first record and ignores any others. `outA` and `outB` hold at least 2 x its `indexCount`, `outC` and `outD`
 * at least `indexCount`. `outC` may be null, but its count is tested all the same. */
int32_t zindaradsp_zdrGeomPoseEvaluateErrorf32Q(const CorrespondenceRecord* records, uint32_t recordCount,
                                                const uint32_t* pose, uint32_t poseLen, uint32_t* outA,
                                                uint32_t outALen, uint32_t* outB, uint32_t outBLen, uint32_t* outC,
                                                uint32_t outCLen, uint32_t* outD, uint32_t outDLen, int32_t* status);

/* `recordCount` is 1, and `poses` holds exactly 48. */
int32_t zindaradsp_zdrGeom3PointPoseEstimatef32Q(const CorrespondenceRecord* records, uint32_t recordCount,
                                                 uint32_t* poses, uint32_t posesLen, uint32_t* countOut);

/* `xyA` and `xyB` hold at least two values for each point, `perPointA` and `perPointB` at least one. */
typedef int32_t ZdrPoseFromPoints(const float* xyA, uint32_t xyALen, const float* xyB, uint32_t xyBLen,
                                  const float* perPointA, uint32_t perPointALen, const float* perPointB,
                                  uint32_t perPointBLen, uint32_t pointCount, float* poseOut, uint32_t poseOutLen,
                                  int32_t* status);
ZdrPoseFromPoints zindaradsp_zdrGeomPoseOptimizeGNf32Q;
ZdrPoseFromPoints zindaradsp_zdrGeomPoseUpdatef32Q;

ZDR_END_EXPORTS

#endif
