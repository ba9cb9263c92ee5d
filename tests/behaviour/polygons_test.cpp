/*
 * Checks that method 139, called directly with a null count, still hands the vision function a
 * non-null pointer as argument 3.
 */
#include <gtest/gtest.h>

#include "tests/support/recorder.h"
#include "tests/support/trial.h"

namespace test {
namespace {

constexpr u32 kConvexHull = 139;

TEST(ConvexHull, HasAWordToWriteWhenTheCallerWantsNoCount) {
  Recorder recorder;
  ASSERT_EQ(Trial(kConvexHull, "!count").callDirectly(), RESULT_OK);
  EXPECT_NE(recorder.calls.at(0).pointer<u32>(3), nullptr);
}

}  // namespace
}  // namespace test
