// The life of the objects that stay on the DSP between calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <barrier>
#include <random>
#include <set>
#include <thread>

#include "tests/support/heap.h"
#include "tests/support/recorder.h"
#include "tests/support/trial.h"
#include "zindaradsp.h"

namespace test {
namespace {

struct Kind {
  u32 create, use, release;
};
constexpr Kind kDetector{291, 292, 293};
constexpr Kind kDetectorNN8{295, 299, 293};
constexpr Kind kTree{489, 490, 491};
constexpr Kind kDescriptor{502, 504, 503};
constexpr Kind kKinds[] = {kDetector, kDetectorNN8, kTree, kDescriptor};

bool isCreate(const host::VisionCall& call) {
  return std::ranges::any_of(kKinds, [&](Kind kind) { return call.function == contract(kind.create).function; });
}

u32& handleWord(const host::VisionCall& call) { return *call.pointer<u32>(call.arguments.size() - 1); }

std::string naming(u32 handle) { return "handle=" + std::to_string(handle); }

// Plays a vision library whose objects lie one page apart. Every test must leave the heap as it found it.
class Objects : public testing::Test {
 protected:
  static constexpr u32 kPage = 0x1000;
  static constexpr s32 kVerdict = 7;

  Objects() {
    recorder_.respond = [this](const host::VisionCall& call) {
      if (isCreate(call)) {
        EXPECT_EQ(handleWord(call), 0U);
        handleWord(call) = newest_ += kPage;
      }
      return kVerdict;
    };
  }
  ~Objects() override {
    gHeap.failNone();
    EXPECT_EQ(gHeap.live, blocksBefore_);
  }

  static u32 create(Kind kind) {
    const Trial trial(kind.create);
    EXPECT_EQ(trial.send(), RESULT_OK);
    return trial.output("handleOut");
  }

  static Result send(u32 id, u32 handle) { return Trial(id, naming(handle)).send(); }

  void expectRefused(u32 id, u32 handle) {
    recorder_.clear();
    EXPECT_EQ(send(id, handle), RESULT_BAD_ARGUMENTS) << "method " << id;
    EXPECT_EQ(recorder_.events, Words{"report"});
  }

  const long blocksBefore_ = gHeap.live;
  Recorder recorder_;
  u32 newest_ = 0;
};

TEST_F(Objects, AHandleServesItsOwnKindUntilItIsReleased) {
  for (const Kind kind : kKinds) {
    const u32 handle = create(kind);
    ASSERT_EQ(handle, newest_);
    for (const Contract& method : contracts()) {
      if (method.creator != 0 && method.releaser != kind.release) expectRefused(method.id, handle);
    }
    EXPECT_EQ(send(kind.use, handle), RESULT_OK);
    EXPECT_EQ(send(kind.release, handle), RESULT_OK);
    expectRefused(kind.use, handle);
    expectRefused(kind.release, handle);
    newest_ -= kPage;  // the vision library uses the address again
  }
}

// Through the entry, from inside a vision function too: a Trial would bring an object of its own. A refusal leaves the
// status word alone.
Result release(Kind kind, u32 handle) {
  host::Call call(kind.release);
  call.slot(handle);
  const bool hasStatus = contract(kind.release).parameters.back().isStatus();
  if (hasStatus) call.result();
  const host::Message message = call.message();
  if (hasStatus) std::ranges::fill(message.output(0).bytes(), Trial::kUntouched);
  const Result result = message.send();
  const u32 untouched = 0x01010101U * Trial::kUntouched;
  EXPECT_TRUE(!hasStatus || result == RESULT_OK || message.output(0).get<u32>(0) == untouched);
  return result;
}

// Each repetition of a use tries to release its object, and is refused just as a release of a dead handle is.
TEST_F(Objects, AnObjectInUseIsNotReleasedUnderIt) {
  const host::VisionScript creating = recorder_.respond;
  for (const Kind kind : kKinds) {
    const std::string& use = contract(kind.use).function;
    const u32 handle = create(kind);
    recorder_.clear();
    ASSERT_EQ(release(kind, handle + kPage), RESULT_BAD_ARGUMENTS);
    const std::vector<Recorder::Report> dead = recorder_.reports;

    recorder_.repeat(2);
    recorder_.respond = [&](const host::VisionCall& call) {
      const long blocks = gHeap.live;
      const std::size_t reports = recorder_.reports.size();
      EXPECT_EQ(release(kind, handle), RESULT_BAD_ARGUMENTS);
      EXPECT_EQ(gHeap.live, blocks);
      EXPECT_EQ(recorder_.reports.size(), reports + 1);
      EXPECT_EQ(recorder_.reports.back().name, dead.at(0).name);
      EXPECT_EQ(recorder_.reports.back().line, dead.at(0).line);
      EXPECT_EQ(call.function, use);
      return 0;
    };
    ASSERT_EQ(send(kind.use, handle), RESULT_OK);
    EXPECT_EQ(recorder_.events, (Words{"Entering " + use + "Q", use, "report", use, "report",
                                       recorder_.messages.at(1).text, "Leaving " + use + "Q"}));
    recorder_.respond = creating;
    recorder_.repeat(0);

    EXPECT_EQ(release(kind, handle), RESULT_OK);
    ASSERT_EQ(recorder_.calls.size(), 1U);
    EXPECT_EQ(recorder_.calls[0].function, contract(kind.release).function);
    EXPECT_EQ(release(kind, handle), RESULT_BAD_ARGUMENTS);
  }
}

// The table grows and shrinks during the use, which moves the entry of the object in use.
TEST_F(Objects, AUseEndsWhereverItsEntryHasMoved) {
  const host::VisionScript creating = recorder_.respond;
  const u32 handle = create(kTree);
  recorder_.respond = [&](const host::VisionCall& call) {
    if (isCreate(call)) return creating(call);
    if (call.function != contract(kTree.use).function) return 0;
    std::vector<KDTreeHandle> others(20);
    for (KDTreeHandle& other : others) zindaradsp_zdrKDTreeCreate36s8f32Q(nullptr, 0, nullptr, 0, 0, &other, nullptr);
    for (const KDTreeHandle other : others) EXPECT_EQ(zindaradsp_zdrKDTreeDestroy36s8f32Q(other, nullptr), RESULT_OK);
    return 0;
  };
  EXPECT_EQ(send(kTree.use, handle), RESULT_OK);
  EXPECT_EQ(send(kTree.release, handle), RESULT_OK);
  EXPECT_EQ(send(kTree.release, handle), RESULT_BAD_ARGUMENTS);
}

TEST_F(Objects, AnEmptyTableRefusesEveryHandle) {
  for (const u32 handle : {0U, kPage}) EXPECT_EQ(zindaradsp_zdrMserReleaseQ(handle), RESULT_BAD_ARGUMENTS);
}

TEST_F(Objects, UnderARepeatCountOneObjectSurvivesAndIsReleasedOnce) {
  host::support().timer = host::support().cycles = [] { return 0; };
  for (const Kind kind : kKinds) {
    const std::string& make = contract(kind.create).function;
    const std::string& drop = contract(kind.release).function;
    const std::string timeLine = "Q time: 0, gZdrTime: 0, cycles: 0, loops: 3";

    recorder_.repeat(3);
    const u32 handle = create(kind);
    ASSERT_EQ(recorder_.events, (Words{"Entering " + make + "Q", make, drop, make, drop, make, make + timeLine,
                                       "Leaving " + make + "Q"}));
    EXPECT_EQ(recorder_.calls[1].word(0), handle - 2 * kPage);
    EXPECT_EQ(recorder_.calls[3].word(0), handle - kPage);
    EXPECT_EQ(handle, newest_);
    expectRefused(kind.release, handle - kPage);

    recorder_.clear();
    EXPECT_EQ(send(kind.release, handle), RESULT_OK);
    EXPECT_EQ(recorder_.events, (Words{"Entering " + drop + "Q", drop, drop + timeLine, "Leaving " + drop + "Q"}));
  }
}

TEST_F(Objects, ARepetitionThatCreatesNothingLeavesNothing) {
  recorder_.respond = [this](const host::VisionCall& call) {
    if (recorder_.calls.size() == 1) handleWord(call) = kPage;
    return kVerdict;
  };
  for (const Kind kind : kKinds) {
    recorder_.repeat(3);
    EXPECT_EQ(create(kind), 0U);
    EXPECT_EQ(recorder_.calls.size(), 4U);  // three creates and the release of the first
    expectRefused(kind.release, kPage);
  }
}

TEST_F(Objects, EachTreeKeepsItsOwnVectorsUntilItHasBeenDestroyed) {
  std::map<u32, const u8*> vectorsOf;
  recorder_.respond = [&](const host::VisionCall& call) {
    if (isCreate(call)) {
      vectorsOf[handleWord(call) = newest_ += kPage] = call.pointer<u8>(0);
    } else {
      EXPECT_EQ(std::count(vectorsOf.at(call.word(0)), vectorsOf.at(call.word(0)) + 72, call.word(0) / kPage), 72);
    }
    return 0;
  };
  const Trial trial(kTree.create);
  for (const u8 filling : {u8{1}, u8{2}}) {
    std::ranges::fill(trial.buffer("vectors").bytes(), filling);
    ASSERT_EQ(trial.send(), RESULT_OK);
  }
  std::ranges::fill(trial.buffer("vectors").bytes(), 0);
  EXPECT_EQ(send(kTree.release, kPage), RESULT_OK);
  EXPECT_EQ(send(kTree.use, 2 * kPage), RESULT_OK);
  EXPECT_EQ(send(kTree.release, 2 * kPage), RESULT_OK);
}

TEST_F(Objects, ATreeWhoseVectorsCannotBeCopiedIsNeverBuilt) {
  const Trial trial(kTree.create, "handleOut=5");
  gHeap.failRequest(1);
  EXPECT_EQ(trial.callDirectly(), RESULT_OK);
  EXPECT_EQ(trial.buffer("status").get<s32>(0), STATUS_NO_MEMORY);
  EXPECT_EQ(trial.buffer("handleOut").get<u32>(0), 5U);
  ASSERT_EQ(recorder_.events, Words{"zindaradsp_zdrKDTreeCreate36s8f32Q: Failed to allocate duplicate buffer!!!"});
  EXPECT_EQ(recorder_.messages[0].level, 3);
}

// Enough creates for the table to grow more than once, with each of their allocations failing in turn.
TEST_F(Objects, AFailedAllocationCostsOneObjectAndSaysSo) {
  constexpr u32 kCreates = 12;
  for (const Kind kind : kKinds) {
    for (long nth = 1;; ++nth) {
      SCOPED_TRACE(testing::Message() << "method " << kind.create << ", allocation " << nth);
      const u32 oldest = newest_ + kPage;
      recorder_.clear();
      gHeap.failRequest(nth);
      std::vector<u32> handles;
      for (u32 i = 0; i < kCreates; ++i) {
        const Trial trial(kind.create);
        ASSERT_EQ(trial.send(), RESULT_OK);
        const u32 handle = trial.output("handleOut");
        EXPECT_EQ(static_cast<s32>(trial.output("status")), handle != 0 ? kVerdict : STATUS_NO_MEMORY);
        if (handle != 0) handles.push_back(handle);
      }
      const bool failed = gHeap.requests >= gHeap.failingAt;
      gHeap.failNone();
      EXPECT_EQ(handles.size(), failed ? kCreates - 1 : kCreates);

      for (const u32 handle : handles) EXPECT_EQ(send(kind.release, handle), RESULT_OK);
      std::multiset<u32> released;
      for (const host::VisionCall& call : recorder_.calls) {
        if (call.function == contract(kind.release).function) released.insert(call.word(0));
      }
      for (u32 handle = oldest; handle <= newest_; handle += kPage) EXPECT_EQ(released.count(handle), 1U);
      EXPECT_EQ(gHeap.live, blocksBefore_);
      if (failed) continue;
      EXPECT_GT(nth, 3);
      break;
    }
  }
}

TEST_F(Objects, TenThousandAreKeptApartInWhateverOrderTheyGo) {
  std::vector<KDTreeHandle> handles(10'000);
  for (KDTreeHandle& handle : handles) {
    ASSERT_EQ(zindaradsp_zdrKDTreeCreate36s8f32Q(nullptr, 0, nullptr, 0, 0, &handle, nullptr), RESULT_OK);
  }
  std::ranges::shuffle(handles, std::minstd_rand());
  for (const KDTreeHandle handle : handles) {
    recorder_.clear();
    ASSERT_EQ(zindaradsp_zdrKDTreeDestroy36s8f32Q(handle, nullptr), RESULT_OK);
    ASSERT_EQ(zindaradsp_zdrKDTreeDestroy36s8f32Q(handle, nullptr), RESULT_BAD_ARGUMENTS);
  }
}

// In each round every thread creates and queries a tree, and then all of them try to destroy all the trees.
TEST_F(Objects, ThreadsShareTheTableAndOnlyOneReleaseWins) {
  constexpr u32 kThreads = 6;
  constexpr u32 kRounds = 200;
  std::atomic<u32> created, destroyed, accepted;
  host::support().log = [](const host::LogMessage&) {};
  host::scriptVision([&](const host::VisionCall& call) {
    if (isCreate(call)) handleWord(call) = ++created * kPage;
    if (call.function == "zdrKDTreeDestroy36s8f32") ++destroyed;
    return 0;
  });

  std::array<KDTreeHandle, kThreads> handles{};
  std::barrier together(kThreads);
  const auto work = [&](KDTreeHandle& own) {
    const s8 vector[36]{};
    for (u32 round = 0; round < kRounds; ++round) {
      own = create(kTree);
      EXPECT_EQ(zindaradsp_zdrKDTreeQuery36s8f32Q(own, vector, 36, 0, 0, 0, 0, nullptr, 0, nullptr, nullptr, 0, nullptr,
                                                  0, nullptr),
                RESULT_OK);
      together.arrive_and_wait();
      for (const KDTreeHandle handle : handles)
        accepted += zindaradsp_zdrKDTreeDestroy36s8f32Q(handle, nullptr) == RESULT_OK;
      together.arrive_and_wait();
    }
  };
  {
    std::vector<std::jthread> threads;
    for (KDTreeHandle& own : handles) threads.emplace_back(work, std::ref(own));
  }
  EXPECT_EQ(accepted, kThreads * kRounds);
  EXPECT_EQ(destroyed, kThreads * kRounds);
}

}  // namespace
}  // namespace test
