/*
 * Plays a function that updates the window in place over three runs, and checks that windowOut is
 * written only after the last run, with 100 + 3 and 3 x 10, although each run returns a negative
 * status.
 */
#include <gtest/gtest.h>

#include "tests/support/recorder.h"
#include "tests/support/trial.h"

namespace test {
namespace {

TEST(WindowTracking, EachRunGoesOnFromTheLastAndTheWindowIsCopiedOutEvenAfterAFailure) {
  for (u32 id = 393; id <= 398; ++id) {
    SCOPED_TRACE(id);
    const Trial trial(id, "window[0]=100");
    Recorder recorder;
    recorder.repeat(3);
    recorder.respond = [&](const host::VisionCall& call) {
      EXPECT_EQ(trial.buffer("windowOut").get<u32>(0), 0U);
      u32* window = call.pointer<u32>(4);
      window[0] += 1;
      window[3] += 10;
      return -static_cast<s32>(window[0]);
    };

    ASSERT_EQ(trial.send(), RESULT_OK);
    EXPECT_EQ(trial.buffer("windowOut").get<u32>(0), 103U);
    EXPECT_EQ(trial.buffer("windowOut").get<u32>(3), 30U);
    EXPECT_EQ(static_cast<s32>(trial.output("status")), -103);
  }
}

}  // namespace
}  // namespace test
