// The game's timer on a thread that sleeps. The game asks for a tick every millisecond and
// its timers count from the clock each tick carries. A loop woken every millisecond costs a
// good part of a core under wine and wakes the machine a thousand times a second; instead the
// loop sleeps a display frame at a time and then hands over, one after the other, every tick
// that fell due meanwhile, each with its own clock value. The game sees the same ticks at the
// same clock values as with a wake-up every millisecond; only the last frame of a batch needs
// to be shown. A loop that fell further behind than kMaxBatchMs (a stalled machine) drops the
// older ticks, as a late timer does.
#pragma once
#include <cstdint>

namespace platform {

inline constexpr uint32_t kMaxBatchMs = 100;
inline constexpr uint32_t kSleepForever = 0xFFFFFFFFu;

// TickPacer{} is a stopped timer.
struct TickPacer {
  bool running = false;
  uint32_t interval = 1;
  uint32_t framePeriod = 17;  // at most one batch in this many milliseconds (an odd number of intervals)
  uint32_t clock = 0;         // the clock value of the tick handed over last
  uint32_t batchEnd = 0;      // the clock value of the batch's last tick
  bool batching = false;      // ticks of the batch are still owed
};

// Starts the ticks at the clock value `now`; the first is due one interval later.
void StartTicks(TickPacer& pacer, uint32_t now, uint32_t interval, uint32_t framePeriod);
// At the system clock's `now`: true when a tick is owed, and pacer.clock is its clock value.
bool TakeTick(TickPacer& pacer, uint32_t now);
// Milliseconds the loop may sleep at `now` before ticks are owed (kSleepForever when stopped).
uint32_t SleepBeforeTicks(const TickPacer& pacer, uint32_t now);
// The clock the game reads: the last tick's while the ticks run, the system's otherwise.
uint32_t PacedClock(const TickPacer& pacer, uint32_t now);

}  // namespace platform
