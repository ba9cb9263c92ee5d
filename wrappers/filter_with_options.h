// The later revisions of the 3 x 3 filters, which smoothing and morphology share.
#pragma once

#include "wrappers/image_to_image.h"

namespace zdr {

template <StatusWord kStatus = StatusWord::kOptional, class Function>
Result filterWithOptions(Site self, Function* function, const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride,
                         u8* dst, u32 dstLen, u32 dstStride, u32 optionWord, u8 optionByte, s32* status) {
  return imageToImage<kStatus>(self, function, src, srcLen, width, height, srcStride, dst, dstLen, dstStride,
                               lowByte(optionWord), optionByte, status);
}

}  // namespace zdr
