// Calls that overlap in time, through the entry: uses and releases of the same objects, and callers that rewrite
// their buffers while the call runs. A stand-in vision library keeps track of its objects and looks at what each call
// hands it; the sanitizers look at the rest. The run stops after a few seconds or a number of calls, whichever is
// first.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <thread>

#include "host/support.h"
#include "host/vision.h"
#include "tests/support/heap.h"
#include "tests/support/trial.h"
#include "zindaradsp.h"

// ThreadSanitizer is told to ignore a hostile caller's writes: nothing orders them, and the library must cope.
extern "C" [[gnu::weak]] void AnnotateIgnoreWritesBegin(const char* file, int line);
extern "C" [[gnu::weak]] void AnnotateIgnoreWritesEnd(const char* file, int line);

namespace test {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kRunTime = std::chrono::seconds(2);
constexpr auto kPatience = std::chrono::seconds(5);  // for one thread to wait on another
constexpr u32 kMostCalls = 20'000;                   // of each thread
constexpr u32 kLoops = 2;                            // so that every vision function runs twice in each call
constexpr u32 kPlaceholder = 0x600DF00D;             // a handle that a thread replaces before each call

struct Kind {
  std::vector<u32> creates, uses;
  u32 release;
};
const Kind kKinds[] = {
    {{489}, {490}, 491},
    {{291, 295}, {292, 294, 296, 297, 298, 299, 300, 301}, 293},
    {{502}, {504}, 503},
};
constexpr u32 kKindCount = std::size(kKinds);
constexpr u32 kSharedSlots = 3;  // objects of each kind that every thread may use, release and create again
constexpr u32 kTreeVectorBytes = 72;
constexpr u8 kTreeFilling = 0x5A;

// The vision library may hand an address out again once it has been released, so each slot keeps its handle.
constexpr u32 handleOf(u32 kind, u32 slot) { return (kind + 1) << 16 | (slot + 1) << 8; }
constexpr u32 kHandshakeSlot = kSharedSlots;
constexpr u32 kBystanderSlot = kSharedSlots + 1;

// The one word of the primary input that holds `value`.
u32* slotHolding(Trial& trial, u32 value) {
  const std::span<u8> bytes = trial.message().buffers.at(0).bytes();
  u32* found = nullptr;
  for (std::size_t offset = 0; offset + 4 <= bytes.size(); offset += 4) {
    if (std::memcmp(&bytes[offset], &value, 4) != 0) continue;
    EXPECT_EQ(found, nullptr) << "method " << trial.method().id << " has two words " << value;
    found = reinterpret_cast<u32*>(&bytes[offset]);
  }
  EXPECT_NE(found, nullptr) << "method " << trial.method().id << " has no word " << value;
  return found;
}

void waitFor(const std::function<bool()>& condition, const char* what) {
  const Clock::time_point limit = Clock::now() + kPatience;
  while (!condition()) {
    if (Clock::now() > limit) {
      ADD_FAILURE() << "gave up waiting: " << what;
      return;
    }
    std::this_thread::yield();
  }
}

// A buffer word that a hostile caller changes between what the call needs and what must be refused.
struct Spot {
  u32* word;
  u32 valid;
  u32 poison;
};

// One caller sends the same call again and again, and another rewrites its buffers meanwhile. The vision function
// must see what was checked, and see it still after the rewriter has been asked to strike during the call.
struct Rewritten {
  Trial trial;
  std::vector<Spot> spots;
  std::function<bool(const host::VisionCall&)> seesWhatWasChecked;
  bool strikeDuringTheCall = true;

  std::atomic<u32> strikes = 0, struck = 0, checked = 0;  // each strike asked for, made, and looked at
  std::atomic<bool> done = false, failed = false;
  std::atomic<u32> sent = 0, reached = 0, refused = 0;

  void write(bool poisoned) const {
    if (AnnotateIgnoreWritesBegin) AnnotateIgnoreWritesBegin(__FILE__, __LINE__);
    for (const Spot& spot : spots) *static_cast<volatile u32*>(spot.word) = poisoned ? spot.poison : spot.valid;
    if (AnnotateIgnoreWritesEnd) AnnotateIgnoreWritesEnd(__FILE__, __LINE__);
  }

  // Of the sending thread, which stops at the first fault.
  void look(const host::VisionCall& call) {
    ++reached;
    expectToSeeWhatWasChecked(call, "received what was not checked");
    if (!strikeDuringTheCall) return;
    const u32 strike = ++strikes;
    waitFor([&] { return struck == strike; }, "a rewrite during the call");
    expectToSeeWhatWasChecked(call, "follows what the caller rewrote during the call");
    checked = strike;
  }
  void expectToSeeWhatWasChecked(const host::VisionCall& call, const char* otherwise) {
    if (seesWhatWasChecked(call) || failed.exchange(true)) return;
    ADD_FAILURE() << call.function << " " << otherwise;
  }

  void rewrite() {
    while (!done) {
      // A strike asked for before this write is one that this write lands in: the call is waiting for it.
      const u32 strike = strikes;
      write(true);
      if (strike != struck) {
        struck = strike;
        waitFor([&] { return checked == strike || done; }, "the end of a strike");
      }
      std::this_thread::yield();
      write(false);
      std::this_thread::yield();
    }
  }
};

class Stress : public testing::Test {
 protected:
  Stress() {
    host::support().log = [](const host::LogMessage&) {};
    host::scriptVision([this](const host::VisionCall& call) { return answer(call); });
    zindaradsp_probeK3Time(0, kLoops, nullptr);
  }
  ~Stress() override {
    zindaradsp_probeK3Time(0, 0, nullptr);
    host::scriptVision({});
    host::support() = {};
  }

  bool running() const { return Clock::now() < deadline_; }

  // The vision library's side of the objects. Each is live from its create to its release, and a release must find
  // no call using it.
  struct Object {
    u32 kind = 0;
    bool live = false;
    u32 uses = 0;
    const u8* vectors = nullptr;  // of a tree: the library's copy
  };

  static inline thread_local u32 tCreating = 0;   // the handle that this thread's next create gets
  static inline thread_local u32 tWaitingIn = 0;  // a handle whose next use waits for its release to be sent

  s32 answer(const host::VisionCall& call) {
    if (call.function == "zdr_err_printf") return 0;
    for (u32 kind = 0; kind < kKindCount; ++kind) {
      const Kind& k = kKinds[kind];
      for (const u32 create : k.creates) {
        if (call.function == contract(create).function) return created(call, kind);
      }
      for (const u32 use : k.uses) {
        if (call.function == contract(use).function)
          return used(call, kind, call.word(contract(use).argumentIndex("handle")));
      }
      if (call.function == contract(k.release).function) return released(kind, call.word(0));
    }
    if (const auto rewritten = rewrittenBy_.find(call.function); rewritten != rewrittenBy_.end()) {
      rewritten->second->look(call);
      return 0;
    }
    ADD_FAILURE() << "unexpected vision function " << call.function;
    return 0;
  }

  // Does not hand out an address that is still in use. A repeated create releases the first object before this.
  s32 created(const host::VisionCall& call, u32 kind) {
    const std::lock_guard lock(mutex_);
    Object& object = objects_[tCreating];
    if (object.live) return -1;
    object = {kind, true, 0, kind == 0 ? call.pointer<u8>(0) : nullptr};
    *call.pointer<u32>(call.arguments.size() - 1) = tCreating;
    return 0;
  }

  s32 used(const host::VisionCall& call, u32 kind, u32 handle) {
    const u8* vectors = nullptr;
    {
      const std::lock_guard lock(mutex_);
      Object& object = objects_[handle];
      if (!object.live || object.kind != kind) {
        ADD_FAILURE() << call.function << " received handle " << handle << ", which is not live for it";
        return 0;
      }
      if (++object.uses > 1) ++overlaps_;
      vectors = object.vectors;
    }
    readVectors(vectors);
    if (std::exchange(tWaitingIn, 0) == handle) waitForTheRelease(handle);
    readVectors(vectors);
    const std::lock_guard lock(mutex_);
    --objects_[handle].uses;
    return 0;
  }

  static void readVectors(const u8* vectors) {
    if (!vectors) return;
    EXPECT_EQ(std::count(vectors, vectors + kTreeVectorBytes, kTreeFilling), kTreeVectorBytes);
  }

  s32 released(u32 kind, u32 handle) {
    const std::lock_guard lock(mutex_);
    Object& object = objects_[handle];
    EXPECT_TRUE(object.live && object.kind == kind) << "release of handle " << handle << ", which is not live for it";
    EXPECT_EQ(object.uses, 0U) << "release of handle " << handle << " during a use";
    object.live = false;
    return 0;
  }

  // The handshake: a use on one thread is inside its vision function while the other thread sends its release.
  void waitForTheRelease(u32 handle) {
    std::unique_lock lock(handshake_);
    waiting_ = handle;
    handshaken_.notify_all();
    if (!handshaken_.wait_for(lock, kPatience, [&] { return waiting_ == 0; })) {
      ADD_FAILURE() << "the release of handle " << handle << " was never sent";
      waiting_ = 0;
    }
  }

  // A thread's own calls: the stub writes into their buffers.
  struct Calls {
    struct Message {
      std::unique_ptr<Trial> trial;
      u32* handle;
    };
    std::array<std::vector<Message>, kKindCount> creates, uses;
    std::array<Message, kKindCount> releases;
  };

  static Calls::Message messageOf(u32 method) {
    auto trial =
        std::make_unique<Trial>(method, contract(method).creator != 0 ? "handle=" + std::to_string(kPlaceholder) : "");
    u32* handle = contract(method).creator != 0 ? slotHolding(*trial, kPlaceholder) : nullptr;
    if (method == kKinds[0].creates[0]) std::ranges::fill(trial->buffer("vectors").bytes(), kTreeFilling);
    return {std::move(trial), handle};
  }

  static Calls callsOfAThread() {
    Calls calls;
    for (u32 kind = 0; kind < kKindCount; ++kind) {
      for (const u32 create : kKinds[kind].creates) calls.creates[kind].push_back(messageOf(create));
      for (const u32 use : kKinds[kind].uses) calls.uses[kind].push_back(messageOf(use));
      calls.releases[kind] = messageOf(kKinds[kind].release);
    }
    return calls;
  }

  Result send(const Calls::Message& message, u32 handle) {
    if (message.handle) *message.handle = handle;
    ++sent_;
    return message.trial->send();
  }
  Result create(const Calls::Message& message, u32 handle) {
    tCreating = handle;
    ++sent_;
    const Result result = message.trial->send();
    EXPECT_EQ(result, RESULT_OK);
    return result == RESULT_OK && message.trial->output("handleOut") == handle ? RESULT_OK : RESULT_BAD_ARGUMENTS;
  }

  // Any call on any of the shared objects, now and then with a handle of another kind.
  void mix(const Calls& calls, u32 seed) {
    std::minstd_rand random(seed);
    const auto upTo = [&](std::size_t most) {
      return std::uniform_int_distribution<u32>(0, static_cast<u32>(most))(random);
    };
    for (u32 n = 0; n < kMostCalls && running(); ++n) {
      const u32 kind = upTo(kKindCount - 1);
      const u32 slot = upTo(kSharedSlots - 1);
      const u32 handle = handleOf(upTo(7) == 0 ? upTo(kKindCount - 1) : kind, slot);
      switch (upTo(7)) {
        case 0: create(calls.creates[kind][upTo(calls.creates[kind].size() - 1)], handleOf(kind, slot)); break;
        case 1: expectOneOf(send(calls.releases[kind], handle)); break;
        default: expectOneOf(send(calls.uses[kind][upTo(calls.uses[kind].size() - 1)], handle));
      }
    }
  }
  static void expectOneOf(Result result) {
    EXPECT_TRUE(result == RESULT_OK || result == RESULT_BAD_ARGUMENTS) << result;
  }

  // The waiting side of the handshake, for each kind in turn, and then the release that now succeeds.
  void useWhileReleased(const Calls& calls) {
    for (u32 round = 0; running() || round < kKindCount; ++round) {
      const u32 kind = round % kKindCount;
      const u32 handle = handleOf(kind, kHandshakeSlot);
      ASSERT_EQ(create(calls.creates[kind][0], handle), RESULT_OK);
      tWaitingIn = handle;
      EXPECT_EQ(send(calls.uses[kind][round / kKindCount % calls.uses[kind].size()], handle), RESULT_OK);
      EXPECT_EQ(send(calls.releases[kind], handle), RESULT_OK);
      EXPECT_EQ(send(calls.releases[kind], handle), RESULT_BAD_ARGUMENTS);
      ++handshakes_;
    }
    std::unique_lock lock(handshake_);
    waiting_ = kFinished;
    handshaken_.notify_all();
  }

  // The sending side: while the use waits, another use of the same object and one of another both go ahead, and the
  // release is refused.
  void releaseWhileUsed(const Calls& calls) {
    for (;;) {
      u32 handle = 0;
      {
        std::unique_lock lock(handshake_);
        if (!handshaken_.wait_for(lock, 2 * kPatience, [&] { return waiting_ != 0; })) {
          ADD_FAILURE() << "no use waited for its release";
          return;
        }
        handle = waiting_;
      }
      if (handle == kFinished) return;
      const u32 kind = (handle >> 16) - 1;
      EXPECT_EQ(send(calls.uses[kind][0], handle), RESULT_OK);
      EXPECT_EQ(send(calls.uses[kind][0], handleOf(kind, kBystanderSlot)), RESULT_OK);
      EXPECT_EQ(send(calls.releases[kind], handle), RESULT_BAD_ARGUMENTS);
      std::unique_lock lock(handshake_);
      waiting_ = 0;
      handshaken_.notify_all();
    }
  }

  static constexpr u32 kFinished = 1;

  std::mutex mutex_;
  std::map<u32, Object> objects_;
  u32 overlaps_ = 0;  // uses that found another use of their object in progress

  std::mutex handshake_;
  std::condition_variable handshaken_;
  u32 waiting_ = 0;  // the handle whose use waits, or kFinished
  std::atomic<u32> handshakes_ = 0;
  std::atomic<u32> sent_ = 0;  // calls on objects

  std::map<std::string, Rewritten*, std::less<>> rewrittenBy_;  // by vision function
  Clock::time_point deadline_;
};

TEST_F(Stress, OverlappingCallsStaySound) {
  const long blocksBefore = gHeap.live;
  std::vector<Calls> calls;  // of each thread, made before any runs: a trial's own object is no call for the script
  for (u32 i = 0; i < 5; ++i) calls.push_back(callsOfAThread());
  for (u32 kind = 0; kind < kKindCount; ++kind) {
    for (u32 slot = 0; slot <= kBystanderSlot; ++slot) {
      if (slot == kHandshakeSlot) continue;
      ASSERT_EQ(create(calls[0].creates[kind][0], handleOf(kind, slot)), RESULT_OK);
    }
  }

  std::deque<Rewritten> rewritten;
  const auto rewrite = [&](u32 method, std::string_view edits) -> Rewritten& {
    Rewritten& row = rewritten.emplace_back(Trial(method, edits));
    rewrittenBy_[contract(method).function] = &row;
    return row;
  };

  // The primary input: the scalars and counts that the stub checks.
  Rewritten& primary = rewrite(45, "");
  primary.spots = {{slotHolding(primary.trial, 8), 8, 8 | 1 << 8},
                   {slotHolding(primary.trial, 6), 6, 6 | 1 << 8},
                   {slotHolding(primary.trial, 60), 60, 60 | 1 << 16}};
  primary.seesWhatWasChecked = [](const host::VisionCall& call) {
    return call.word(1) == 8 && call.word(2) == 6 && call.word(3) == 10 && call.word(5) == 12;
  };
  primary.strikeDuringTheCall = false;  // the scalars reach the vision function as values

  // Nested records: a level's width, and another level's count of bytes.
  Rewritten& nested = rewrite(218, "");
  const Trial::Argument& levels = *nested.trial.find("levels");
  u32* wire = reinterpret_cast<u32*>(levels.wire.bytes().data());
  nested.spots = {{&wire[1], 20, 20 | 1 << 8}, {&wire[4], 50, 50 | 1 << 16}};
  nested.seesWhatWasChecked = [first = levels.parts.at(0).address(),
                               second = levels.parts.at(1).address()](const host::VisionCall& call) {
    const u32* table = call.pointer<u32>(0);
    return call.word(1) == 2 && std::vector(table, table + 8) == std::vector<u32>{first, 20, 10, 24, second, 10, 5, 0};
  };

  // Contour starts: three offsets, which the vision function gets as the addresses of their points.
  Rewritten& contours = rewrite(140, "contourStarts[0]=0 contourStarts[1]=10 contourStarts[2]=20");
  u32* starts = reinterpret_cast<u32*>(contours.trial.buffer("contourStarts").bytes().data());
  contours.spots = {{&starts[0], 0, 100}, {&starts[1], 10, 0xFFFFFFFF}, {&starts[2], 20, 0x40000000}};
  contours.seesWhatWasChecked = [points =
                                     contours.trial.buffer("pointBuffer").address()](const host::VisionCall& call) {
    const u32* seen = call.pointer<u32>(7);
    return call.word(4) == 3 && seen[0] == points && seen[1] == points + 40 && seen[2] == points + 80;
  };

  // The indices whose largest sized the descriptors.
  Rewritten& indices = rewrite(253, "");
  u32* index = reinterpret_cast<u32*>(indices.trial.buffer("indices").bytes().data());
  indices.spots = {{&index[0], 3, 3 | 1 << 16}, {&index[1], 7, 7 | 1 << 8}};
  indices.seesWhatWasChecked = [](const host::VisionCall& call) {
    const u32* seen = call.pointer<u32>(3);
    return call.word(1) == 0 && call.word(2) == 2 && std::vector(seen, seen + 3) == std::vector<u32>{3, 7, 2};
  };

  deadline_ = Clock::now() + kRunTime;
  {
    std::vector<std::jthread> threads;
    for (u32 i = 0; i < 3; ++i) threads.emplace_back([&, i] { mix(calls[i], i); });
    threads.emplace_back([&] { useWhileReleased(calls[3]); });
    threads.emplace_back([&] { releaseWhileUsed(calls[4]); });
    for (Rewritten& row : rewritten) {
      threads.emplace_back([&] { row.rewrite(); });
      threads.emplace_back([&] {
        for (u32 n = 0; n < kMostCalls && running() && !row.failed; ++n) {
          if (n % 8 == 0) row.write(n % 16 == 0);  // both kinds of call, should the rewriter be slow to run
          const Result result = row.trial.send();
          ++row.sent;
          if (result != RESULT_OK) ++row.refused;
          EXPECT_TRUE(result == RESULT_OK || result == RESULT_BAD_ARGUMENTS || result == RESULT_CHECK_FAILED) << result;
        }
        row.done = true;
      });
    }
  }

  for (const Rewritten& row : rewritten) {
    if (row.failed) continue;
    EXPECT_GT(row.reached.load(), 0U) << "method " << row.trial.method().id << " never reached its vision function";
    EXPECT_GT(row.refused.load(), 0U) << "method " << row.trial.method().id << " was never refused";
  }
  EXPECT_GE(handshakes_.load(), kKindCount);
  std::printf("%u calls on objects, %u handshakes;", sent_.load(), handshakes_.load());
  for (const Rewritten& row : rewritten) {
    std::printf(" method %u: %u calls, %u refused;", row.trial.method().id, row.sent.load(), row.refused.load());
  }
  std::printf("\n");
  EXPECT_GT(overlaps_, 0U) << "no two uses of one object ran at once";

  for (u32 kind = 0; kind < kKindCount; ++kind) {
    for (u32 slot = 0; slot <= kBystanderSlot; ++slot) send(calls[0].releases[kind], handleOf(kind, slot));
  }
  for (const auto& [handle, object] : objects_) EXPECT_FALSE(object.live) << "handle " << handle << " was not released";
  calls.clear();
  rewritten.clear();
  EXPECT_EQ(gHeap.live, blocksBefore);
}

}  // namespace
}  // namespace test
