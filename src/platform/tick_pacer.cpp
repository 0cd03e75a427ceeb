#include "platform/tick_pacer.h"

#include <algorithm>

namespace platform {

void StartTicks(TickPacer& pacer, uint32_t now, uint32_t interval, uint32_t framePeriod) {
  pacer = TickPacer{};
  pacer.running = true;
  pacer.interval = std::max<uint32_t>(1, interval);
  // A whole number of intervals, so that every batch holds as many ticks, and an odd one: what
  // moves one step a frame (the rotating pointer's four pictures) is seen to move from one
  // shown frame to the next, not to stand on the same picture.
  uint32_t ticksPerBatch = std::max<uint32_t>(1, (framePeriod + pacer.interval - 1) / pacer.interval);
  if (ticksPerBatch % 2 == 0) ++ticksPerBatch;
  pacer.framePeriod = ticksPerBatch * pacer.interval;
  pacer.clock = now;
}

bool TakeTick(TickPacer& pacer, uint32_t now) {
  if (!pacer.running) return false;
  if (!pacer.batching) {
    const uint32_t behind = now - pacer.clock;
    if (static_cast<int32_t>(behind) < 0 || behind < pacer.framePeriod) return false;
    // Ticks older than a batch's worth are dropped, not made up.
    if (behind > kMaxBatchMs) pacer.clock = now - kMaxBatchMs;
    pacer.batchEnd = now;
    pacer.batching = true;
  }
  if (pacer.batchEnd - pacer.clock < pacer.interval) {
    pacer.batching = false;
    return false;
  }
  pacer.clock += pacer.interval;
  pacer.batching = pacer.batchEnd - pacer.clock >= pacer.interval;
  return true;
}

uint32_t SleepBeforeTicks(const TickPacer& pacer, uint32_t now) {
  if (!pacer.running) return kSleepForever;
  if (pacer.batching) return 0;
  const uint32_t behind = now - pacer.clock;
  if (static_cast<int32_t>(behind) < 0) return pacer.framePeriod;
  return behind >= pacer.framePeriod ? 0 : pacer.framePeriod - behind;
}

uint32_t PacedClock(const TickPacer& pacer, uint32_t now) { return pacer.running ? pacer.clock : now; }

}  // namespace platform
