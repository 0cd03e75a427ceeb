/*
 * Turns a start, a target and a speed into a whole-pixel velocity, with the distance taken from an
 * iterative square root.
 */
#include "enemies/aim.h"

float NewtonSqrt(float v) {
  if (v == 0.0f) return 0.0f;
  if (v < 0.0f) v = -v;
  float g = v;
  for (int rounds = 0; g * g - v > 0.001f && rounds < 100; ++rounds) {
    g = (v / g + g) * 0.5f;
  }
  return g;
}

void AimVelocity(int16_t speed, PixelPoint* velocity, PixelPoint from, PixelPoint to) {
  const int16_t dx = static_cast<int16_t>(to.x - from.x);
  const int16_t dy = static_cast<int16_t>(to.y - from.y);
  // Squares summed wide: two full 16-bit distances would overflow 32 bits.
  const int64_t squared = int64_t{dx} * dx + int64_t{dy} * dy;
  const float dist = NewtonSqrt(static_cast<float>(squared));
  // For dx 30, dy 40 and speed 6 the distance is 50, giving 8 steps and a velocity of (3, 5), as
  // integer division drops the fractions.
  const int steps = static_cast<int>(dist / static_cast<float>(speed));
  if (steps > 2) {
    velocity->x = static_cast<int16_t>(dx / steps);
    velocity->y = static_cast<int16_t>(dy / steps);
  } else {
    velocity->x = dx;
    velocity->y = dy;
  }
  if (velocity->x == 0 && velocity->y == 0) velocity->y = 1;
}
