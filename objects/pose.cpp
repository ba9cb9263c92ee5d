// Unlike the model fits, these wrappers allocate their correspondence set before they check anything.
#include "zindaradsp/pose.h"

#include "objects/correspondence_set.h"
#include "platform/vision/pose.h"

using namespace zdr;

namespace {

constexpr u32 kPoseLen = 12;

Result fromPoints(Site self, vision::PoseFromPoints* function, const f32* xyA, u32 xyALen, const f32* xyB, u32 xyBLen,
                  const f32* perPointA, u32 perPointALen, const f32* perPointB, u32 perPointBLen, u32 pointCount,
                  f32* poseOut, u32 poseOutLen, s32* status) {
  ZDR_REQUIRE(self, xyA && xyB && perPointA && perPointB && poseOut);
  ZDR_REQUIRE(self, Size(pointCount) * 2 <= xyALen);
  ZDR_REQUIRE(self, Size(pointCount) * 2 <= xyBLen);
  ZDR_REQUIRE(self, pointCount <= perPointALen);
  ZDR_REQUIRE(self, pointCount <= perPointBLen);
  ZDR_REQUIRE(self, fitsSigned(kPoseLen, poseOutLen));
  return call(self, function, xyA, xyB, perPointA, perPointB, pointCount, poseOut, status);
}

}  // namespace

ZDR_DEFINE(zindaradsp_zdrGeomPoseOptimizeGNf32Q, 12, kLogQ, fromPoints, zdrGeomPoseOptimizeGNf32);
ZDR_DEFINE(zindaradsp_zdrGeomPoseUpdatef32Q, 12, kLogQ, fromPoints, zdrGeomPoseUpdatef32);

Result zindaradsp_zdrGeomPoseEvaluatef32Q(const CorrespondenceRecord* records, u32 recordCount, const u32* pose,
                                          u32 poseLen, u32 evalParam, u16* indicesOut, u32 indicesOutLen, u32* countOut,
                                          s32* status) {
  ZDR_SITE(self, kLogQ);
  CorrespondenceSet set;
  if (!set) return reportNoMemory(__LINE__, self);
  ZDR_REQUIRE(self, records && pose && indicesOut && countOut);
  ZDR_REQUIRE(self, fitsSigned(kPoseLen, poseLen));
  ZDR_REQUIRE(self, recordCount == 1);
  const CorrespondenceRecord record = load(records);
  ZDR_REQUIRE(self, record.pairCount <= indicesOutLen);
  return call(self, zdrGeomPoseEvaluatef32, set.fill(record), pose, evalParam, indicesOut, countOut, status);
}

Result zindaradsp_zdrGeomPoseRefineGNf32Q(const CorrespondenceRecord* records, u32 recordCount, s16 poseParam1,
                                          s16 poseParam2, u32 poseParam3, const u32* poseIn, u32 poseInLen,
                                          u32* poseOut, u32 poseOutLen, s32* status) {
  ZDR_SITE(self, kLogQ);
  CorrespondenceSet set;
  if (!set) return reportNoMemory(__LINE__, self);
  ZDR_REQUIRE(self, records && poseIn && poseOut);
  ZDR_REQUIRE(self, fitsSigned(kPoseLen, poseInLen));
  ZDR_REQUIRE(self, fitsSigned(kPoseLen, poseOutLen));
  ZDR_REQUIRE(self, recordCount == 1);
  return call(self, zdrGeomPoseRefineGNf32, set.fill(load(records)), poseParam1, poseParam2, poseParam3, poseIn,
              poseOut, status);
}

Result zindaradsp_zdrGeomPoseEvaluateErrorf32Q(const CorrespondenceRecord* records, u32 recordCount, const u32* pose,
                                               u32 poseLen, u32* outA, u32 outALen, u32* outB, u32 outBLen, u32* outC,
                                               u32 outCLen, u32* outD, u32 outDLen, s32* status) {
  ZDR_SITE(self, kLogQ);
  CorrespondenceSet set;
  if (!set) return reportNoMemory(__LINE__, self);
  ZDR_REQUIRE(self, records && pose && outA && outB && outD);
  ZDR_REQUIRE(self, fitsSigned(kPoseLen, poseLen));
  ZDR_REQUIRE(self, recordCount != 0);  // records behind the first are ignored
  const CorrespondenceRecord record = load(records);
  ZDR_REQUIRE(self, Size(record.indexCount) * 2 <= outALen);
  ZDR_REQUIRE(self, Size(record.indexCount) * 2 <= outBLen);
  ZDR_REQUIRE(self, record.indexCount <= outCLen);  // even if outC is null
  ZDR_REQUIRE(self, record.indexCount <= outDLen);
  return call(self, zdrGeomPoseEvaluateErrorf32, set.fill(record), pose, outA, outB, outC, outD, status);
}

Result zindaradsp_zdrGeom3PointPoseEstimatef32Q(const CorrespondenceRecord* records, u32 recordCount, u32* poses,
                                                u32 posesLen, u32* countOut) {
  ZDR_SITE(self, kLogQ);
  CorrespondenceSet set;
  if (!set) return reportNoMemory(__LINE__, self);
  ZDR_REQUIRE(self, records && poses && countOut);
  ZDR_REQUIRE(self, posesLen == 4 * kPoseLen);
  ZDR_REQUIRE(self, recordCount == 1);
  return call(self, zdrGeom3PointPoseEstimatef32, set.fill(load(records)), poses, countOut);
}
