// The two modes of the N x N box filter.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/recorder.h"
#include "tests/support/trial.h"

namespace test {
namespace {

constexpr u32 kBoxFilterNxN = 211;

TEST(BoxFilterNxN, CopiesTheLastResultOnlyInPlaceAndOnlyWhatBothArraysHold) {
  const struct {
    const char* edits;
    u32 copied;
  } cases[] = {
      {"inPlace=1 srcLen=72 dstLen=80", 72},
      {"inPlace=1 srcLen=80 dstLen=72", 72},
      {"inPlace=2 srcLen=72 dstLen=72", 0},
  };
  for (const auto& [edits, copied] : cases) {
    SCOPED_TRACE(edits);
    Recorder recorder;
    recorder.repeat(3);
    const Trial trial(kBoxFilterNxN, edits);
    // Each run adds 1 to every source byte, so after three runs the source holds 3s, and a copy
    // made any earlier would show a smaller number.
    recorder.respond = [&](const host::VisionCall&) {
      for (u8& byte : trial.buffer("src").bytes()) ++byte;
      return 0;
    };
    ASSERT_EQ(trial.send(), RESULT_OK);

    std::vector<u8> expected(trial.buffer("dst").size());
    // The table counts f32 elements, so 72 of them make 288 bytes of 3; whatever lies behind them
    // must stay 0.
    std::fill_n(expected.begin(), copied * sizeof(f32), 3);
    EXPECT_EQ(trial.buffer("dst").contents(), expected);
  }
}

TEST(BoxFilterNxN, EachModeLogsItsOwnLine) {
  Recorder recorder;
  ASSERT_EQ(Trial(kBoxFilterNxN).send(), RESULT_OK);
  ASSERT_EQ(Trial(kBoxFilterNxN, "inPlace=1 srcLen=72").send(), RESULT_OK);
  // Compares the first message of one call with the last of the other, which works because a
  // call's entering and leaving messages share one line.
  EXPECT_NE(recorder.messages.front().line, recorder.messages.back().line);
}

}  // namespace
}  // namespace test
