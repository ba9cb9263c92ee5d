/*
 * Stands between callers and the platform's vision functions for depth data: each wrapper tests
 * its arguments and, if they hold, ends in one call to its vision function. Array lengths stay in
 * the wrapper, so the vision function gets counts, widths, heights and strides but no lengths. A
 * failed test returns before that call. The fusion wrapper then answers RESULT_CHECK_FAILED, the
 * other four RESULT_BAD_ARGUMENTS.
 */
#include "zindaradsp/depth_images.h"

#include "platform/vision/depth_images.h"
#include "wrappers/frame.h"

using namespace zdr;

namespace {

// Elements of data2 that go with one block, so 2 blocks take 2916.
constexpr u32 kElementsPerBlock = 1458;
constexpr u32 kSmallestFusionParam = 1024;  // other than 0

}  // namespace

Result zindaradsp_zdrDepthFusion8x8x8xNs16Q(const DepthFusionRecord* data1, u32 data1Len, s16* data2, u32 data2Len,
                                            u32 blockCount, u32 fusionParam, const u32* plane, u32 planeLen,
                                            u32 planeWidth, u32 planeHeight, u32 planeStride, const u32* data3,
                                            u32 /*data3Len*/, s16 fusionWord, s32* status) {
  ZDR_SITE(self, kLogQ);
  // Has to come before the checks, so that a refused call leaves STATUS_FAILED in the status word.
  presetStatus(status);
  const Plane image(plane, planeLen, planeWidth, planeHeight, planeStride);
  // 0 and 1024 pass, while 1 to 1023 fail.
  const bool paramIsValid = fusionParam == 0 || fusionParam >= kSmallestFusionParam;
  // Each block takes one record of data1. The product is formed as Size because in u32 it would
  // wrap from 2945794 blocks on, and a short data2 could then seem long enough.
  const bool blocksFit = blockCount <= data1Len && fitsSigned(Size(blockCount) * kElementsPerBlock, data2Len);
  // Pointers, the parameter and the shape of the plane are settled first, the sizes after that.
  // Both steps give the same result code, but the reported line tells them apart.
  ZDR_CHECK(self, data1 && data2 && data3 && paramIsValid && image.isWellFormed());
  ZDR_CHECK(self, blocksFit && image.fitsSigned());
  return call(self, zdrDepthFusion8x8x8xNs16, data1, data2, blockCount, fusionParam, plane, planeWidth, planeHeight,
              planeStride, data3, fusionWord, status);
}

Result zindaradsp_zdrUndistortDisparityConvertDepthf32Q(const f32* src, u32 /*srcLen*/, u32 param1, u32 param2,
                                                        u32 param3, const u8* data1, u32 /*data1Len*/, u32 param4,
                                                        const f32* data2, u32 /*data2Len*/, u32 param5, u32 param6,
                                                        const f32* data3, u32 /*data3Len*/, const f32* data4,
                                                        u32 /*data4Len*/, f32* dst, u32 /*dstLen*/, u32 param7,
                                                        s32* status) {
  ZDR_SITE(self, kLogC);
  // All six arrays are mandatory. The status word is not among the conditions and is passed on as
  // it came.
  ZDR_REQUIRE(self, src && data1 && data2 && data3 && data4 && dst);
  return call(self, zdrUndistortDisparityConvertDepthf32, src, param1, param2, param3, data1, param4, data2, param5,
              param6, data3, data4, dst, param7, status);
}

Result zindaradsp_zdrRegisterDepthImagef32Q(const f32* src, u32 /*srcLen*/, u32 param1, u32 param2, u32 param3,
                                            const f32* data1, u32 /*data1Len*/, const f32* data2, u32 /*data2Len*/,
                                            const f32* data3, u32 /*data3Len*/, const f32* data4, u32 /*data4Len*/,
                                            f32* dst, u32 /*dstLen*/, u32 param4, s32* status) {
  ZDR_SITE(self, kLogC);
  ZDR_REQUIRE(self, src && data1 && data2 && data3 && data4 && dst);
  return call(self, zdrRegisterDepthImagef32, src, param1, param2, param3, data1, data2, data3, data4, dst, param4,
              status);
}

Result zindaradsp_zdrConvertDepthImageToPointCloudf32Q(const f32* src, u32 /*srcLen*/, u32 param1, u32 param2,
                                                       u32 param3, const f32* data, u32 /*dataLen*/, f32* dst,
                                                       u32 /*dstLen*/, u32 param4, s32* status) {
  ZDR_SITE(self, kLogC);
  ZDR_REQUIRE(self, src && data && dst);
  return call(self, zdrConvertDepthImageToPointCloudf32, src, param1, param2, param3, data, dst, param4, status);
}

Result zindaradsp_zdrICPJacobianErrorSE3f32Q(const u16* src, u32 srcLen, u32 width, u32 height, u32 srcStride,
                                             const f32* pointData, u32 pointDataLen, u32 pointCount,
                                             const f32* matrix12, u32 matrix12Len, const f32* vector6, u32 vector6Len,
                                             u32 option1, f32* perPoint1, u32 perPoint1Len, f32* perPoint2,
                                             u32 perPoint2Len, f32* perPoint6, u32 perPoint6Len, s32* status) {
  ZDR_SITE(self, kLogC);
  // Unlike in the other wrappers here, a null status is refused.
  ZDR_REQUIRE(self, src && pointData && matrix12 && vector6 && perPoint1 && perPoint2 && perPoint6 && status);
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).fits());
  // Six floats per point: 100 points need a pointDataLen of exactly 600, and a longer array is
  // refused too.
  ZDR_REQUIRE(self, Size(pointCount) * 6 == pointDataLen);
  ZDR_REQUIRE(self, matrix12Len == 12);
  ZDR_REQUIRE(self, vector6Len == 6);
  ZDR_REQUIRE(self, perPoint1Len == pointCount);
  ZDR_REQUIRE(self, perPoint2Len == pointCount);
  // pointDataLen is already known to be six times pointCount, so this asks for six floats per
  // point as well. It relies on the earlier check.
  ZDR_REQUIRE(self, perPoint6Len == pointDataLen);
  return call(self, zdrICPJacobianErrorSE3f32, src, width, height, srcStride, pointData, pointCount, matrix12, vector6,
              option1, perPoint1, perPoint2, perPoint6, status);
}
