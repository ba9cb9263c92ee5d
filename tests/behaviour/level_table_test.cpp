// What the vision library finds in its level tables, and what comes back from them.
#include <gtest/gtest.h>

#include "tests/support/recorder.h"
#include "tests/support/trial.h"
#include "zindaradsp/pyramids.h"

namespace test {
namespace {

using Values = std::vector<u32>;

// "levels[1]" is the address of that level; any other word is an expression.
Values valuesOf(const Trial& trial, std::string_view text) {
  Values values;
  for (const std::string& word : split(text)) {
    const Words level = split(word, "[]");
    values.push_back(level.size() == 2 ? trial.find(level[0])->parts.at(std::stoul(level[1])).address()
                                       : static_cast<u32>(trial.evaluate(word)));
  }
  return values;
}

Values wordsOf(const host::Buffer& buffer) {
  Values words;
  for (u32 i = 0; i < buffer.size() / 4; ++i) words.push_back(buffer.get<u32>(i));
  return words;
}

// Overwrites a table, addresses and all, with first, first + 1, ...
void rewrite(const host::VisionCall& call, u32 argument, u32 words, u32 first) {
  for (u32 i = 0; i < words; ++i) call.pointer<u32>(argument)[i] = first + i;
}

TEST(LevelTable, DescribesTheCallersLevels) {
  const struct {
    Values ids;
    u32 argument;
    const char* table;
  } kCases[] = {
      {{302, 303}, 4, "src width height  levels[0] 0 0  levels[1] 0 0"},
      {{312, 313}, 5, "src width height srcStride  levels[0] 0 0 0  levels[1] 0 0 0"},
      {{314}, 6, "0 0 0 0  levels[0] 4 3 5  levels[1] 2 1 0"},
      {{308, 309, 310}, 0, "srcLevels[0] 8 6  srcLevels[1] 4 3"},
      {{308, 309, 310}, 1, "dxLevels[0] 0 0  dxLevels[1] 0 0"},
      {{308, 309, 310}, 2, "dyLevels[0] 0 0  dyLevels[1] 0 0"},
      {{306, 307}, 4, "src1Levels[0] 8 6  src1Levels[1] 4 3"},
      {{306, 307}, 5, "src2Levels[0] 7 5  src2Levels[1] 3 2"},
      {{311, 315}, 5, "src1Levels[0] 8 6 10  src1Levels[1] 4 3 5"},
      {{311, 315}, 6, "src2Levels[0] 7 5 9  src2Levels[1] 3 2 0"},
      {{218}, 0, "levels[0] 20 10 24  levels[1] 10 5 0"},
  };
  for (const auto& row : kCases) {
    for (const u32 id : row.ids) {
      const Trial trial(id);
      const Values expected = valuesOf(trial, row.table);
      Values table;
      Recorder recorder;
      recorder.respond = [&](const host::VisionCall& call) {
        table.assign(call.pointer<u32>(row.argument), call.pointer<u32>(row.argument) + expected.size());
        return 0;
      };
      EXPECT_EQ(trial.send(), RESULT_OK);
      EXPECT_EQ(table, expected) << "method " << id << ": " << row.table;
    }
  }
}

TEST(LevelTable, TheLastRunsShapesGoBackWhateverItsStatus) {
  const struct {
    u32 id, argument, words;
    const char* pyramid;
    Values shapes;
  } kCases[] = {
      {302, 4, 9, "levels", {204, 205, 0, 207, 208, 0}},      {313, 5, 12, "levels", {205, 206, 207, 209, 210, 211}},
      {314, 6, 12, "levels", {205, 206, 207, 209, 210, 211}}, {308, 1, 6, "dxLevels", {201, 202, 0, 204, 205, 0}},
      {308, 2, 6, "dyLevels", {201, 202, 0, 204, 205, 0}},
  };
  for (const auto& row : kCases) {
    Recorder recorder;
    recorder.repeat(2);
    recorder.respond = [&](const host::VisionCall& call) {
      rewrite(call, row.argument, row.words, 100 * static_cast<u32>(recorder.calls.size()));
      return -5;
    };
    const Trial trial(row.id);
    EXPECT_EQ(trial.send(), RESULT_OK);
    EXPECT_EQ(wordsOf(trial.find(row.pyramid)->shapes), row.shapes) << row.id;
  }
}

TEST(LevelTable, ADirectCallersEntryKeepsAllButItsShape) {
  const Trial trial(302, "levels[0]=48,4,3,7");
  Recorder recorder;
  recorder.respond = [](const host::VisionCall& call) {
    EXPECT_EQ(call.pointer<u32>(4)[4], 4U);
    EXPECT_EQ(call.pointer<u32>(4)[5], 3U);
    rewrite(call, 4, 9, 100);
    return 0;
  };
  ASSERT_EQ(trial.callDirectly(), RESULT_OK);
  EXPECT_EQ(wordsOf(trial.buffer("levels")), valuesOf(trial, "levels[0] 48 104 105 7  levels[1] 8 107 108 0"));
}

TEST(LevelTable, ARefusedCallReturnsNoShapes) {
  const Recorder recorder;
  const Trial trial(302, "numLevels=4");
  ASSERT_EQ(trial.send(), RESULT_BAD_ARGUMENTS);
  EXPECT_EQ(trial.find("levels")->shapes.contents(), std::vector<u8>(24, Trial::kUntouched));
}

TEST(LevelTable, ASizeBeyond32BitsIsAFailedAllocation) {
  const Recorder recorder;
  EXPECT_EQ(Trial(312, "numLevels=0x10000001 levelsLen=numLevels-1").callDirectly(), RESULT_NO_MEMORY);
  EXPECT_EQ(Trial(302, "numLevels=0x80000001 levelsLen=numLevels-1 !levels").callDirectly(), RESULT_NO_MEMORY);
}

TEST(LevelTable, ASourceWithoutA32BitAddressIsRefused) {
  const u8 src[1] = {};
  if (zdr::toAddress(src)) GTEST_SKIP() << "the stack lies below 4 GiB";
  const Recorder recorder;
  s32 status = 0;
  EXPECT_EQ(zindaradsp_zdrPyramidCreateu8Q(src, 1, 1, 1, 1, nullptr, 0, &status), RESULT_BAD_ARGUMENTS);
  EXPECT_EQ(recorder.events, Words{"report"});
}

TEST(Pyramids, DeleteAndAllocateOnlyAnswer) {
  const Recorder recorder;
  for (const u32 id : {304U, 305U}) {
    const Trial trial(id);
    EXPECT_EQ(trial.send(), RESULT_OK);
    EXPECT_EQ(trial.primaryOutput(), std::vector<u8>(id == 304 ? 24 : 28, 0));
  }
  EXPECT_EQ(recorder.events, Words{});
}

TEST(LineSegments, AreCopiedOutAfterTheLastRun) {
  Recorder recorder;
  recorder.repeat(2);
  recorder.respond = [&](const host::VisionCall& call) {
    rewrite(call, 8, 5 * 9, 100 * static_cast<u32>(recorder.calls.size()));
    return 0;
  };
  const Trial trial(218);
  ASSERT_EQ(trial.send(), RESULT_OK);
  EXPECT_EQ(trial.buffer("segments").get<u32>(0), 200U);
  EXPECT_EQ(wordsOf(trial.buffer("segments")), wordsOf(trial.buffer("segmentsWork")));
}

}  // namespace
}  // namespace test
