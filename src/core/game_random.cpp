/*
 * Advances one shared state per draw; from state 1 the first result is 16838.
 */
#include "core/game_random.h"

GameRandom gameRandom;

int GameRand() {
  gameRandom.state = gameRandom.state * 1103515245u + 12345u;
  return static_cast<int>((gameRandom.state >> 16) & 0x7FFF);
}

void SeedGameRandom(uint32_t seed) { gameRandom.state = seed; }
