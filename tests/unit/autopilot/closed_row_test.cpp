#include "autopilot/closed_row.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

Box Enemy(int x, int y = 400, int size = 64) { return Box{x, y, size, size}; }

// The four-wide wall: 64-pixel enemies at 64, 163, 285 and 384 leave the ship no place.
TEST(ClosedRowTest, FourWideWallClosesTheRowAndAnyGapOpensIt) {
  const std::vector<Box> wall = {Enemy(64), Enemy(163), Enemy(285), Enemy(384)};
  EXPECT_TRUE(BottomRowClosed(wall));

  struct Case {
    const char* what;
    std::vector<Box> enemies;
    bool closed;
  };
  const Case cases[] = {
      // Places 0 to 448: the first enemy blocks 0..128 from x 64; one pixel further right frees place 0.
      {"left edge free", {Enemy(65), Enemy(163), Enemy(285), Enemy(384)}, false},
      // 163 blocks places 99..227; the third enemy at 293 blocks 229..357, so place 228 is free.
      {"one place free in the middle", {Enemy(64), Enemy(163), Enemy(293), Enemy(384)}, false},
      {"edges that only touch still close", {Enemy(64), Enemy(163), Enemy(292), Enemy(384)}, true},
      {"right edge free", {Enemy(64), Enemy(163), Enemy(285), Enemy(383)}, false},
      {"the wall above the bottom rows", {Enemy(64, 300), Enemy(163, 300), Enemy(285, 300), Enemy(384, 300)}, false},
      {"the wall touching the row from above",
       {Enemy(64, 320), Enemy(163, 320), Enemy(285, 320), Enemy(384, 320)},
       true},
      {"small enemies leave room",
       {Enemy(64, 400, 32), Enemy(163, 400, 32), Enemy(285, 400, 32), Enemy(384, 400, 32)},
       false},
      {"one big enemy over the whole row", {Box{-10, 380, 530, 20}}, true},
      {"nothing at all", {}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(BottomRowClosed(c.enemies), c.closed) << c.what;
}

TEST(ClosedRowTest, BoxesSharingAnEdgeTouch) {
  EXPECT_TRUE(BoxesTouch(Box{0, 0, 10, 10}, Box{10, 0, 10, 10}));
  EXPECT_TRUE(BoxesTouch(Box{0, 0, 10, 10}, Box{0, 10, 10, 10}));
  EXPECT_FALSE(BoxesTouch(Box{0, 0, 10, 10}, Box{11, 0, 10, 10}));
  EXPECT_FALSE(BoxesTouch(Box{0, 0, 10, 10}, Box{0, -11, 10, 10}));
}

}  // namespace
