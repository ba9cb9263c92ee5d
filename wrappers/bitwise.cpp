/*
 * Checks image buffers for bitwise OR, AND, XOR and NOT, then forwards them to the platform
 * functions through call. OR takes an optional mask and sizes its buffers with Plane, while the
 * other operations require a result pointer and compare row size times height with the buffer
 * length directly.
 */
#include "zindaradsp/bitwise.h"

#include "platform/vision/bitwise.h"
#include "wrappers/frame.h"

using namespace zdr;

namespace {

template <class T>
Result maskedOr(Site self, vision::BitwiseOr<T>* function, const T* src1, u32 src1Len, const T* src2, u32 src2Len,
                u32 width, u32 height, u32 srcStride, T* dst, u32 dstLen, u32 dstStride, const u8* mask, u32 maskLen,
                u32 maskStride) {
  ZDR_REQUIRE(self, src1 && src2 && dst);
  ZDR_REQUIRE(self, Plane(src1, src1Len, width, height, srcStride).fits());
  // Both sources share srcStride, so they must have the same row layout.
  ZDR_REQUIRE(self, Plane(src2, src2Len, width, height, srcStride).fits());
  ZDR_REQUIRE(self, Plane(dst, dstLen, width, height, dstStride).fits());
  // This has to precede the check below, which tests the pointer it returns: once the mask is
  // null, maskLen no longer matters, and the function is called with that null.
  mask = maskOrNull(mask, width, maskStride);
  ZDR_REQUIRE(self, !mask || Plane(mask, maskLen, width, height, maskStride).lastRowFits());
  return call(self, function, src1, src2, width, height, srcStride, dst, dstStride, mask, maskStride);
}

Result pair(Site self, vision::BitwisePair* function, const u8* src1, u32 src1Len, u32 width, u32 height,
            u32 src1Stride, const u8* src2, u32 src2Len, u32 src2Stride, u8* dst, u32 dstLen, u32 dstStride,
            s32* result) {
  ZDR_REQUIRE(self, src1 && src2 && dst && result);
  // A row counts as the wider of stride and width, so a stride of 0 still needs full rows: width
  // 10 and height 4 take 40 bytes at stride 0 and 64 at stride 16.
  ZDR_REQUIRE(self, widerOf(src1Stride, width) * height <= src1Len);
  ZDR_REQUIRE(self, widerOf(src2Stride, width) * height <= src2Len);
  ZDR_REQUIRE(self, widerOf(dstStride, width) * height <= dstLen);
  return call(self, function, src1, width, height, src1Stride, src2, src2Stride, dst, dstStride, result);
}

}  // namespace

ZDR_DEFINE(zindaradsp_zdrBitwiseOru8Q, 13, kLogQ, maskedOr, zdrBitwiseOru8);
ZDR_DEFINE(zindaradsp_zdrBitwiseOrs32Q, 13, kLogQ, maskedOr, zdrBitwiseOrs32);
ZDR_DEFINE(zindaradsp_zdrBitwiseAndu8Q, 12, kLogQ, pair, zdrBitwiseAndu8);
ZDR_DEFINE(zindaradsp_zdrBitwiseXoru8Q, 12, kLogQ, pair, zdrBitwiseXoru8);

// With a single source this does not match the parameters of pair, so it repeats the same checks
// itself.
Result zindaradsp_zdrBitwiseNotu8Q(const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride, u8* dst, u32 dstLen,
                                   u32 dstStride, s32* result) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, src && dst && result);
  ZDR_REQUIRE(self, widerOf(srcStride, width) * height <= srcLen);
  ZDR_REQUIRE(self, widerOf(dstStride, width) * height <= dstLen);
  return call(self, zdrBitwiseNotu8, src, width, height, srcStride, dst, dstStride, result);
}
