// The channel extraction's table of formats, and its message.
#include <gtest/gtest.h>

#include <set>

#include "tests/support/recorder.h"
#include "tests/support/trial.h"

namespace test {
namespace {

constexpr u32 kExtract = 499;

// For an image of 9 x 5 pixels.
struct Format {
  // Channels accepted at dstStride 9 but not at 4, which is half the width rounded down.
  std::set<u32> fullWidth;
  std::set<u32> halfWidth;
  // The smallest src2Stride that passes. With it, src2Len has to cover `rows` full strides.
  u32 leastStride;
  u32 rows;
};
// Indexed by colorFormat. Format 0 needs 27 * 5 = 135 bytes in src2, format 6 only 4 * 2 = 8.
const Format kFormats[] = {
    {{0, 1, 2, 4, 5, 6}, {}, 27, 5}, {{0, 1, 2, 3, 4, 5, 6, 7}, {}, 36, 5}, {{0, 8}, {1, 2, 9, 10}, 9, 2},
    {{0, 8}, {1, 2, 9, 10}, 9, 2},   {{0, 8}, {1, 2, 9, 10}, 18, 5},        {{0, 8}, {1, 2, 9, 10}, 18, 5},
    {{0, 8}, {1, 2, 9, 10}, 4, 2},   {{0, 1, 2, 8, 9, 10}, {}, 9, 5},
};

std::string edit(const std::string& name, u32 value) { return " " + name + "=" + std::to_string(value); }

bool accepts(const std::string& edits) { return Trial(kExtract, edits).send() == RESULT_OK; }

TEST(ChannelExtract, EachFormatHasItsOwnChannels) {
  Recorder recorder;
  for (u32 code = 0; code < std::size(kFormats); ++code) {
    Format found{};
    // Runs well past 10, the highest channel in the table, so that an unexpected one would show
    // up.
    for (u32 channel = 0; channel < 48; ++channel) {
      const std::string pair = "!src2 !src3" + edit("colorFormat", code) + edit("srcChannel", channel);
      // The narrow stride goes first: a channel that passes with both counts as half width.
      if (accepts(pair + " dstStride=4")) {
        found.halfWidth.insert(channel);
      } else if (accepts(pair + " dstStride=9")) {
        found.fullWidth.insert(channel);
      }
    }
    EXPECT_EQ(found.fullWidth, kFormats[code].fullWidth) << "format " << code;
    EXPECT_EQ(found.halfWidth, kFormats[code].halfWidth) << "format " << code;
  }
}

TEST(ChannelExtract, EachFormatSizesTheExtraPlanes) {
  Recorder recorder;
  for (u32 code = 0; code < std::size(kFormats); ++code) {
    SCOPED_TRACE(code);
    const Format& format = kFormats[code];
    const std::string smallest = "!src3 srcChannel=0" + edit("colorFormat", code) +
                                 edit("src2Stride", format.leastStride) +
                                 edit("src2Len", format.leastStride * format.rows);
    EXPECT_TRUE(accepts(smallest));
    EXPECT_FALSE(accepts(smallest + " src2Stride-=1"));
    EXPECT_FALSE(accepts(smallest + " src2Len-=1"));
    // Stride 0 passes even where the least stride is 27, and 9 * 5 = 45 bytes are then enough
    // instead of 135.
    EXPECT_TRUE(accepts(smallest + " src2Stride=0" + edit("src2Len", 9 * format.rows)));
  }
}

TEST(ChannelExtract, AnUnknownPairIsLoggedByItsLowBytesBeforeTheReport) {
  Recorder recorder;
  // 0x1C8 is 456 with a low byte of 200, and 0x203 is 515 with a low byte of 3.
  EXPECT_EQ(Trial(kExtract, "colorFormat=0x1C8 srcChannel=0x203").send(), RESULT_CHECK_FAILED);
  // A mismatch ends the test here, before the first message and report are indexed.
  ASSERT_EQ(recorder.events, (Words{"Color Format = 200, srcChannel = 3 :: No such color format", "report"}));
  EXPECT_EQ(recorder.messages[0].level, 2);
  // Ties the check to the source line right after its message, so a line put between them fails
  // here.
  EXPECT_EQ(recorder.reports[0].line, recorder.messages[0].line + 1);
}

}  // namespace
}  // namespace test
