/*
 * Checks the integer velocity that AimVelocity computes from one point towards another at a given
 * speed, and the square root routine NewtonSqrt, including short distances, 16-bit wrap-around and
 * negative input.
 */
#include "enemies/aim.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct AimCase {
  const char* what;
  PixelPoint from, to;
  PixelPoint expected;
};

TEST(AimVelocity, Cases) {
  // The results fit a whole number of steps, distance / 6 cut down, by which each axis is divided.
  // For the diagonal, 500 / 6 gives 83 steps, and 300 / 83 and 400 / 83 truncate to 3 and 4.
  const AimCase cases[] = {
      {"straight down, 300 away: 50 steps of 6", {100, 100}, {100, 400}, {0, 6}},
      {"10 away: the whole way at once", {100, 100}, {106, 108}, {6, 8}},
      {"same point: never stands still", {200, 50}, {200, 50}, {0, 1}},
      {"just under three steps: whole way", {0, 0}, {0, 17}, {0, 17}},
      {"exactly three steps: a third", {0, 0}, {0, 18}, {0, 6}},
      {"up and left, truncating towards zero", {0, 0}, {-100, 7}, {-6, 0}},
      {"diagonal", {10, 10}, {310, 410}, {3, 4}},
      {"tiny sideways, far down: y only", {0, 0}, {5, 300}, {0, 6}},
  };
  for (const AimCase& c : cases) {
    // Starting from 99 reveals a component that was not written.
    PixelPoint v{99, 99};
    AimVelocity(6, &v, c.from, c.to);
    EXPECT_EQ(v.x, c.expected.x) << c.what;
    EXPECT_EQ(v.y, c.expected.y) << c.what;
  }
}

TEST(AimVelocity, FarCornersDoNotOverflow) {
  PixelPoint v{};
  AimVelocity(6, &v, {-32768, -32768}, {32767, 32767});
  // to - from wraps to (-1, -1) in 16 bits: a step of one pixel, taken whole.
  EXPECT_EQ(v.x, -1);
  EXPECT_EQ(v.y, -1);
  // A difference of 32000 still fits in 16 bits, so the direction survives.
  AimVelocity(6, &v, {-16000, 0}, {16000, 16000});
  EXPECT_GT(v.x, 0);
  EXPECT_GT(v.y, 0);
  EXPECT_LE(v.x * v.x + v.y * v.y, 7 * 7);
}

TEST(NewtonSqrt, Values) {
  EXPECT_EQ(NewtonSqrt(0.0f), 0.0f);
  EXPECT_NEAR(NewtonSqrt(90000.0f), 300.0f, 0.01f);
  EXPECT_NEAR(NewtonSqrt(2.0f), std::sqrt(2.0f), 0.001f);
  // A negative input gives the root of its magnitude.
  EXPECT_NEAR(NewtonSqrt(-49.0f), 7.0f, 0.001f);
  // Large values cannot get within 0.001 in single precision; the round limit ends it.
  EXPECT_NEAR(NewtonSqrt(2147483648.0f), 46340.95f, 1.0f);
}

}  // namespace
