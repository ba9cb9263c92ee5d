/*
 * Sends methods 390 and 391 with resultFlag set and then cleared, and checks that the two calls
 * log from different source lines.
 */
#include <gtest/gtest.h>

#include "tests/support/recorder.h"
#include "tests/support/trial.h"

namespace test {
namespace {

TEST(FloodFill, EachModeHasItsOwnLogLine) {
  for (const u32 id : {390U, 391U}) {
    Recorder recorder;
    ASSERT_EQ(Trial(id, "resultFlag=1").send(), RESULT_OK);
    ASSERT_EQ(Trial(id, "resultFlag=0").send(), RESULT_OK);
    EXPECT_NE(recorder.messages.front().line, recorder.messages.back().line) << id;
  }
}

}  // namespace
}  // namespace test
