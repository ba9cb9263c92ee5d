// The entry and the flat stub, beyond what the contracts hold for every method.
#include <gtest/gtest.h>

#include "tests/support/heap.h"
#include "tests/support/recorder.h"
#include "tests/support/trial.h"

namespace test {
namespace {

using host::Buffer;
using host::Call;
using Bytes = std::vector<u8>;

constexpr u32 kGetVersion = 511;

// The one test that does not share its idea of the wire with the stand-in runtime.
TEST(Entry, UnpacksACallWrittenOutByHand) {
  Recorder recorder;
  recorder.respond = [](const host::VisionCall&) { return 0x04030201; };
  const Buffer primary = Buffer::of<u32>({45, 6, 2, 2, 3, 0, 8, 4, 0xFFFFFFFF});  // the surplus is ignored
  const Buffer src(6);
  const Buffer dst(8);
  const Buffer result = Buffer::of<u8>({9, 9, 9, 9, 9});
  const ArgumentEntry entries[] = {
      {primary.address(), 36}, {src.address(), 6}, {0, 0}, {result.address(), 5}, {dst.address(), 8}};

  for (const u32 ignoredBits : {0U, 0xE0000000U}) {
    recorder.clear();
    ASSERT_EQ(zindaradsp_skel_invoke(0x1F030200 | ignoredBits, entries), 0);
    EXPECT_EQ(recorder.calls.at(0).arguments, (std::vector<u64>{src.address(), 2, 2, 3, dst.address(), 4}));
    EXPECT_EQ(result.contents(), (Bytes{1, 2, 3, 4, 9}));
  }
}

// The stub copies an in/out array's input half itself. At address 0 that half holds nothing, whatever its length says,
// so only a copy of nothing passes, and the output is left as it was.
TEST(Stub, CopiesFromANullInputHalfOnlyWhenItIsEmpty) {
  const struct {
    u32 length, count;
    Result result;
  } kCases[] = {{0, 0, RESULT_OK}, {6, 0, RESULT_OK}, {6, 2, RESULT_BAD_ARGUMENTS}, {0, 2, RESULT_BAD_ARGUMENTS}};
  for (const auto& [length, count, result] : kCases) {
    SCOPED_TRACE(testing::Message() << "length " << length << ", count " << count);
    const Buffer primary = Buffer::of<u32>({45, 6, 2, 2, 3, count, 8, 4});
    const Buffer src(6);
    const Buffer dst = Buffer::of<u8>({7, 7, 7, 7, 7, 7, 7, 7});
    const Buffer status(4);
    const ArgumentEntry entries[] = {
        {primary.address(), 32}, {src.address(), 6}, {0, length}, {status.address(), 4}, {dst.address(), 8}};
    const Recorder recorder;
    EXPECT_EQ(zindaradsp_skel_invoke(0x1F030200, entries), result);
    EXPECT_EQ(recorder.calls.size(), result == RESULT_OK ? 1U : 0U);
    EXPECT_EQ(dst.contents(), Bytes(8, 7));
  }
}

TEST(Entry, RefusesAnEscapeWithoutAKnownId) {
  const struct {
    u32 word, id, length, result;
  } kCases[] = {
      {0x1F000100, 510, 4, 0x8000040E},  // no input buffer
      {0x1F010000, 512, 3, 0x8000040E},  // no room for the id
      {0x1F010000, 0, 4, 0x80000414},    // a direct method cannot be reached this way
      {0x1F010000, 30, 4, 0x80000414},
      {0x1F010000, 512, 4, 0x80000414},
      {0x1F010000, 0x100001FE, 4, 0x80000414},
      {0x1F0100FF, 0xFFFFFFFF, 4, 0x80000414},  // the id is judged before the handles
  };
  for (const auto& [word, id, length, result] : kCases) {
    const Buffer primary = Buffer::of<u32>({id});
    const ArgumentEntry entry{primary.address(), length};
    EXPECT_EQ(static_cast<u32>(zindaradsp_skel_invoke(word, &entry)), result) << id;
  }
}

TEST(Stub, CountsAreComparedWithoutWrapping) {
  Call call = Call(32).in(Buffer(4), 0x40000001).slot(0x40000001);  // 4 x count wraps to 4
  call.result();
  Recorder recorder;
  EXPECT_EQ(call.message().send(), RESULT_BAD_ARGUMENTS);
  EXPECT_TRUE(recorder.events.empty());
}

TEST(Stub, CopiesTheInputHalfOfAnInOutArray) {
  const struct {
    u32 inCount, outCount;
    Result result;
    Bytes after;
  } kCases[] = {
      {0, 4, RESULT_OK, {9, 9, 9, 9}},
      {2, 4, RESULT_OK, {1, 2, 9, 9}},
      {3, 3, RESULT_OK, {1, 2, 3, 9}},
      {4, 3, RESULT_BAD_ARGUMENTS, {9, 9, 9, 9}},
  };
  const Recorder recorder;
  for (const auto& [inCount, outCount, result, after] : kCases) {
    const Buffer out = Buffer::of<u8>({9, 9, 9, 9});
    EXPECT_EQ(Call(kGetVersion).in(Buffer::of<u8>({1, 2, 3, 4}), inCount).out(out, outCount).message().send(), result);
    EXPECT_EQ(out.contents(), after);
  }
}

TEST(Stub, CopiesWholeElementsAndToleratesOverlap) {
  const Recorder recorder;
  Trial trial(7);  // its last input and its only output are the halves of an array of 4 words
  const Buffer shared = Buffer::of<u32>({1, 2, 3, 4, 5});
  trial.message().entries.at(6).address = shared.address();
  trial.message().entries.at(7).address = shared.address() + 4;
  ASSERT_EQ(trial.send(), RESULT_OK);
  EXPECT_EQ(shared.contents(), Buffer::of<u32>({1, 1, 2, 3, 4}).contents());
}

// The in/out copy lands on the primary input, which is the one way to change it at a known moment.
TEST(Stub, UsesTheCountThatItChecked) {
  Recorder recorder;
  host::Message message = Call(kGetVersion).in(Buffer::of<u32>({~0U, ~0U, ~0U}), 12).out(Buffer(12), 12).message();
  message.entries.at(2) = message.entries.at(0);
  ASSERT_EQ(message.send(), RESULT_OK);
  EXPECT_EQ(message.buffers[0].get<u32>(2), ~0U);
  EXPECT_EQ(recorder.calls.at(0).word(1), 12U);
}

TEST(Stub, AFlatCallTakesNoHeap) {
  const Recorder recorder;
  const long before = gHeap.requests;
  ASSERT_EQ(Trial(45).send(), RESULT_OK);
  EXPECT_EQ(gHeap.requests, before);
}

TEST(StandIn, NeverPassesOffAnUncomputedCallAsASuccess) {
  host::support().log = [](const host::LogMessage&) {};
  testing::internal::CaptureStderr();
  EXPECT_EQ(Trial(41).send(), host::kNotComputed);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "zdrBitwiseOru8: the stand-in vision library computes nothing\n");
  host::support() = {};
}

}  // namespace
}  // namespace test
