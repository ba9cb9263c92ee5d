/*
 * Checks the arrays of two pattern functions whose sizes come from sums or margins rather than
 * from one plain width and height.
 */
#include "zindaradsp/local_patterns.h"

#include "platform/vision/local_patterns.h"
#include "wrappers/frame.h"

using namespace zdr;

Result zindaradsp_zdrImageDetectEdgePixelsu8Q(const s16* src1, u32 src1Len, const u32* src2, u32 src2Len, u32 param1,
                                              u32 param2, u32 param3, u32 param4, u32 param5, u32 param6, u32 param7,
                                              u32 param8, u32* count, u32* dst, u32 dstLen) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, src1 && src2 && count && dst);
  // With param1 = 600, param2 = 40, param3 = 470 and param5 = 10, src2 needs 480 * 640 = 307200
  // entries. The next test then wants exactly 614400 in src1.
  ZDR_REQUIRE(self, (Size(param3) + param5) * (Size(param1) + param2) <= src2Len);
  ZDR_REQUIRE(self, Size(src2Len) * 2 == src1Len);
  ZDR_REQUIRE(self, Size(param8) * 2 == dstLen);
  return call(self, zdrImageDetectEdgePixelsu8, src1, src2, param1, param2, param3, param4, param5, param6, param7,
              param8, count, dst);
}

// Unlike the others that return RESULT_CHECK_FAILED, this one accepts an empty image and does not preset its status.
Result zindaradsp_zdrGLBPu8Q(const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride, u32 border, u32 glbpParam,
                             u8* dst, u32 dstLen, u32 dstStride, s32* status) {
  ZDR_SITE(self, kLogC);
  const Size margins = Size(border) * 2;
  const Plane destination(dst, dstLen, width - margins, height - margins, dstStride);
  ZDR_CHECK(self, src && dst && status);
  ZDR_CHECK(self, Plane(src, srcLen, width, height, srcStride).fits());
  // The margins are tested by themselves because an empty side would hide an oversize one: a
  // border of 8 on 16 x 10 pixels leaves no columns, yet its height is short by 6.
  ZDR_CHECK(self, margins <= width && margins <= height && destination.fits());
  return call(self, zdrGLBPu8, src, width, height, srcStride, border, glbpParam, dst, dstStride, status);
}
