// The game's own random numbers: the classic linear congruential generator that
// the game's balance was made with (state x 1103515245 + 12345, bits 16 to 30),
// starting from 1 on every run.
#pragma once
#include <cstdint>

struct GameRandom {
  uint32_t state = 1;
};
extern GameRandom gameRandom;

// 0 to 32767.
int GameRand();
void SeedGameRandom(uint32_t seed);
