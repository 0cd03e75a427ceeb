// The game's own millisecond clock: the platform's clock with the time spent in the pause
// taken out, so that every timer of the game (the game step, the controls, the specials,
// the invulnerability) stands still while the game is paused and goes on where it stopped.
#pragma once
#include <cstdint>

// GameClock{} is the state at start-up: running, nothing taken out.
struct GameClock {
  uint8_t paused = 0;
  uint32_t pausedSince = 0;  // platform clock when the pause began
  uint32_t pausedTotal = 0;  // milliseconds of every pause that has ended
};
extern GameClock gameClock;

// The clock every timer of the game reads; it does not move while paused.
uint32_t GameMilliseconds();
void StopGameClock();
void RunGameClock();
