/*
 * Tests RandomRange, which draws from the game's shared generator and gives a value from lo up to
 * hi - 1. The fixture seeds the generator with 1 before each test and restores the earlier state
 * afterwards, which lets the tests expect exact values.
 */
#include "enemies/random_range.h"

#include <gtest/gtest.h>

#include "core/game_random.h"

namespace {

class RandomRangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = gameRandom.state;
    SeedGameRandom(1);
  }
  void TearDown() override { gameRandom.state = saved_; }
  uint32_t saved_ = 1;
};

struct Range {
  int16_t lo, hi;
};

TEST_F(RandomRangeTest, StaysBelowHiAndReachesBothEnds) {
  for (const Range range : {Range{0, 100}, Range{1, 14}, Range{0, 5}, Range{-70, 70}, Range{1, 37}}) {
    bool sawLo = false;
    bool sawTop = false;
    for (int i = 0; i < 20000; ++i) {
      const int16_t r = RandomRange(range.lo, range.hi);
      ASSERT_GE(r, range.lo) << range.lo << ".." << range.hi;
      ASSERT_LT(r, range.hi) << range.lo << ".." << range.hi;
      sawLo |= r == range.lo;
      sawTop |= r == range.hi - 1;
    }
    EXPECT_TRUE(sawLo) << range.lo << ".." << range.hi;
    EXPECT_TRUE(sawTop) << range.lo << ".." << range.hi;
  }
}

TEST_F(RandomRangeTest, IsLoPlusTheGameGeneratorModuloTheSpan) {
  SeedGameRandom(1234);
  // The raw numbers are drawn first and the generator reseeded, so both loops see the same
  // sequence. The span is 270 - (-5) = 275.
  std::vector<int> raw;
  for (int i = 0; i < 50; ++i) raw.push_back(GameRand());
  SeedGameRandom(1234);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(RandomRange(-5, 270), -5 + raw[i] % 275) << i;
}

TEST_F(RandomRangeTest, FirstValuesFromTheInitialSeed) {
  // From the starting state 1 the generator gives 16838, 5758, 10113, ...
  EXPECT_EQ(RandomRange(0, 32767), 16838);
  EXPECT_EQ(RandomRange(0, 100), 5758 % 100);
  EXPECT_EQ(RandomRange(10, 20), 10 + 10113 % 10);
}

// With hi at or below lo there is no span to divide by, so lo comes back without a draw.
TEST_F(RandomRangeTest, EmptyRangeGivesLoAndDrawsNothing) {
  const uint32_t before = gameRandom.state;
  EXPECT_EQ(RandomRange(5, 5), 5);
  EXPECT_EQ(RandomRange(1, -1), 1);
  EXPECT_EQ(gameRandom.state, before);
}

}  // namespace
