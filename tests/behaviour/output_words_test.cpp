/*
 * Calls four exported wrappers directly with one output pointer null, and lets the played vision
 * function increment the word at that argument position, so a null that was merely passed on would
 * be dereferenced here.
 */
#include <gtest/gtest.h>

#include "tests/support/recorder.h"
#include "tests/support/trial.h"

namespace test {
namespace {

TEST(OutputWord, TheVisionFunctionHasOneToWriteWhenADirectCallerPassesNull) {
  const struct {
    u32 id;
    const char* edit;
    std::size_t argument;
  } kCases[] = {{139, "!count", 3}, {193, "!outValue1", 17}, {389, "!circleCount", 5}, {490, "!foundCount", 7}};
  for (const auto& row : kCases) {
    Recorder recorder;
    recorder.respond = [&](const host::VisionCall& call) {
      return static_cast<s32>(++*call.pointer<u32>(row.argument));
    };
    EXPECT_EQ(Trial(row.id, row.edit).callDirectly(), RESULT_OK) << row.id;
    EXPECT_EQ(recorder.calls.size(), 1U) << row.id;
  }
}

}  // namespace
}  // namespace test
