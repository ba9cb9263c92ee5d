#include "host/support.h"
#include "platform/support.h"

void ZEP_debug_runtime(s32 level, const char* file, s32 line, const char* format, ...) {
  std::va_list values;
  va_start(values, format);
  host::logFormatted(__func__, level, file, line, format, values);
  va_end(values);
}
