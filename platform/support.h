// The DSP support library. The process that loads this library supplies these functions.
#pragma once

#include "platform/types.h"

extern "C" {

void ZEP_debug(const char* text, s32 level, const char* file, s32 line);

// A platform may lack either of these; its address is then null.
[[gnu::weak]] void ZEP_debug_v2(s32 level, const char* file, s32 line, const char* format, ...);
[[gnu::weak]] void ZEP_debug_runtime(s32 level, const char* file, s32 line, const char* format, ...);

u64 ZEP_perf_get_pcycles();
}
