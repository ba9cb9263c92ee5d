#include "host/vision.h"

#include <bit>
#include <cstdio>
#include <utility>

#include "host/vision_stand_in.h"
#include "zindaradsp/types.h"

namespace host {
namespace {

VisionScript gScript;
thread_local bool gUncomputed = false;

s32 dotProduct(const u8* a, const u8* b, u32 n) {
  u32 sum = 0;
  for (u32 i = 0; i < n; ++i) sum += u32{a[i]} * b[i];
  return static_cast<s32>(sum);
}

s32 bitCount(const u8* src, u32 n) {
  u32 sum = 0;
  for (u32 i = 0; i < n; ++i) sum += static_cast<u32>(std::popcount(src[i]));
  return static_cast<s32>(sum);
}

s32 bitwiseNot(const u8* src, u32 width, u32 height, u32 srcStride, u8* dst, u32 dstStride) {
  const std::size_t srcRow = std::max(srcStride, width);
  const std::size_t dstRow = std::max(dstStride, width);
  for (u32 y = 0; y < height; ++y) {
    for (u32 x = 0; x < width; ++x) dst[y * dstRow + x] = static_cast<u8>(~src[y * srcRow + x]);
  }
  return 0;
}

s32 unscripted(const VisionCall& call) {
  if (call.function == "zdrDotProductu8") return dotProduct(call.pointer<u8>(0), call.pointer<u8>(1), call.word(2));
  if (call.function == "zdrBitCountu8") return bitCount(call.pointer<u8>(0), call.word(1));
  if (call.function == "zdrBitwiseNotu8") {
    return bitwiseNot(call.pointer<u8>(0), call.word(1), call.word(2), call.word(3), call.pointer<u8>(4), call.word(5));
  }
  if (call.function == "zdrGetVersion")
    return std::snprintf(call.pointer<char>(0), call.word(1), "workstation stand-in");
  if (call.function == "zdr_err_printf") {
    return std::fprintf(stderr, "%s: the check on line %u failed\n", call.pointer<char>(0), call.word(1));
  }
  std::fprintf(stderr, "%.*s: the stand-in vision library computes nothing\n", static_cast<int>(call.function.size()),
               call.function.data());
  gUncomputed = true;
  return STATUS_FAILED;
}

}  // namespace

VisionScript scriptVision(VisionScript script) { return std::exchange(gScript, std::move(script)); }

bool takeUncomputed() { return std::exchange(gUncomputed, false); }

s32 answer(const char* function, std::initializer_list<u64> arguments) {
  const VisionCall call{function, arguments};
  return gScript ? gScript(call) : unscripted(call);
}

}  // namespace host
