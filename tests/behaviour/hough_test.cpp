#include <gtest/gtest.h>

#include "tests/support/recorder.h"
#include "tests/support/trial.h"

namespace test {
namespace {

TEST(HoughCircle, TheVisionFunctionNeverGetsANullCount) {
  Recorder recorder;
  ASSERT_EQ(Trial(389, "!circleCount").callDirectly(), RESULT_OK);
  EXPECT_NE(recorder.calls.at(0).pointer<u32>(5), nullptr);
}

}  // namespace
}  // namespace test
