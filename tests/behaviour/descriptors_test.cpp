// The sampled mean and variance: the indices that sized `src` are the indices that the vision function reads.
#include <gtest/gtest.h>

#include "tests/support/recorder.h"
#include "tests/support/trial.h"

namespace test {
namespace {

TEST(SampledMeanAndVariance, TheVisionFunctionReadsTheIndicesThatWereScanned) {
  using Indices = std::array<s32, 3>;
  constexpr std::size_t kIndices = 3;  // the vision function's argument
  Recorder recorder;
  recorder.repeat(2);
  const Trial trial(253);
  recorder.respond = [&](const host::VisionCall& call) {
    EXPECT_NE(call.word(kIndices), trial.buffer("indices").address());
    EXPECT_EQ(*call.pointer<const Indices>(kIndices), (Indices{3, 7, 2}));
    trial.buffer("indices").set(0, Indices{0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF});  // beyond the `src` that was checked
    return 0;
  };
  ASSERT_EQ(trial.send(), RESULT_OK);
  EXPECT_EQ(recorder.calls.size(), 2U);
}

}  // namespace
}  // namespace test
