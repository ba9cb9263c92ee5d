/*
 * Declares local box normalisation for u8 and f32 images.
 */
#pragma once

#include "platform/types.h"

namespace vision {
// Source and destination share T, so the u8 form has to express its result in u8 as well.
template <class T>
using LocalNormalisation = s32(const T* src, u32 width, u32 height, u32 srcStride, u32 param1, u32 param2, u32 param3,
                               T* dst, u32 dstStride);
}  // namespace vision

extern "C" {
vision::LocalNormalisation<u8> zdrNormalizeLocalBoxu8;
vision::LocalNormalisation<f32> zdrNormalizeLocalBoxf32;
}
