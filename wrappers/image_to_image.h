// The commonest wrapper, which several families share: one image in, one image of the same shape out.
#pragma once

#include "wrappers/frame.h"

namespace zdr {

enum class StatusWord { kOptional, kRequired };

// `tail` is whatever follows the destination: scalars that are passed on as they are, then the status word, if any.
template <StatusWord kStatus = StatusWord::kOptional, class Function, class Src, class Dst, class... Tail>
Result imageToImage(Site self, Function* function, const Src* src, u32 srcLen, u32 width, u32 height, u32 srcStride,
                    Dst* dst, u32 dstLen, u32 dstStride, Tail... tail) {
  ZDR_REQUIRE(self, src && dst && (kStatus == StatusWord::kOptional || statusIsPresent(tail...)));
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).fits());
  ZDR_REQUIRE(self, Plane(dst, dstLen, width, height, dstStride).fits());
  return call(self, function, src, width, height, srcStride, dst, dstStride, tail...);
}

// The later revisions of the 3 x 3 filters.
template <StatusWord kStatus = StatusWord::kOptional, class Function>
Result filterWithOptions(Site self, Function* function, const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride,
                         u8* dst, u32 dstLen, u32 dstStride, u32 optionWord, u8 optionByte, s32* status) {
  return imageToImage<kStatus>(self, function, src, srcLen, width, height, srcStride, dst, dstLen, dstStride,
                               lowByte(optionWord), optionByte, status);
}

}  // namespace zdr
