// The sizes that all corner detectors share.
#pragma once

#include "wrappers/size.h"

namespace zdr {

// A corner takes two elements of its list.
constexpr bool cornersFit(u32 capacity, u32 cornersLen) { return fitsSigned(Size(capacity) * 2, cornersLen); }

// One bit for each pixel, and every row starts on a new byte.
ZDR_INLINE constexpr Plane<u8> bitMask(const u8* mask, u32 maskLen, u32 maskWidth, u32 maskHeight) {
  const u32 rowBytes = maskWidth == 0 ? 0 : (maskWidth - 1) / 8 + 1;
  return {mask, maskLen, rowBytes, maskHeight};
}

}  // namespace zdr
