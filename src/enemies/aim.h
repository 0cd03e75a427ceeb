// Aiming: the integer step from one point to another, and the square root it uses.
#pragma once
#include <cstdint>

struct PixelPoint {
  int16_t x;
  int16_t y;
};

// Newton's iteration for the square root of |v|, at most 100 rounds.
float NewtonSqrt(float v);

// The per-step velocity that takes a shot from `from` to `to` at about `speed` pixels per step.
// A target within three steps is reached in one; a shot never stands still.
void AimVelocity(int16_t speed, PixelPoint* velocity, PixelPoint from, PixelPoint to);
