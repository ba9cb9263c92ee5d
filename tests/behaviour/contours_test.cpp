// Contour starts: offsets for the caller, addresses for the vision library.
#include "zindaradsp/contours.h"

#include <gtest/gtest.h>

#include "tests/support/heap.h"
#include "tests/support/recorder.h"
#include "tests/support/trial.h"

namespace test {
namespace {

using Starts = std::array<u32, 3>;

Starts startsOf(const Trial& trial) { return trial.buffer("contourStarts").get<Starts>(0); }

TEST(Contours, FindingTurnsTheStartsThatWereFoundIntoOffsetsOnce) {
  Recorder recorder;
  // The vision function answers twice for one call, and the starts must still be converted just
  // once.
  recorder.repeat(2);
  for (const u32 id : {213U, 214U, 215U, 216U}) {
    // None, some and all of the three starts, then a count far beyond them, which must convert no
    // more than three.
    for (const u32 found : {0U, 2U, 3U, ~0U}) {
      const Trial trial(contract(id), "", 1);
      const u32 base = trial.buffer("pointBuffer").address();
      const Starts addresses{base, base + 40, base - 5};
      recorder.respond = [&](const host::VisionCall&) {
        trial.buffer("numContours").set(0, found);
        trial.buffer("contourStarts").set(0, addresses);
        return 0;
      };
      ASSERT_EQ(trial.send(), RESULT_OK);
      // Offsets count points of 4 bytes, so base + 40 becomes 10. Five bytes before the base
      // become -2, because the division rounds down and not towards zero. Starts beyond the count
      // keep their addresses.
      const Starts expected{found > 0 ? 0 : base, found > 1 ? 10 : base + 40, found > 2 ? -2U : base - 5};
      EXPECT_EQ(startsOf(trial), expected) << "method " << id << ", " << found << " found";
    }
  }
}

// The vision library follows a table of the library's own, which the caller cannot change under it.
TEST(Contours, DrawingTurnsOffsetsIntoAddressesOnceAndLeavesThem) {
  constexpr std::size_t kStarts = 7;  // the vision function's argument
  Recorder recorder;
  for (const u32 id : {140U, 141U, 142U}) {
    recorder.repeat(2);
    const Trial trial(contract(id), "contourStarts[1]=10 contourStarts[2]=99", 1);
    const u32 base = trial.buffer("pointBuffer").address();
    // The inverse of finding: offset 10 lies 40 bytes behind the base, and offset 99 lies 396.
    const Starts addresses{base, base + 40, base + 396};
    recorder.respond = [&](const host::VisionCall& call) {
      EXPECT_NE(call.word(kStarts), trial.buffer("contourStarts").address());
      EXPECT_EQ(*call.pointer<const Starts>(kStarts), addresses);
      // Only the first run can see the caller's offsets intact, since the end of this lambda
      // overwrites them.
      if (recorder.calls.size() == 1) {
        EXPECT_EQ(startsOf(trial), (Starts{0, 10, 99}));
      }
      // The second run must still get the right addresses, which shows that the table is not built
      // again from the caller's buffer.
      trial.buffer("contourStarts").set(0, Starts{~0U, ~0U, ~0U});  // as a caller may, or an overlapping `dst`
      return 0;
    };
    ASSERT_EQ(trial.send(), RESULT_OK);
    EXPECT_EQ(recorder.calls.size(), 2U);
    // The addresses replace the values scribbled above, so they are written back after the last
    // run.
    EXPECT_EQ(startsOf(trial), addresses);
  }
}

TEST(Contours, DrawingNoContourTakesNoHeap) {
  const Recorder recorder;
  const long requests = gHeap.requests;
  for (const u32 id : {140U, 141U, 142U}) {
    const Trial trial(id, "nContours=0 holeFlagsLen=0 contourInfoALen=0 contourStartsLen=0 contourInfo4Len=0");
    EXPECT_EQ(trial.send(), RESULT_OK) << id;
  }
  // Each method still calls the vision function, even with nothing to draw.
  EXPECT_EQ(recorder.calls.size(), 3U);
  EXPECT_EQ(gHeap.requests, requests);
}

TEST(Contours, ARefusedDrawingRewritesNoStart) {
  const Recorder recorder;
  // Offset 99 passes in the test above and 100 is one too many. The valid 10 before it must stay
  // an offset too, so nothing may be rewritten until every start has passed.
  const Trial trial(140, "contourStarts[1]=10 contourStarts[2]=100");
  EXPECT_EQ(trial.send(), RESULT_BAD_ARGUMENTS);
  EXPECT_EQ(startsOf(trial), (Starts{0, 10, 100}));
}

TEST(Contours, APointBufferAbove4GiBIsRefused) {
  u32 points[1]{};
  // A result here means that the address fits in 32 bits, and then there is nothing to refuse.
  if (zdr::toAddress(points)) GTEST_SKIP() << "the stack has a 32-bit address here";
  Recorder recorder;
  u8 pixel = 0;
  u32 start = 0;
  u32 other[16]{};
  // Called directly with native pointers, because a Trial buffer has a 32-bit address. Finding and
  // drawing refuse with different results.
  EXPECT_EQ(
      zindaradsp_zdrFindContoursListu8Q(&pixel, 1, 1, 1, 0, 1, other, 1, other, 1, &start, 1, points, 1, 1, other, 16),
      RESULT_CHECK_FAILED);
  EXPECT_EQ(zindaradsp_zdrDrawContouru8Q(&pixel, 1, 1, 1, 0, 1, nullptr, 0, other, 1, &start, 1, 4, points, 1, other, 4,
                                         0, 0, 0, 0),
            RESULT_BAD_ARGUMENTS);
  // Both refusals are reported, and nothing else is recorded.
  EXPECT_EQ(recorder.events, (Words{"report", "report"}));
}

}  // namespace
}  // namespace test
