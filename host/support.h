// Stands in for the DSP support library and the timer. A program has ZEP_debug_v2 and ZEP_debug_runtime only if it
// links their source files.
#pragma once

#include <cstdarg>
#include <functional>
#include <string>

#include "platform/types.h"

namespace host {

struct LogMessage {
  std::string function;  // the platform function that received it
  s32 level;
  std::string file;
  s32 line;
  std::string text;
};

// Each of these replaces the default when it is set.
struct Support {
  std::function<void(const LogMessage&)> log;  // default: print it
  std::function<u64()> timer;                  // default: the steady clock at 19.2 MHz
  std::function<u64()> cycles;                 // default: the steady clock at 1 GHz
};
Support& support();

void logFormatted(const char* function, s32 level, const char* file, s32 line, const char* format, std::va_list values);

}  // namespace host
