#include "core/game_random.h"

#include <gtest/gtest.h>

TEST(GameRand, FollowsTheClassicGeneratorFromOne) {
  SeedGameRandom(1);
  // The sequence every C library of the game's time gave without a seed.
  for (int expected : {16838, 5758, 10113, 17515, 31051, 5627, 23010, 7419, 16212, 4086})
    EXPECT_EQ(GameRand(), expected);
  SeedGameRandom(1);
  EXPECT_EQ(GameRand(), 16838);
}

TEST(GameRand, StaysWithinFifteenBits) {
  SeedGameRandom(0xFFFFFFFFu);
  for (int i = 0; i < 10000; ++i) {
    int value = GameRand();
    ASSERT_GE(value, 0);
    ASSERT_LE(value, 0x7FFF);
  }
}
