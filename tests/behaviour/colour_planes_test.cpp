// Image sides at the very end of their range, which only some chroma formats refuse.
#include <gtest/gtest.h>

#include "tests/support/recorder.h"
#include "tests/support/trial.h"

namespace test {
namespace {

TEST(ColourPlanes, ASideThatCannotBeRoundedUpIsRefusedEvenInAnEmptyImage) {
  constexpr u32 kPlanar444To420 = 107;
  const std::string noGaps = "srcYStride=0 srcCbStride=0 srcCrStride=0 dstYStride=0 dstCbStride=0 dstCrStride=0 ";
  Recorder recorder;
  EXPECT_EQ(Trial(kPlanar444To420, noGaps + "w=0 h=0xFFFFFFFE").send(), RESULT_OK);
  EXPECT_EQ(Trial(kPlanar444To420, noGaps + "w=0 h=0xFFFFFFFF").send(), RESULT_BAD_ARGUMENTS);

  constexpr u32 kPlanar444To422 = 106;
  EXPECT_EQ(Trial(kPlanar444To422, noGaps + "h=0 w=0xFFFFFFFE").send(), RESULT_OK);
  EXPECT_EQ(Trial(kPlanar444To422, noGaps + "h=0 w=0xFFFFFFFF").send(), RESULT_BAD_ARGUMENTS);
}

}  // namespace
}  // namespace test
