#include <gtest/gtest.h>

#include "tests/support/recorder.h"
#include "tests/support/trial.h"

namespace test {
namespace {

constexpr u32 kLinearSearch = 193;

TEST(LinearSearch, LendsTheVisionFunctionAWordWhenTheCallerHasNone) {
  Recorder recorder;
  ASSERT_EQ(Trial(kLinearSearch, "!outValue1").callDirectly(), RESULT_OK);
  EXPECT_NE(recorder.calls.at(0).arguments.back(), 0U);
}

}  // namespace
}  // namespace test
