/*
 * Forwards changes of pixel values, between 8 and 16 bits or through a table, to the vision
 * library. Source and destination share one width and height but have their own strides and
 * lengths, so each is tested separately before the call. `status` is not among the tested pointers
 * in these functions.
 */
#include "zindaradsp/pixel_values.h"

#include "platform/vision/pixel_values.h"
#include "wrappers/frame.h"

using namespace zdr;

Result zindaradsp_zdrConvertDepthu8s16Q(const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride, u8 mode,
                                        s16* dst, u32 dstLen, u32 dstStride, s32* status) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, src && dst);
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).fits());
  ZDR_REQUIRE(self, Plane(dst, dstLen, width, height, dstStride).fits());
  return call(self, zdrConvertDepthu8s16, src, width, height, srcStride, mode, dst, dstStride, status);
}

Result zindaradsp_zdrConvertDepths16u8Q(const s16* src, u32 srcLen, u32 width, u32 height, u32 srcStride, u8 mode1,
                                        u32 mode2, u8* dst, u32 dstLen, u32 dstStride, s32* status) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, src && dst);
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).fits());
  ZDR_REQUIRE(self, Plane(dst, dstLen, width, height, dstStride).fits());
  // `mode2` arrives as a u32 and is narrowed to its low byte, whereas `mode1` is a u8 already.
  return call(self, zdrConvertDepths16u8, src, width, height, srcStride, mode1, lowByte(mode2), dst, dstStride, status);
}

Result zindaradsp_zdrTableLookupu8Q(const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride, const u8* table,
                                    u32 tableLen, u8* dst, u32 dstLen, u32 dstStride, s32* status) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, src && table && dst);
  // The wider of stride and width is charged for each row, so a stride below the width is not
  // refused here: width 100, height 10 and a stride of 0 or 64 both ask for 1000 bytes.
  ZDR_REQUIRE(self, widerOf(srcStride, width) * height <= srcLen);
  // One entry for each value that a u8 can take.
  ZDR_REQUIRE(self, tableLen == 256);
  ZDR_REQUIRE(self, widerOf(dstStride, width) * height <= dstLen);
  return call(self, zdrTableLookupu8, src, width, height, srcStride, table, dst, dstStride, status);
}
