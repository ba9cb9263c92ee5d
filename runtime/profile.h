// The traced and profiled call that every wrapper ends in:
//
//   "Entering"  ->  the vision function, once                              ->  "Leaving"     gZdrLoops == 0
//   "Entering"  ->  clocks, the function gZdrLoops times, clocks, time line  ->  "Leaving"     gZdrLoops > 0
#pragma once

#include <atomic>

#include "platform/timer.h"
#include "runtime/memory.h"
#include "runtime/site.h"
#include "zindaradsp/types.h"

namespace zdr {

// Shared by all threads without a lock. They order nothing else, so every access is relaxed.
inline std::atomic<u32> gZdrLoops;   // repeat count; 0 is profiling off
inline std::atomic<u64> gZdrCycles;  // totals over all timed calls since the last reset
inline std::atomic<u64> gZdrTime;    // microseconds

inline u64 readMicros() { return freeRunningTimer() * 10 / 192; }

// One call in progress. All of its work is out of line, so that a wrapper carries only two calls and a branch.
class Trace {
 public:
  explicit Trace(Site site);

  // After each run of the vision function: true if another is due, otherwise finishes.
  bool repeat();
  void finish();

 private:
  void start(Site site, u32 runs);
  bool advance();
  void stop();

  // Set only for a traced call, which alone reads them.
  union {
    Site site_;
  };
  u32 runsLeft_;  // 0 when untimed
  bool traced_;   // timed, or logged somewhere: decided once, so that a repeat costs one test
  u64 startMicros_;
  u64 startCycles_;
};

template <class Run>
ZDR_INLINE Result profile(Site site, Run run) {
  Trace trace(site);
  do {
    run();
  } while (trace.repeat());
  return RESULT_OK;
}

// For what cannot be done twice: timed like any other call, but never repeated.
template <class Run>
Result profileOnce(Site site, Run run) {
  Trace trace(site);
  run();
  trace.finish();
  return RESULT_OK;
}

template <class Function>
struct VisionCall;

template <class... Parameter>
struct VisionCall<void(Parameter...)> {
  ZDR_INLINE static Result make(Site site, void (*function)(Parameter...), Parameter... arguments) {
    return profile(site, [&] { function(arguments...); });
  }
};

template <class... Parameter>
struct VisionCall<s32(Parameter...)> {
  ZDR_INLINE static Result make(Site site, s32 (*function)(Parameter...), Parameter... arguments, s32* status) {
    return profile(site, [&] { storeIfWanted(status, function(arguments...)); });
  }
};

// Profiles function(arguments...). If the function returns a value, one more argument names the word that receives it.
template <class Function, class... Argument>
ZDR_INLINE Result call(Site site, Function* function, Argument... arguments) {
  return VisionCall<Function>::make(site, function, arguments...);
}

}  // namespace zdr
