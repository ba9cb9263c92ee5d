#pragma once

#include "platform/types.h"

namespace vision {
template <class T, class... Value>
using SetElements = void(T* image, u32 width, u32 height, u32 stride, Value... values, const u8* mask, u32 maskStride);
}  // namespace vision

extern "C" {
vision::SetElements<u8, u8> zdrSetElementsu8;
vision::SetElements<s32, u32> zdrSetElementss32;
vision::SetElements<f32, u32> zdrSetElementsf32;
vision::SetElements<u8, u8, u8, u8> zdrSetElementsc3u8;
vision::SetElements<s32, u32, u32, u32> zdrSetElementsc3s32;
vision::SetElements<f32, u32, u32, u32> zdrSetElementsc3f32;
vision::SetElements<u8, u8, u8, u8, u8> zdrSetElementsc4u8;
vision::SetElements<s32, u32, u32, u32, u32> zdrSetElementsc4s32;
vision::SetElements<f32, u32, u32, u32, u32> zdrSetElementsc4f32;
}
