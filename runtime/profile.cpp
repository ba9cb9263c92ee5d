#include "runtime/profile.h"

#include "runtime/log.h"

namespace zdr {
namespace {

static_assert(std::atomic<u64>::is_always_lock_free);

void profileEnd(u64 startCycles, u64 startMicros, s32 line, const char* timeFormat) {
  const u64 cycles = ZEP_perf_get_pcycles() - startCycles;
  const u64 micros = readMicros() - startMicros;
  gZdrCycles.fetch_add(cycles, std::memory_order_relaxed);
  const u64 total = gZdrTime.fetch_add(micros, std::memory_order_relaxed) + micros;
  // Each goes to a %d, so it travels as the signed value of its low 32 bits.
  logRuntime(LOG_LEVEL_INFO, line, timeFormat, static_cast<s32>(micros), static_cast<s32>(total),
             static_cast<s32>(cycles), static_cast<s32>(gZdrLoops.load(std::memory_order_relaxed)));
}

}  // namespace

// The constructor and repeat() only decide whether there is anything to log or time. When there is not, as in
// production, they return without building a stack frame.
Trace::Trace(Site site) {
  const u32 runs = gZdrLoops.load(std::memory_order_relaxed);
  traced_ = runs != 0 || !runtimeLogIsDropped();
  if (traced_) start(site, runs);
}

bool Trace::repeat() { return traced_ && advance(); }

void Trace::finish() {
  if (traced_) stop();
}

[[gnu::noinline]] void Trace::start(Site site, u32 runs) {
  site_ = site;
  runsLeft_ = runs;
  logRuntime(LOG_LEVEL_TRACE, site_.line(), site_.enteringText());
  if (runsLeft_ == 0) return;
  startMicros_ = readMicros();
  startCycles_ = ZEP_perf_get_pcycles();
}

[[gnu::noinline]] bool Trace::advance() {
  if (runsLeft_ > 1) {
    --runsLeft_;
    return true;
  }
  stop();
  return false;
}

void Trace::stop() {
  if (runsLeft_ != 0) profileEnd(startCycles_, startMicros_, site_.line(), site_.timeFormat());
  logRuntime(LOG_LEVEL_TRACE, site_.line(), site_.leavingText());
}

}  // namespace zdr
