// Nested arguments: their way through the stub, the lists and sets that are made of them, and an exhausted heap.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "runtime/log.h"
#include "tests/support/heap.h"
#include "tests/support/recorder.h"
#include "tests/support/trial.h"

namespace test {
namespace {

using host::Buffer;
using host::Call;
using Values = std::vector<u32>;

// Sends a call, and returns the first words behind one of the vision function's pointers.
Values seenByVision(const host::Message& message, u32 argument, u32 words) {
  Values seen;
  Recorder recorder;
  recorder.respond = [&](const host::VisionCall& call) {
    seen.assign(call.pointer<u32>(argument), call.pointer<u32>(argument) + words);
    return 0;
  };
  EXPECT_EQ(message.send(), RESULT_OK);
  return seen;
}

TEST(NestedStub, UnpacksACallWrittenOutByHand) {
  const Buffer ptsA(40), ptsB(60), indices(12), model(36);
  Call call = Call(371).slot(1).input(Buffer::of<u32>({10, 15, 2, 3, 5, 6, 4})).input(ptsA).input(ptsB).input(indices);
  EXPECT_EQ(seenByVision(call.inOut(model, 9).message(), 0, 7),
            (Values{ptsA.address(), ptsB.address(), 2, 3, 5, indices.address(), 4}));
}

// In each of these the buffer of records is long enough, and only the entries run out.
TEST(NestedStub, RefusesMoreRecordsThanThereAreBuffersForBeforeAllocating) {
  const struct {
    u32 id, countSlot, entriesLeft;
  } kCases[] = {{218, 1, 3}, {302, 5, 2}, {256, 3, 5}, {368, 1, 1}};
  const Recorder recorder;
  for (const auto& [id, countSlot, entriesLeft] : kCases) {
    for (const u32 count : {entriesLeft + 1, 0x101U, 0x20000000U}) {
      host::Message message = Trial(id).message();
      message.buffers[0].set(countSlot, count);
      for (ArgumentEntry& entry : message.entries) entry.length = UINT32_MAX;
      const long before = gHeap.requests;
      EXPECT_EQ(message.send(), RESULT_BAD_ARGUMENTS) << id << " with " << count;
      EXPECT_EQ(gHeap.requests, before) << id << " with " << count;
    }
  }
}

TEST(NestedStub, ARefusedCallLeaksNothing) {
  const Recorder recorder;
  const long before = gHeap.live;
  Trial trial(308);
  --trial.message().entries.back().length;  // found once all three pyramids are allocated
  EXPECT_EQ(trial.send(), RESULT_BAD_ARGUMENTS);
  EXPECT_EQ(Trial(377, "poseInLen=11").send(), RESULT_BAD_ARGUMENTS);  // found once the set is allocated
  EXPECT_EQ(gHeap.live, before);
}

TEST(VectorList, BecomesAnArrayOfAddresses) {
  for (const u32 id : {256U, 427U, 428U, 429U}) {
    Trial trial(id);
    const std::vector<Buffer>& vectors = trial.find("vectorList")->parts;
    EXPECT_EQ(seenByVision(trial.message(), id == 256 ? 2 : 3, 3),
              (Values{vectors[0].address(), vectors[1].address(), vectors[2].address()}));
  }
}

TEST(CorrespondenceSet, IsTheFirstRecordWithoutItsLengths) {
  for (const u32 id : {368U, 370U, 371U, 372U, 373U, 374U, 375U, 376U, 377U, 380U, 381U, 422U}) {
    Trial trial(id, id == 380 ? "recordsLen=2" : "");
    const std::vector<Buffer>& arrays = trial.find("records")->parts;
    EXPECT_EQ(seenByVision(trial.message(), 0, 7),
              (Values{arrays[0].address(), arrays[1].address(), 2, 3, 5, arrays[2].address(), 4}))
        << id;
  }
}

TEST(CorrespondenceSet, OnlyThePoseWrappersAllocateBeforeTheyCheck) {
  const Recorder recorder;
  for (const u32 id : {368U, 370U, 375U, 422U, 376U, 377U, 380U, 381U}) {
    const bool isPose = contract(id).name.find("Pose") != std::string::npos;
    gHeap.failRequest(1);
    EXPECT_EQ(Trial(id, "!records").callDirectly(), isPose ? RESULT_NO_MEMORY : RESULT_BAD_ARGUMENTS) << id;
  }
  gHeap.failNone();
}

// What a wrapper says when its own allocation fails. The stub says nothing.
Words complaintOf(const Contract& method) {
  if (method.id == 372 || method.id == 374 || method.name.starts_with("zdrSumOfSquaredDiffs")) return {};
  return {method.name.starts_with("zdrGeom") ? "report" : " " + method.name + ": Malloc failure in skel"};
}

TEST(NestedCall, EachAllocationMayFail) {
  for (const Contract& method : contracts()) {
    const long byStub = std::ranges::count_if(method.parameters, &Parameter::isNested);
    if (byStub == 0) continue;
    const long byWrapper = method.name.starts_with("zdrTrackLK") ? 2 : 1;
    const long live = gHeap.live;
    std::set<s32> lines;

    for (long nth = 1; nth <= byStub + byWrapper; ++nth) {
      SCOPED_TRACE(method.name + ", allocation " + std::to_string(nth));
      const Recorder recorder;
      const Trial trial(method);
      gHeap.failRequest(nth);
      if (const Result result = trial.send(); method.id == 218 && nth > byStub) {
        EXPECT_EQ(result, RESULT_OK);
        EXPECT_EQ(trial.output("status"), u32{STATUS_FAILED});
      } else {
        EXPECT_EQ(result, RESULT_NO_MEMORY);
      }
      EXPECT_EQ(recorder.events, nth > byStub ? complaintOf(method) : Words{});
      for (const Recorder::Report& report : recorder.reports) EXPECT_EQ(report.name, method.exportedName());
      for (const host::LogMessage& message : recorder.messages) {
        EXPECT_EQ(message.level, zdr::LOG_LEVEL_FATAL);
        EXPECT_TRUE(lines.insert(message.line).second);
      }
    }

    // There are no others, not even when the vision function is repeated.
    Recorder recorder;
    recorder.repeat(3);
    gHeap.failRequest(byStub + byWrapper + 1);
    EXPECT_EQ(Trial(method).send(), RESULT_OK) << method.name;
    EXPECT_EQ(recorder.calls.size(), 3U) << method.name;
    EXPECT_EQ(gHeap.live, live) << method.name;
  }
  gHeap.failNone();
}

}  // namespace
}  // namespace test
