/*
 * Forwards patch matching on 8-bit images to the vision library once the caller's buffers have
 * been tested. Two entry points share `onePatch`, which `ZDR_DEFINE` ties to a library function;
 * the other two are written out because their parameters differ. The tests must come before
 * `call`: buffer lengths are not passed on, so this is where a short buffer is noticed.
 */
#include "zindaradsp/patch_search.h"

#include "platform/vision/patch_search.h"
#include "wrappers/frame.h"

using namespace zdr;

namespace {

constexpr u32 kPatchSide = 8;

Result onePatch(Site self, vision::NccPatchSearch* function, const u8* patch, u32 patchLen, const u8* src, u32 srcLen,
                u16 width, u16 height, u16 option1, u16 option2, u16 option3, u32 option4, u16* outValue1,
                u16* outValue2, u32* outValue3, u32 option5, u32* outValue4, u32* outValue5, s32* status) {
  // No stride is given, so the image is described by its width and height alone.
  const Plane image(src, srcLen, width, height);
  ZDR_CHECK(self, image.isWellFormed() && patch && outValue1 && outValue2 && outValue3 && outValue4 && outValue5);
  // The patch has no size parameters: it is tested as 8 x 8 = 64 bytes. `status` is in neither
  // check and is handed on as it comes.
  ZDR_CHECK(self, image.fitsSigned() && fitsSigned(kPatchSide * kPatchSide, patchLen));
  return call(self, function, patch, src, width, height, option1, option2, option3, option4, outValue1, outValue2,
              outValue3, option5, outValue4, outValue5, status);
}

}  // namespace

// 17 counts the caller's parameters, `patch` to `status`; the site and the library function are
// put in front of them.
ZDR_DEFINE(zindaradsp_zdrNCCPatchOnSquare8x8u8Q, 17, kLogV2, onePatch, zdrNCCPatchOnSquare8x8u8_v2);
ZDR_DEFINE(zindaradsp_zdrNCCPatchOnCircle8x8u8Q, 17, kLogV2, onePatch, zdrNCCPatchOnCircle8x8u8_v2);

Result zindaradsp_zdrNCCPatchesOnRectu8Q(const u8* patches, u32 patchesLen, u32 patchWidth, u32 patchHeight,
                                         const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride,
                                         const u32* inList1, u32 inList1Len, const u32* inList2, u32 inList2Len,
                                         u32 option1, u32 option2, u32 option3, u32* outList1, u32 outList1Len,
                                         u32* outList2, u32 outList2Len, u32* outList3, u32 outList3Len, u32 option4,
                                         u32* outList4, u32 outList4Len, u32* outList5, u32 outList5Len, u32 patchCount,
                                         s32* status) {
  ZDR_SITE(self, kLogQ);
  // Runs ahead of the checks, so it has taken place even when one of them fails.
  presetStatus(status);
  const Plane image(src, srcLen, width, height, srcStride);
  // Ten patches of 16 x 16 need 2560 bytes.
  const Size patchBytes = Size(patchWidth) * patchHeight * patchCount;
  const bool hasLists = inList1 && inList2 && outList1 && outList2 && outList3 && outList4 && outList5;
  // Lists may be longer than `patchCount`. A count of 0 passes with lists of length 0, but their
  // pointers must still be set.
  const bool listsFit = patchCount <= inList1Len && patchCount <= inList2Len && patchCount <= outList1Len &&
                        patchCount <= outList2Len && patchCount <= outList3Len && patchCount <= outList4Len &&
                        patchCount <= outList5Len;
  ZDR_CHECK(self, image.isWellFormed() && patches && hasLists);
  ZDR_CHECK(self, image.fitsSigned() && fitsSigned(patchBytes, patchesLen) && listsFit);
  return call(self, zdrNCCPatchesOnRectu8, patches, patchWidth, patchHeight, src, width, height, srcStride, inList1,
              inList2, option1, option2, option3, outList1, outList2, outList3, option4, outList4, outList5, patchCount,
              status);
}

Result zindaradsp_zdrSumOfAbsoluteDiffs8x8u8Q(const u8* patch, u32 patchLen, u32 patchStride, const u8* src, u32 srcLen,
                                              u32 width, u32 height, u32 srcStride, u16* dst, u32 dstLen,
                                              u32 dstStride) {
  ZDR_SITE(self, kLogV2);
  ZDR_REQUIRE(self, patch && src && dst);
  // The last row is charged its full stride too, and the match is exact: a stride of 16 needs 128
  // bytes. A stride of 0 is refused by the second half.
  ZDR_REQUIRE(self, Size(patchStride) * kPatchSide == patchLen && patchStride >= kPatchSide);
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).fits());
  ZDR_REQUIRE(self, Plane(dst, dstLen, width, height, dstStride).fits());
  return call(self, zdrSumOfAbsoluteDiffs8x8u8_v2, patch, patchStride, src, width, height, srcStride, dst, dstStride);
}
