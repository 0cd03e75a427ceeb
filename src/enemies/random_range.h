// The game's random numbers in a range.
#pragma once
#include <cstdint>

// A random number from lo to hi - 1, drawn from the game's own generator.
// An empty range (hi not above lo) gives lo and draws nothing.
int16_t RandomRange(int16_t lo, int16_t hi);
