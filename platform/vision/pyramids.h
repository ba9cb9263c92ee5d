#pragma once

#include "platform/vision/records.h"

namespace vision {
template <class T>
using PyramidCreate = s32(const T* src, u32 width, u32 height, u32 numLevels, zdrLevelImage* levels);
template <class T>
using PyramidCreateStrided = s32(const T* src, u32 width, u32 height, u32 srcStride, u32 numLevels,
                                 zdrLevelImageStrided* levels);
using PyramidGradient = s32(const zdrLevelImage* src, zdrLevelImage* dx, zdrLevelImage* dy, u32 numLevels);
}  // namespace vision

extern "C" {
vision::PyramidCreate<u8> zdrPyramidCreateu8;
vision::PyramidCreate<f32> zdrPyramidCreatef32;
vision::PyramidCreateStrided<u8> zdrPyramidCreateu8_v2;
vision::PyramidCreateStrided<f32> zdrPyramidCreatef32_v2;
vision::PyramidGradient zdrPyramidSobelGradientCreatei8, zdrPyramidSobelGradientCreatei16,
    zdrPyramidSobelGradientCreatef32;

s32 zdrPyramidCreateu8_v3(const u8* src, u32 width, u32 height, u32 srcStride, u32 numLevels, u8 pyramidMode,
                          zdrLevelImageStrided* levels);
}
