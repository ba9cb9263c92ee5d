// Routes messages to whichever log functions the platform has:
//
//   ZEP_debug_v2  ZEP_debug_runtime | runtime messages     always-on messages
//   absent        either            | fallback, flagged    fallback
//   present       absent            | dropped              ZEP_debug_v2
//   present       present           | ZEP_debug_runtime    ZEP_debug_v2
#pragma once

#include "platform/support.h"

namespace zdr {

constexpr s32 LOG_LEVEL_TRACE = 1;
constexpr s32 LOG_LEVEL_INFO = 2;
constexpr s32 LOG_LEVEL_ERROR = 3;
constexpr s32 LOG_LEVEL_FATAL = 4;
constexpr s32 LOG_RUNTIME_FLAG = static_cast<s32>(0x80000000);

// All wrappers log as one source file, whichever file holds their line.
extern const char kSourceName[];
extern const char kSourcePath[];

// Formats at most 255 characters and prints them through ZEP_debug.
void debug_log_fallback(s32 level, s32 line, const char* format, ...);

ZDR_INLINE bool runtimeLogIsDropped() { return ZEP_debug_v2 && !ZEP_debug_runtime; }

// The trace of ordinary calls.
template <class... Value>
void logRuntime(s32 level, s32 line, const char* format, Value... values) {
  if (!ZEP_debug_v2) {
    debug_log_fallback(level | LOG_RUNTIME_FLAG, line, format, values...);
  } else if (ZEP_debug_runtime) {
    ZEP_debug_runtime(level, kSourcePath, line, format, values...);
  }
}

// Reports that are never dropped.
template <class... Value>
void logAlways(s32 level, s32 line, const char* format, Value... values) {
  if (ZEP_debug_v2) {
    ZEP_debug_v2(level, kSourceName, line, format, values...);
  } else {
    debug_log_fallback(level, line, format, values...);
  }
}

}  // namespace zdr
