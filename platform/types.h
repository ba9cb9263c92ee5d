// Short names for the interface's element types, and the one thing that is asked of the compiler.
#pragma once

#include <cstdint>

using u8 = std::uint8_t;
using s8 = std::int8_t;
using u16 = std::uint16_t;
using s16 = std::int16_t;
using u32 = std::uint32_t;
using s32 = std::int32_t;
using u64 = std::uint64_t;
using f32 = float;  // array elements only: a float passed by value is a u32, and is never converted

using Result = s32;  // one of RESULT_*

// For code that is smaller once inlined, because most of it folds away. Optimising for size, a compiler cannot tell.
#define ZDR_INLINE [[gnu::always_inline]] inline
