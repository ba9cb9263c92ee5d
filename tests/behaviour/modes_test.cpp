// The wrappers that have two modes, or that work in their source and then copy it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "tests/support/recorder.h"
#include "tests/support/trial.h"
#include "zindaradsp/arithmetic.h"
#include "zindaradsp/edges.h"
#include "zindaradsp/orientation.h"

namespace test {
namespace {

struct TwoModes {
  u32 id;
  std::string source;
  std::size_t outputArgument;
  u32 elementSize;
};

const TwoModes kMethods[] = {
    {211, "src", 5, 4}, {439, "src", 4, 1}, {440, "src", 4, 2}, {441, "src", 4, 1}, {470, "src1", 8, 1}};

// Each run of the vision function adds 1 to every byte of its output, so a copy made too early shows.
TEST(InPlaceMode, CopiesOnlyInPlaceAndOnlyWhatBothBuffersHold) {
  const struct {
    u32 inPlace, srcLen, dstLen;
  } kCases[] = {{1, 60, 100}, {1, 100, 60}, {0, 100, 60}, {2, 100, 60}};
  constexpr u8 kRuns = 3;

  Recorder recorder;
  for (const TwoModes& method : kMethods) {
    std::set<s32> lines;
    for (const auto& [inPlace, srcLen, dstLen] : kCases) {
      const std::string edits = method.source + "Stride=0 dstStride=0 inPlace=" + std::to_string(inPlace) + " " +
                                method.source + "Len=" + std::to_string(srcLen) + " dstLen=" + std::to_string(dstLen);
      SCOPED_TRACE(std::to_string(method.id) + " " + edits);
      const Trial trial(method.id, edits);
      recorder.repeat(kRuns);
      recorder.respond = [&](const host::VisionCall& call) {
        const u32 size = (inPlace == 1 ? srcLen : dstLen) * method.elementSize;
        for (u8& byte : std::span(call.pointer<u8>(method.outputArgument), size)) ++byte;
        return 0;
      };
      ASSERT_EQ(trial.send(), RESULT_OK);

      const auto written = [&](const std::string& name) {
        return static_cast<u32>(std::ranges::count(trial.buffer(name).bytes(), kRuns)) / method.elementSize;
      };
      EXPECT_EQ(written("dst"), 60U);
      EXPECT_EQ(written(method.source), inPlace == 1 ? srcLen : 0);
      for (const host::LogMessage& message : recorder.messages) lines.insert(message.line);
    }
    EXPECT_EQ(lines.size(), 2U) << "each mode has a log line of its own";
  }
}

// A direct caller passes a word, and only the word 1 selects the in-place mode. 211's flag is a byte by definition.
TEST(InPlaceMode, IsSelectedByTheWholeWordOfADirectCaller) {
  std::array<u8, 4> src{}, src2{}, dst{};
  const auto flip = [&](u32 inPlace) {
    return zindaradsp_zdrFlipu8Q(src.data(), 4, 2, 2, 0, dst.data(), 4, 0, 0, inPlace);
  };
  const auto flip16 = [&](u32 inPlace) {
    return zindaradsp_zdrFlipu16Q(reinterpret_cast<u16*>(src.data()), 2, 1, 2, 0, reinterpret_cast<u16*>(dst.data()), 2,
                                  0, 0, inPlace);
  };
  const auto flipRGB = [&](u32 inPlace) {
    s32 status = 0;
    return zindaradsp_zdrFlipRGB888u8Q(src.data(), 3, 1, 1, 0, dst.data(), 3, 0, 0, inPlace, &status);
  };
  const auto addWeighted = [&](u32 inPlace) {
    s32 status = 0;
    return zindaradsp_zdrAddWeightedu8Q(src.data(), 4, 2, 2, 0, src2.data(), 4, 0, 1, 1, dst.data(), 4, 0, inPlace,
                                        &status);
  };
  const struct {
    std::function<Result(u32)> call;
    std::size_t outputArgument;
  } kWrappers[] = {{flip, 4}, {flip16, 4}, {flipRGB, 4}, {addWeighted, 8}};

  Recorder recorder;
  for (const auto& [call, outputArgument] : kWrappers) {
    for (const u32 inPlace : {1U, 0x101U, 0x80000001U}) {
      SCOPED_TRACE(inPlace);
      recorder.clear();
      ASSERT_EQ(call(inPlace), RESULT_OK);
      ASSERT_EQ(recorder.calls.size(), 1U);
      EXPECT_EQ(recorder.calls[0].pointer<u8>(outputArgument), inPlace == 1 ? src.data() : dst.data());
    }
  }
}

TEST(Canny, TestsTheWholeKernelSizeOfADirectCaller) {
  std::array<u8, 4> src{}, dst{};
  std::array<s16, 4> gx{};
  Recorder recorder;
  for (const u32 kernelSize : {3U, 0x103U, 0x105U, 0xFFFFFF07U}) {
    SCOPED_TRACE(kernelSize);
    recorder.clear();
    const Result result = zindaradsp_zdrFilterCannyu8Q(src.data(), 4, 2, 2, 0, kernelSize, 1, 2, 0, dst.data(), 4, 0,
                                                       gx.data(), 4, nullptr, 0, 0, nullptr);
    EXPECT_EQ(result, kernelSize == 3 ? RESULT_OK : RESULT_BAD_ARGUMENTS);
    EXPECT_EQ(recorder.events.size(), kernelSize == 3 ? 3U : 1U);  // traced, or reported
  }
}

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
