// Refusals that no contract row can express: entries that the skeleton follows itself, and copies that the heap cannot
// hold. Each row is a good call with one fault, and the exact verdict.
#include <gtest/gtest.h>

#include <functional>

#include "runtime/log.h"
#include "tests/support/heap.h"
#include "tests/support/recorder.h"
#include "tests/support/trial.h"

namespace test {
namespace {

using Damage = std::function<void(Trial&)>;

Damage replaceEntry(u32 index, ArgumentEntry entry) {
  return [=](Trial& trial) { trial.message().entries.at(index) = entry; };
}

Damage nullEntry(u32 index) {
  return [=](Trial& trial) { trial.message().entries.at(index).address = 0; };
}

Damage nullPrimaryOutput() {
  return [](Trial& trial) { trial.message().entries.at(ZDR_CALL_INPUTS(trial.message().word)).address = 0; };
}

// The buffer of the argument `name` that `buffer` names: its records as they travel, its shapes, its array, or the
// input part of an in/out array.
Damage nullBuffer(std::string name, host::Buffer Trial::Argument::*buffer) {
  return [=](Trial& trial) {
    host::Message& message = trial.message();
    message.entries.at(message.indexOf(trial.find(name)->*buffer)).address = 0;
  };
}
Damage nullTable(std::string name) { return nullBuffer(std::move(name), &Trial::Argument::wire); }
Damage nullShapes(std::string name) { return nullBuffer(std::move(name), &Trial::Argument::shapes); }
Damage nullArray(std::string name) { return nullBuffer(std::move(name), &Trial::Argument::buffer); }
Damage nullInputPart(std::string name) { return nullBuffer(std::move(name), &Trial::Argument::initialContents); }

Damage failingHeap() {
  return [](Trial& /*trial*/) { gHeap.failRequest(1); };
}

TEST(Refusal, IsExactAndReachesNoVisionFunction) {
  const std::string kNoHeap = ": Malloc failure in skel";
  const struct {
    const char* fault;
    u32 id;
    Damage damage;
    Result verdict;
    Words events;  // what the library says on the way
  } kRows[] = {
      // A null address with a length is no mapping, so the skeleton refuses it wherever it reads or writes itself.
      {"argument 0 of an extended call is {0, 4}", 45, replaceEntry(0, {0, 4}), RESULT_BAD_ARGUMENTS, {}},
      {"a null primary input behind an id", 45, nullEntry(0), RESULT_BAD_ARGUMENTS, {}},
      {"a null primary input of a direct method", 5, nullEntry(0), RESULT_BAD_ARGUMENTS, {}},
      {"a null primary output", 45, nullPrimaryOutput(), RESULT_BAD_ARGUMENTS, {}},
      {"a null table of level records", 218, nullTable("levels"), RESULT_BAD_ARGUMENTS, {}},
      {"a null table of level lengths", 302, nullTable("levels"), RESULT_BAD_ARGUMENTS, {}},
      {"a null pyramid shape buffer", 302, nullShapes("levels"), RESULT_BAD_ARGUMENTS, {}},
      {"a null table of vector counts", 256, nullTable("vectorList"), RESULT_BAD_ARGUMENTS, {}},
      {"a null table of correspondence records", 368, nullTable("records"), RESULT_BAD_ARGUMENTS, {}},
      {"a null input part of an in/out array", 45, nullInputPart("dst"), RESULT_BAD_ARGUMENTS, {}},
      // An array that is only passed on is the wrapper's to test.
      {"a null array that is only passed on", 45, nullArray("src"), RESULT_BAD_ARGUMENTS, {"report"}},

      // What the vision function follows is copied first, and the copy may fail.
      {"no heap for contour starts", 140, failingHeap(), RESULT_NO_MEMORY, {" zdrDrawContouru8C" + kNoHeap}},
      {"no heap for interleaved", 141, failingHeap(), RESULT_NO_MEMORY, {" zdrDrawContourInterleavedu8C" + kNoHeap}},
      {"no heap for planar", 142, failingHeap(), RESULT_NO_MEMORY, {" zdrDrawContourPlanaru8C" + kNoHeap}},
      {"no heap for the indices",
       253,
       failingHeap(),
       RESULT_NO_MEMORY,
       {" zdrDescriptorSampledMeanAndVar36f32Q" + kNoHeap}},
  };

  const long blocks = gHeap.live;
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.fault);
    Trial trial(row.id);
    row.damage(trial);
    std::vector<std::vector<u8>> before;
    for (const host::Buffer& buffer : trial.message().buffers) before.push_back(buffer.contents());

    const Recorder recorder;
    EXPECT_EQ(trial.send(), row.verdict);
    gHeap.failNone();
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_EQ(recorder.events, row.events);
    for (const host::LogMessage& message : recorder.messages) EXPECT_EQ(message.level, zdr::LOG_LEVEL_FATAL);
    for (std::size_t i = 0; i < before.size(); ++i) {
      EXPECT_EQ(trial.message().buffers[i].contents(), before[i]) << "buffer " << i << " was written";
    }
  }
  EXPECT_EQ(gHeap.live, blocks);
}

}  // namespace
}  // namespace test
