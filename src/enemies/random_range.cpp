#include "enemies/random_range.h"

#include "core/game_random.h"

int16_t RandomRange(int16_t lo, int16_t hi) {
  const int span = int{hi} - int{lo};
  if (span <= 0) return lo;  // nothing to choose from; also keeps us clear of a division by zero
  const int r = GameRand();  // 0 to 32767, never negative
  return static_cast<int16_t>(lo + r % span);
}
