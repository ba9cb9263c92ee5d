// The in-place mode of the flips and the weighted addition.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/support/recorder.h"
#include "tests/support/trial.h"

namespace test {
namespace {

struct TwoModes {
  u32 id;
  std::string source;
  std::size_t outputArgument;
  u32 elementSize;
};

const TwoModes kMethods[] = {{439, "src", 4, 1}, {440, "src", 4, 2}, {441, "src", 4, 1}, {470, "src1", 8, 1}};

// Each run of the vision function adds 1 to every byte of its output, so a copy made too early shows.
TEST(FlipsAndWeightedAddition, CopyOnlyInPlaceAndOnlyWhatBothBuffersHold) {
  const struct { u32 inPlace, srcLen, dstLen; } kCases[] = {{1, 60, 100}, {1, 100, 60}, {0, 100, 60}, {2, 100, 60}};
  constexpr u8 kRuns = 3;

  Recorder recorder;
  for (const TwoModes& method : kMethods) {
    std::set<s32> lines;
    for (const auto& [inPlace, srcLen, dstLen] : kCases) {
      const std::string edits = method.source + "Stride=0 dstStride=0 inPlace=" + std::to_string(inPlace) + " " +
                                method.source + "Len=" + std::to_string(srcLen) + " dstLen=" + std::to_string(dstLen);
      SCOPED_TRACE(std::to_string(method.id) + " " + edits);
      const Trial trial(method.id, edits);
      recorder.repeat(kRuns);
      recorder.respond = [&](const host::VisionCall& call) {
        const u32 size = (inPlace == 1 ? srcLen : dstLen) * method.elementSize;
        for (u8& byte : std::span(call.pointer<u8>(method.outputArgument), size)) ++byte;
        return 0;
      };
      ASSERT_EQ(trial.send(), RESULT_OK);

      const auto written = [&](const std::string& name) {
        return static_cast<u32>(std::ranges::count(trial.buffer(name).bytes(), kRuns)) / method.elementSize;
      };
      EXPECT_EQ(written("dst"), 60U);
      EXPECT_EQ(written(method.source), inPlace == 1 ? srcLen : 0);
      for (const host::LogMessage& message : recorder.messages) lines.insert(message.line);
    }
    EXPECT_EQ(lines.size(), 2U) << "each mode has a log line of its own";
  }
}

}  // namespace
}  // namespace test
