// Linked four times: with neither of the optional log functions, with each, and with both.
#include <gtest/gtest.h>

#include "platform/support.h"
#include "tests/support/recorder.h"
#include "tests/support/trial.h"

namespace test {
namespace {

TEST(Log, RuntimeMessagesTakeThePlatformsRoute) {
  Recorder recorder;
  recorder.repeat(2);
  ASSERT_EQ(Trial(45).send(), RESULT_OK);
  EXPECT_EQ(recorder.calls.size(), 2U);

  if (ZEP_debug_v2 && !ZEP_debug_runtime) {
    EXPECT_TRUE(recorder.messages.empty());
    return;
  }
  ASSERT_EQ(recorder.messages.size(), 3U);
  const u32 levels[] = {1, 2, 1};
  for (std::size_t i = 0; i < 3; ++i) {
    const host::LogMessage& message = recorder.messages[i];
    EXPECT_EQ(message.function, ZEP_debug_v2 ? "ZEP_debug_runtime" : "ZEP_debug");
    EXPECT_EQ(static_cast<u32>(message.level), ZEP_debug_v2 ? levels[i] : levels[i] | 0x80000000);
    EXPECT_TRUE(ZEP_debug_v2 ? message.file.ends_with("/zindaradsp_imp.cpp") : message.file == "zindaradsp_imp.cpp");
    EXPECT_EQ(message.line, recorder.messages[0].line);
  }
  EXPECT_TRUE(recorder.messages[1].text.ends_with("loops: 2"));
}

TEST(Log, AlwaysOnMessagesAreNeverDropped) {
  Recorder recorder;
  ASSERT_EQ(Trial(0).send(), RESULT_OK);
  ASSERT_EQ(recorder.messages.size(), 2U);
  for (const host::LogMessage& message : recorder.messages) {
    EXPECT_EQ(message.function, ZEP_debug_v2 ? "ZEP_debug_v2" : "ZEP_debug");
    EXPECT_EQ(message.level, 2);
    EXPECT_EQ(message.file, "zindaradsp_imp.cpp");
  }
}

}  // namespace
}  // namespace test
