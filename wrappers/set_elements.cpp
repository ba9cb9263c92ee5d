/*
 * Exports masked fills of image planes with one, three or four channels. Pointers, plane and mask
 * are tested first, because the vision functions are handed no lengths. The single-channel u8 fill
 * works straight on `dst`; the others go through setAndCopy, which runs the fill on `src` and then
 * copies that to `dst`.
 */
#include "zindaradsp/set_elements.h"

#include "platform/vision/set_elements.h"
#include "wrappers/frame.h"

using namespace zdr;

namespace {

// Asked even of a mask that its stride is about to switch off.
bool maskIsExact(const u8* mask, u32 maskLen, u32 height, u32 maskStride) {
  // With a stride of 8 and a height of 4 the mask must have exactly 32 bytes. A product beyond 32
  // bits equals no length and fails.
  return mask ? Size(maskStride) * height == maskLen : maskLen == 0;
}

// There is one value for each channel. Their types must be named, since they are not the last parameters.
template <class... Value, class Function, class T>
Result setAndCopy(Site self, Function* function, T* src, u32 srcLen, T* dst, u32 dstLen, u32 width, u32 height,
                  u32 stride, Value... values, const u8* mask, u32 maskLen, u32 maskStride) {
  ZDR_REQUIRE(self, src && dst);
  // A row counts elements, not pixels: 10 pixels of three channels make 30, so u32 data needs a
  // stride of 0 or at least 120 bytes.
  ZDR_REQUIRE(self, Plane(dst, dstLen, Size(width) * sizeof...(values), height, stride).fits());
  // Only `dst` was measured above, yet the call works on `src`. Equal lengths make that result
  // hold for both.
  ZDR_REQUIRE(self, srcLen == dstLen);
  ZDR_REQUIRE(self, maskIsExact(mask, maskLen, height, maskStride));
  call(self, function, src, width, height, stride, values..., maskOrNull(mask, width, maskStride), maskStride);
  copyArray(dst, dstLen, src, srcLen);
  return RESULT_OK;
}

}  // namespace

Result zindaradsp_zdrSetElementsu8Q(u8* dst, u32 dstLen, u32 width, u32 height, u32 stride, u8 value, const u8* mask,
                                    u32 maskLen, u32 maskStride) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, dst);
  ZDR_REQUIRE(self, Plane(dst, dstLen, width, height, stride).fits());
  ZDR_REQUIRE(self, maskIsExact(mask, maskLen, height, maskStride));
  return call(self, zdrSetElementsu8, dst, width, height, stride, value, maskOrNull(mask, width, maskStride),
              maskStride);
}

ZDR_DEFINE(zindaradsp_zdrSetElementss32Q, 11, kLogQ, setAndCopy<u32>, zdrSetElementss32);
ZDR_DEFINE(zindaradsp_zdrSetElementsf32Q, 11, kLogQ, setAndCopy<u32>, zdrSetElementsf32);
// The inner parentheses keep the commas of the type list from splitting the macro's arguments.
ZDR_DEFINE(zindaradsp_zdrSetElementsc3u8Q, 13, kLogQ, (setAndCopy<u8, u8, u8>), zdrSetElementsc3u8);
ZDR_DEFINE(zindaradsp_zdrSetElementsc3s32Q, 13, kLogQ, (setAndCopy<u32, u32, u32>), zdrSetElementsc3s32);
ZDR_DEFINE(zindaradsp_zdrSetElementsc3f32Q, 13, kLogQ, (setAndCopy<u32, u32, u32>), zdrSetElementsc3f32);
ZDR_DEFINE(zindaradsp_zdrSetElementsc4u8Q, 14, kLogQ, (setAndCopy<u8, u8, u8, u8>), zdrSetElementsc4u8);
ZDR_DEFINE(zindaradsp_zdrSetElementsc4s32Q, 14, kLogQ, (setAndCopy<u32, u32, u32, u32>), zdrSetElementsc4s32);
ZDR_DEFINE(zindaradsp_zdrSetElementsc4f32Q, 14, kLogQ, (setAndCopy<u32, u32, u32, u32>), zdrSetElementsc4f32);
