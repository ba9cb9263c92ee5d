#include "host/support.h"

#include <chrono>
#include <cstdio>

#include "platform/support.h"
#include "platform/timer.h"

namespace host {
namespace {

void deliver(const LogMessage& message) {
  if (support().log) return support().log(message);
  std::printf("    [%s:%d] %s\n", message.file.c_str(), message.line, message.text.c_str());
}

u64 nanoseconds() {
  return static_cast<u64>(std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count());
}

}  // namespace

Support& support() {
  static Support instance;
  return instance;
}

void logFormatted(const char* function, s32 level, const char* file, s32 line, const char* format,
                  std::va_list values) {
  char text[1024];
  std::vsnprintf(text, sizeof text, format, values);
  deliver({function, level, file, line, text});
}

}  // namespace host

void ZEP_debug(const char* text, s32 level, const char* file, s32 line) {
  host::deliver({__func__, level, file, line, text});
}

u64 ZEP_perf_get_pcycles() { return host::support().cycles ? host::support().cycles() : host::nanoseconds(); }

u64 freeRunningTimer() { return host::support().timer ? host::support().timer() : host::nanoseconds() * 12 / 625; }
