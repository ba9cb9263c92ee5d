#include "runtime/log.h"

#include <cstdarg>
#include <cstdio>

namespace zdr {

const char kSourceName[] = "zindaradsp_imp.cpp";
const char kSourcePath[] = ZDR_SOURCE_PATH;

void debug_log_fallback(s32 level, s32 line, const char* format, ...) {
  char text[256];
  std::va_list values;
  va_start(values, format);
  static_cast<void>(std::vsnprintf(text, sizeof text, format, values));  // a longer message is cut
  va_end(values);
  ZEP_debug(text, level, kSourceName, line);
}

}  // namespace zdr
