// The picture's place in a window: whole-number scale, centred; and pointer mapping back.
#include "platform/picture_fit.h"

#include <gtest/gtest.h>

namespace {

// Scale 0 asks for the largest whole factor that fits: 1920 / 640 gives 3 and 1080 / 480 gives 2,
// so 2 is used and the margins are 640 / 2 and 120 / 2. Odd margins round down (639 / 2 = 319). In
// the 400 x 480 window the width limits the size: 480 * 400 / 640 = 300 rows, 90 down.
TEST(FitPicture, WholeFactorsCentred) {
  struct Case {
    int windowWidth, windowHeight, scale;
    int x, y, width, height;
  } cases[] = {
      {640, 480, 0, 0, 0, 640, 480},       {1920, 1080, 0, 320, 60, 1280, 960},  {1280, 1024, 0, 0, 32, 1280, 960},
      {2560, 1440, 0, 320, 0, 1920, 1440}, {1919, 1439, 0, 319, 239, 1280, 960}, {1920, 1080, 1, 640, 300, 640, 480},
      {1920, 1080, 5, 320, 60, 1280, 960},  // a factor that does not fit gives the largest that does
      {320, 240, 0, 0, 0, 320, 240},        // smaller than the picture: shrunk, aspect kept
      {400, 480, 0, 0, 90, 400, 300},
  };
  for (const Case& c : cases) {
    platform::PictureRect rect = platform::FitPicture(c.windowWidth, c.windowHeight, c.scale);
    EXPECT_EQ(rect.x, c.x) << c.windowWidth << "x" << c.windowHeight << " scale " << c.scale;
    EXPECT_EQ(rect.y, c.y) << c.windowWidth << "x" << c.windowHeight << " scale " << c.scale;
    EXPECT_EQ(rect.width, c.width) << c.windowWidth << "x" << c.windowHeight << " scale " << c.scale;
    EXPECT_EQ(rect.height, c.height) << c.windowWidth << "x" << c.windowHeight << " scale " << c.scale;
  }
}

TEST(WindowToGame, PointsMapOntoGamePixels) {
  // At factor 2, window column 322 is game column (322 - 320) / 2 = 1. Points in the border go to
  // the nearest edge pixel, each axis by itself: (1700, 30) gives (639, 0).
  platform::PictureRect rect = platform::FitPicture(1920, 1080, 0);  // 1280 x 960 at (320, 60)
  struct Case {
    int windowX, windowY, gameX, gameY;
  } cases[] = {{320, 60, 0, 0},        {321, 61, 0, 0},      {322, 62, 1, 1},
               {1599, 1019, 639, 479}, {960, 540, 320, 240}, {0, 0, 0, 0},
               {1919, 1079, 639, 479}, {100, 540, 0, 240},   {1700, 30, 639, 0}};
  for (const Case& c : cases) {
    int x = -1, y = -1;
    platform::WindowToGame(rect, c.windowX, c.windowY, &x, &y);
    EXPECT_EQ(x, c.gameX) << c.windowX << "," << c.windowY;
    EXPECT_EQ(y, c.gameY) << c.windowX << "," << c.windowY;
  }
}

// The tighter axis decides: 3840 / 640 is 6 but 2100 / 480 only 4. For 600 x 400 the division
// gives 0, which is raised to 1.
TEST(LargestScaleWithin, AtLeastOne) {
  EXPECT_EQ(platform::LargestScaleWithin(1904, 1032), 2);
  EXPECT_EQ(platform::LargestScaleWithin(3840, 2100), 4);
  EXPECT_EQ(platform::LargestScaleWithin(600, 400), 1);
}

}  // namespace
