// The signatures that several families of vision functions share.
#pragma once

#include "platform/types.h"

namespace vision {
template <class Src, class Dst, class... Tail>
using ImageToImage = void(const Src* src, u32 width, u32 height, u32 srcStride, Dst* dst, u32 dstStride, Tail...);
template <class Src, class Dst, class... Tail>
using ImageToImageWithStatus = s32(const Src* src, u32 width, u32 height, u32 srcStride, Dst* dst, u32 dstStride,
                                   Tail...);
template <class Src, class Dst>
using ImageDifference = void(const Src* src1, const Src* src2, u32 width, u32 height, u32 srcStride, Dst* dst,
                             u32 dstStride);
}  // namespace vision
