/*
 * Subtracts finished pauses from the platform clock; during a pause the reading is frozen at its
 * start.
 */
#include "core/game_clock.h"

#include "platform/platform.h"

GameClock gameClock;

uint32_t GameMilliseconds() {
  const uint32_t now = gameClock.paused ? gameClock.pausedSince : platform::Milliseconds();
  return now - gameClock.pausedTotal;
}

void StopGameClock() {
  if (gameClock.paused) return;
  gameClock.paused = 1;
  gameClock.pausedSince = platform::Milliseconds();
}

void RunGameClock() {
  if (!gameClock.paused) return;
  gameClock.paused = 0;
  // Paused at 5000 and resumed at 8000, this adds 3000, so game time continues from 5000.
  gameClock.pausedTotal += platform::Milliseconds() - gameClock.pausedSince;
}
