// The paced timer: a loop that sleeps as long as the pacer says must hand the game the same
// ticks at the same clock values as a timer that woke it every interval, waking at most once a
// display frame, and drop no more than a stall's old ticks.
#include "platform/tick_pacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

struct LoopRun {
  std::vector<uint32_t> ticks;  // the clock value of each tick handed over
  int wakes = 0;
};

// The game's loop from `start` until `end` on the system clock: takes every owed tick, sleeps
// as long as the pacer allows; `stallAt` stops the loop for `stallMs` once.
LoopRun Loop(platform::TickPacer& pacer, uint32_t start, uint32_t end, uint32_t stallAt = 0, uint32_t stallMs = 0) {
  LoopRun run;
  uint32_t now = start;
  bool stalled = false;
  while (now - start < end - start) {  // the clock may wrap
    ++run.wakes;
    while (platform::TakeTick(pacer, now)) {
      EXPECT_EQ(platform::PacedClock(pacer, now), pacer.clock);
      run.ticks.push_back(pacer.clock);
    }
    const uint32_t sleep = platform::SleepBeforeTicks(pacer, now);
    EXPECT_GT(sleep, 0u) << "a loop with every owed tick taken may sleep";
    now += sleep;
    if (!stalled && stallMs > 0 && now - start >= stallAt - start) {
      now += stallMs;
      stalled = true;
    }
  }
  return run;
}

TEST(TickPacer, HandsOverEveryTickOfTheClockWithFewWakes) {
  struct Case {
    uint32_t interval, framePeriod, start;
  } cases[] = {{1, 16, 1000}, {1, 7, 0}, {3, 16, 5}, {50, 16, 100}, {1, 16, 0xFFFFFF00u}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "interval " << c.interval << ", frame " << c.framePeriod << ", from "
                                    << c.start);
    platform::TickPacer pacer;
    platform::StartTicks(pacer, c.start, c.interval, c.framePeriod);
    const uint32_t span = 2000;
    LoopRun run = Loop(pacer, c.start, c.start + span);
    ASSERT_FALSE(run.ticks.empty());
    for (size_t i = 0; i < run.ticks.size(); ++i)
      ASSERT_EQ(run.ticks[i], static_cast<uint32_t>(c.start + (i + 1) * c.interval)) << i;
    EXPECT_GE(run.ticks.size(), (span - c.framePeriod - c.interval) / c.interval);
    const uint32_t wakePeriod = pacer.framePeriod;
    EXPECT_GE(wakePeriod, c.framePeriod);
    EXPECT_EQ(wakePeriod / c.interval % 2, 1u) << "an odd number of ticks a batch";
    EXPECT_LE(run.wakes, static_cast<int>(span / wakePeriod) + 1);
  }
}

TEST(TickPacer, AStallDropsTheOlderTicksAndGoesOn) {
  platform::TickPacer pacer;
  platform::StartTicks(pacer, 0, 1, 16);
  LoopRun run = Loop(pacer, 0, 3000, 1000, 700);
  size_t gap = 0;
  for (size_t i = 1; i < run.ticks.size(); ++i) {
    if (run.ticks[i] == run.ticks[i - 1] + 1) continue;
    EXPECT_EQ(gap, 0u) << "one gap, at the stall";
    gap = i;
  }
  ASSERT_NE(gap, 0u);
  // After the stall: one batch of the newest kMaxBatchMs ticks, then one a millisecond again.
  EXPECT_GE(run.ticks[gap] - run.ticks[gap - 1], 700u - platform::kMaxBatchMs);
  EXPECT_LT(run.ticks.back(), 3000u);
  EXPECT_GE(run.ticks.back(), 3000u - 17u);
}

TEST(TickPacer, TheClockIsTheSystemsWhileStoppedAndTheLastTicksWhileRunning) {
  platform::TickPacer pacer;
  EXPECT_EQ(platform::PacedClock(pacer, 1234), 1234u);
  EXPECT_EQ(platform::SleepBeforeTicks(pacer, 1234), platform::kSleepForever);
  EXPECT_FALSE(platform::TakeTick(pacer, 99999));
  platform::StartTicks(pacer, 1000, 1, 16);
  EXPECT_EQ(platform::PacedClock(pacer, 1010), 1000u);
  EXPECT_FALSE(platform::TakeTick(pacer, 1010)) << "within a frame of the last tick the loop sleeps";
  EXPECT_EQ(platform::SleepBeforeTicks(pacer, 1010), 7u) << "17 ms a batch: an odd number of ticks";
  ASSERT_TRUE(platform::TakeTick(pacer, 1020));
  EXPECT_EQ(platform::PacedClock(pacer, 1020), 1001u);
  EXPECT_EQ(platform::SleepBeforeTicks(pacer, 1020), 0u) << "the batch is not over";
  // A clock that went back (a wrapped start) neither ticks nor sleeps for ever.
  platform::StartTicks(pacer, 5000, 1, 16);
  EXPECT_FALSE(platform::TakeTick(pacer, 4000));
  EXPECT_EQ(platform::SleepBeforeTicks(pacer, 4000), 17u);
}

}  // namespace
