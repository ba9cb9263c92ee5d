#include "zindaradsp/housekeeping.h"

#include "platform/vision/services.h"
#include "runtime/log.h"
#include "runtime/profile.h"

using namespace zdr;

namespace {

std::atomic<u8> gSessionOpen;

}  // namespace

Result zindaradsp_zdrK3GetClk(u64* hertz) {
  constexpr int kBusyIterations = 10000;
  constexpr u64 kMicrosPerSecond = 1000000;

  logAlways(LOG_LEVEL_INFO, __LINE__,
            "PWF is not available for getting K3 clk, so Estimate using busy loop running on K3");
  const u64 startMicros = readMicros();
  const u64 startCycles = ZEP_perf_get_pcycles();
  for (int i = 0; i < kBusyIterations; ++i) {
    freeRunningTimer();
    ZEP_perf_get_pcycles();
  }
  const u64 cycles = ZEP_perf_get_pcycles() - startCycles;
  const u64 divisor = readMicros() - startMicros + 1;
  const u64 estimate = divisor != 0 ? cycles * kMicrosPerSecond / divisor : 0;  // 0 only if the timer ran backwards
  storeIfWanted(hertz, estimate);
  logAlways(LOG_LEVEL_INFO, __LINE__, "zindaradsp_zdrK3GetClk KDSP3-clk Estimated =%lld Hz",
            static_cast<long long>(estimate));
  return RESULT_OK;
}

Result zindaradsp_zdrK3SessionInit() {
  gSessionOpen.store(1, std::memory_order_relaxed);
  return RESULT_OK;
}

Result zindaradsp_zdrK3SessionDeInit() {
  gSessionOpen.store(0, std::memory_order_relaxed);
  return RESULT_OK;
}

Result zindaradsp_probeK3Time(u32 mode, u32 loops, u64* micros) {
  gZdrLoops.store(loops, std::memory_order_relaxed);
  if (mode == 0) {
    gZdrCycles.store(0, std::memory_order_relaxed);
    gZdrTime.store(0, std::memory_order_relaxed);
    logRuntime(LOG_LEVEL_INFO, __LINE__,
               "dyn zdrProbeK3Time Initializing vars;  gZdrCycles = %d Cycles, timeTaken = %d usec", 0, 0);
  }
  storeIfWanted(micros, gZdrTime.load(std::memory_order_relaxed));
  return RESULT_OK;
}

Result zindaradsp_zdrInvalidateOutputBufferQ(u8*, u32) { return RESULT_OK; }
Result zindaradsp_zdrInvalidateOutputBuffer2Q(u8*, u32, u8*, u32) { return RESULT_OK; }
Result zindaradsp_zdrInvalidateOutputBuffer3Q(u8*, u32, u8*, u32, u8*, u32) { return RESULT_OK; }
Result zindaradsp_zdrInvalidateOutputBuffer4Q(u8*, u32, u8*, u32, u8*, u32, u8*, u32) { return RESULT_OK; }
Result zindaradsp_zdrInvalidateOutputBuffer5Q(u8*, u32, u8*, u32, u8*, u32, u8*, u32, u8*, u32) { return RESULT_OK; }
Result zindaradsp_zdrInvalidateOutputBuffer6Q(u8*, u32, u8*, u32, u8*, u32, u8*, u32, u8*, u32, u8*, u32) {
  return RESULT_OK;
}

Result zindaradsp_cache_flush_invalidateQ(const u8* src, u32 srcLen, u8* dst, u32 dstLen) {
  copyArray(dst, dstLen, src, srcLen);
  return RESULT_OK;
}

Result zindaradsp_zdrUpdateDSPMsgFlagQ(u32 /*flag*/, s32* result) {
  storeIfWanted(result, 0);
  return RESULT_OK;
}

Result zindaradsp_zdrCheckMemoryLeaksQ() {
  zdrShowleak();
  return RESULT_OK;
}

Result zindaradsp_zdrGetVersionQ(u8* text, u32 textLen) {
  ZDR_SITE(self, kLogQ);
  return call(self, zdrGetVersion, text, textLen);
}
