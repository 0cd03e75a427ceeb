/*
 * Advances one shared state per draw, so equal seeds give equal sequences.
 */
#include "core/game_random.h"

uint32_t gameRandomState = 1;

int GameRand() {
  gameRandomState = gameRandomState * 1103515245u + 12345u;
  return static_cast<int>((gameRandomState >> 16) & 0x7FFF);
}

void SeedGameRandom(uint32_t seed) { gameRandomState = seed; }
