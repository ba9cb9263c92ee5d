// The wrappers that set the elements of their source and then copy it.
#include <gtest/gtest.h>

#include "tests/support/recorder.h"
#include "tests/support/trial.h"

namespace test {
namespace {

TEST(SetElements, CopiesTheWholeSourceOnceAfterTheLastRun) {
  for (u32 id = 220; id <= 227; ++id) {
    SCOPED_TRACE(id);
    const Trial trial(id, "srcLen+=3 dstLen+=3");  // what lies behind the last row is copied too
    const host::Buffer& src = trial.buffer("src");
    const host::Buffer& dst = trial.buffer("dst");
    Recorder recorder;
    recorder.repeat(2);
    recorder.respond = [&](const host::VisionCall&) {
      EXPECT_EQ(dst.contents(), std::vector<u8>(dst.size(), 0));
      for (u8& byte : src.bytes()) ++byte;
      return 0;
    };
    ASSERT_EQ(trial.send(), RESULT_OK);
    EXPECT_EQ(dst.contents(), std::vector<u8>(dst.size(), 2));
  }
}

}  // namespace
}  // namespace test
