// The profiled call and the housekeeping methods.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <thread>

#include "tests/support/recorder.h"
#include "tests/support/trial.h"

namespace test {
namespace {

enum MethodId : u32 { kGetClock = 0, kProbe = 3, kBitwiseNot = 45, kCopy = 508, kMessageFlag = 509, kLeaks = 510 };

// Clocks that only move when a test moves them, and note each reading among the events.
class Profile : public testing::Test {
 protected:
  // The lambdas use the comma operator to note the reading first and then yield the current value,
  // so the order of events shows when each clock was read.
  Profile() {
    host::support().timer = [this] { return recorder_.events.emplace_back("timer"), ticks_; };
    host::support().cycles = [this] { return recorder_.events.emplace_back("cycles"), cycles_; };
  }

  // Sends the call with the given edits and reads the first 64-bit word of its first output
  // buffer. Any result other than RESULT_OK fails the test, but the word is still read.
  static u64 askU64(u32 id, std::string_view edits = "") {
    Trial trial(id, edits);
    EXPECT_EQ(trial.send(), RESULT_OK);
    return trial.message().output(0).get<u64>(0);
  }

  Recorder recorder_;
  u64 ticks_ = 0;
  u64 cycles_ = 0;
};

TEST_F(Profile, OffReadsNoClock) {
  ASSERT_EQ(Trial(kBitwiseNot).send(), RESULT_OK);
  EXPECT_EQ(recorder_.events, (Words{"Entering zdrBitwiseNotu8Q", "zdrBitwiseNotu8", "Leaving zdrBitwiseNotu8Q"}));
}

TEST_F(Profile, RepeatsTheCallBetweenReadingsAndKeepsTheLastResult) {
  recorder_.repeat(3);
  ticks_ = 19;  // 0 microseconds; 58 ticks are 3, although the 39 between them are only 2
  // The clocks advance only inside the vision function, by 39 ticks and 300 cycles over three
  // runs. At 19.2 ticks a microsecond, each reading is rounded down before the subtraction: 58
  // ticks give 3, 19 give 0.
  recorder_.respond = [this](const host::VisionCall&) {
    ticks_ += 13;
    cycles_ += 100;
    // Returns 1, 2 and 3 in turn, so a final result of 3 can only come from the last run.
    return static_cast<s32>(recorder_.calls.size());
  };
  const Trial trial(kBitwiseNot);
  ASSERT_EQ(trial.send(), RESULT_OK);
  EXPECT_EQ(recorder_.events,
            (Words{"Entering zdrBitwiseNotu8Q", "timer", "cycles", "zdrBitwiseNotu8", "zdrBitwiseNotu8",
                   "zdrBitwiseNotu8", "cycles", "timer", "zdrBitwiseNotu8Q time: 3, gZdrTime: 3, cycles: 300, loops: 3",
                   "Leaving zdrBitwiseNotu8Q"}));
  EXPECT_EQ(recorder_.calls[2].arguments, recorder_.calls[0].arguments);
  EXPECT_EQ(trial.output("result"), 3U);
}

// One call takes 2,200,000,000 microseconds, which the log prints as the signed 32-bit value
// -2094967296. Two calls add up to 4,400,000,000, printed modulo 2^32 as 105032704, while the
// probe returns the full 64-bit sum. The cycles lose their 2^32 in the same way and show 7.
TEST_F(Profile, TotalsKeep64BitsUntilTheProbeResetsThem) {
  recorder_.respond = [this](const host::VisionCall&) {
    ticks_ += 19'200'000ULL * 2200;  // 2200 seconds
    cycles_ += (1ULL << 32) + 7;
    return 0;
  };
  // Mode 0 clears both totals, and loops=1 makes the calls that follow timed.
  EXPECT_EQ(askU64(kProbe, "mode=0 loops=1"), 0U);
  EXPECT_EQ(recorder_.events,
            Words{"dyn zdrProbeK3Time Initializing vars;  gZdrCycles = 0 Cycles, timeTaken = 0 usec"});
  ASSERT_EQ(Trial(kBitwiseNot).send(), RESULT_OK);
  // Drops the first call's messages, so that index 1 below is the timing line of the second call,
  // right after its entering line.
  recorder_.clear();
  ASSERT_EQ(Trial(kBitwiseNot).send(), RESULT_OK);
  EXPECT_EQ(recorder_.messages.at(1).text,
            "zdrBitwiseNotu8Q time: -2094967296, gZdrTime: 105032704, cycles: 7, loops: 1");

  EXPECT_EQ(askU64(kProbe, "mode=1 loops=0"), 4'400'000'000U);
  ASSERT_EQ(Trial(kBitwiseNot).send(), RESULT_OK);  // untimed from here on
  // The same total as before the last call shows that loops=0 stopped the timing without clearing
  // what had been added up.
  EXPECT_EQ(askU64(kProbe, "mode=2 loops=0"), 4'400'000'000U);
  EXPECT_EQ(askU64(kProbe, "mode=0 loops=0"), 0U);
}

TEST_F(Profile, NoTimeIsLostBetweenThreads) {
  constexpr u32 kThreads = 4;
  constexpr u32 kCalls = 500;
  recorder_.repeat(1);
  // The threads must not share the fixture's state, so the vision function and the log do nothing
  // and each thread counts its own ticks. Two successive readings are then exactly 5 microseconds
  // apart, whatever the other threads do.
  host::scriptVision([](const host::VisionCall&) { return 0; });
  host::support() = {.log = [](const host::LogMessage&) {},
                     .timer =
                         [] {
                           thread_local u64 ticks = 0;
                           return ticks += 96;  // 5 microseconds
                         },
                     .cycles = {}};
  {
    std::vector<std::jthread> threads;
    for (u32 i = 0; i < kThreads; ++i) {
      threads.emplace_back([] {
        const Trial trials[] = {Trial(1), Trial(kBitwiseNot), Trial(kProbe, "loops=1"), Trial(2)};
        for (u32 call = 0; call < kCalls; ++call) {
          for (const Trial& trial : trials) EXPECT_EQ(trial.send(), RESULT_OK);
        }
      });
    }
  }
  // Four threads with 500 rounds of 5 microseconds give 10,000, so one call per round adds to the
  // total and no addition may be lost.
  EXPECT_EQ(askU64(kProbe), 5 * kThreads * kCalls);
}

// The quotient is 500,050,000 / 50,006 = 9999.800023 cycles per microsecond, hence 9,999,800,023
// Hz with the fraction dropped. The expected 10,002 timer readings are one to start from and one
// for each of the 10,001 steps.
TEST_F(Profile, ClockEstimateDividesCyclesByMicrosecondsPlusOne) {
  u64 timerReadings = 0;
  host::support().timer = [&] { return ++timerReadings * 96; };  // 5 microseconds
  host::support().cycles = [this] { return cycles_ += 50'000; };
  // 10001 steps of each clock: 500,050,000 cycles in 50,005 + 1 microseconds.
  EXPECT_EQ(askU64(kGetClock), 9'999'800'023U);
  EXPECT_EQ(timerReadings, 10'002U);
  EXPECT_EQ(recorder_.events,
            (Words{"PWF is not available for getting K3 clk, so Estimate using busy loop running on K3",
                   "zindaradsp_zdrK3GetClk KDSP3-clk Estimated =9999800023 Hz"}));
}

TEST(Housekeeping, CopyStopsAtTheShorterBuffer) {
  for (const char* edits : {"srcLen=2 dstLen=3", "srcLen=3 dstLen=2"}) {
    const Trial trial(kCopy, edits);
    std::ranges::fill(trial.buffer("src").bytes(), 7);
    ASSERT_EQ(trial.send(), RESULT_OK);
    EXPECT_EQ(std::ranges::count(trial.buffer("dst").bytes(), 7), 2);
  }
}

// The repeat count of 3 would show up as three events if the leak report were run like a vision
// function.
TEST(Housekeeping, MessageFlagReportsZeroAndLeakReportIsNeverRepeated) {
  Recorder recorder;
  recorder.repeat(3);
  const Trial flag(kMessageFlag);
  ASSERT_EQ(flag.callDirectly(), RESULT_OK);
  EXPECT_EQ(flag.buffer("result").get<u32>(0), 0U);
  ASSERT_EQ(Trial(kLeaks).send(), RESULT_OK);
  EXPECT_EQ(recorder.events, Words{"zdrShowleak"});
}

TEST(Housekeeping, VersionDataAreExported) {
  EXPECT_EQ(zindaradsp_skel_invoke_mezo_version, 10047U);
  EXPECT_EQ((std::array{so_ver.nameSize, so_ver.descriptorSize, so_ver.type}), (std::array{100U, 0U, 0U}));
  EXPECT_STREQ(so_ver.name, "lib.ver.1.0.0.libzindaradsp_skel.so:1.7.1.1.0");
  // Written when the library was linked, in UTC.
  std::tm time{};
  const char* end = strptime(libzindaradsp_skel_engg_ts, "%Y-%m-%dT%H:%M:%SZ", &time);
  // strptime returns null on a mismatch and otherwise the first character it did not consume, so
  // the text must match to its very end.
  EXPECT_TRUE(end != nullptr && *end == '\0') << libzindaradsp_skel_engg_ts;
}

}  // namespace
}  // namespace test
