// The six built-in window icons and the roles each one plays.
#include <gtest/gtest.h>

#include "base/game_palette.h"
#include "ui/dialog.h"
#include "ui/window_system.h"

namespace {

uint8_t Icon(int icon, int column, int row) { return windowIcons.data[row * 72 + (icon - 1) * 12 + column]; }

int Brightness(uint8_t index) {
  const PaletteColour& c = gamePalette[index];
  return (c.red + c.green + c.blue) / 3;
}

TEST(WindowIcons, AStripOfSixTwelvePixelIcons) {
  SetUpWindowIcons();
  EXPECT_EQ(windowIcons.width, 12);
  EXPECT_EQ(windowIcons.height, 12);
  EXPECT_EQ(windowIcons.frameCount, 6);
  EXPECT_EQ(windowIcons.frame, 1);
  EXPECT_EQ(windowIcons.byteSize, 72u * 12u);
  EXPECT_EQ(windowIcons.drawMode, 0u);
}

TEST(WindowIcons, BoxesAndDiscsLeaveTheWindowBackgroundAroundThem) {
  SetUpWindowIcons();
  for (int icon = kIconCheckBox; icon <= kIconRadioOn; ++icon) {
    // The shapes are 11 x 11: the last row and column are background.
    for (int i = 0; i < 12; ++i) {
      EXPECT_EQ(Icon(icon, 11, i), kWindowBackground) << icon;
      EXPECT_EQ(Icon(icon, i, 11), kWindowBackground) << icon;
    }
  }
  // Discs: the corners lie outside the rim.
  for (int icon : {kIconRadioOff, kIconRadioOn})
    for (auto [x, y] : {std::pair{0, 0}, {10, 0}, {0, 10}, {10, 10}}) EXPECT_EQ(Icon(icon, x, y), kWindowBackground);
  // Boxes fill their square to the corner with a dark outline.
  for (int icon : {kIconCheckBox, kIconCheckBoxTicked})
    for (auto [x, y] : {std::pair{0, 0}, {10, 0}, {0, 10}, {10, 10}}) EXPECT_LT(Brightness(Icon(icon, x, y)), 64);
}

TEST(WindowIcons, TickAndDotAreDarkOnALightFace) {
  SetUpWindowIcons();
  EXPECT_GT(Brightness(Icon(kIconCheckBox, 5, 5)), 200);
  EXPECT_LT(Brightness(Icon(kIconCheckBoxTicked, 5, 5)), 64);
  EXPECT_LT(Brightness(Icon(kIconCheckBoxTicked, 3, 3)), 64);
  EXPECT_LT(Brightness(Icon(kIconCheckBoxTicked, 8, 3)), 64);
  EXPECT_GT(Brightness(Icon(kIconRadioOff, 5, 5)), 200);
  EXPECT_LT(Brightness(Icon(kIconRadioOn, 5, 5)), 64);
  // The tick and the dot change only the inside of the shape.
  for (auto [plain, marked] : {std::pair{kIconCheckBox, kIconCheckBoxTicked}, {kIconRadioOff, kIconRadioOn}})
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 12; ++x)
        if (x < 3 || x > 8 || y < 3 || y > 8) {
          EXPECT_EQ(Icon(plain, x, y), Icon(marked, x, y)) << marked << " at " << x << "," << y;
        }
}

TEST(WindowIcons, TheHeldCloseBoxIsTheCloseBoxMovedOneDownAndRight) {
  SetUpWindowIcons();
  // A bright cross on a darker face, with its shadow at the right and bottom.
  EXPECT_GT(Brightness(Icon(kIconCloseBox, 5, 5)), 200);
  EXPECT_GT(Brightness(Icon(kIconCloseBox, 2, 2)), 200);
  EXPECT_LT(Brightness(Icon(kIconCloseBox, 5, 1)), 128);
  for (int i = 0; i < 12; ++i) {
    EXPECT_LT(Brightness(Icon(kIconCloseBox, 11, i)), 32);
    EXPECT_LT(Brightness(Icon(kIconCloseBox, i, 11)), 32);
    // Held down: the shadow moves to the top and left edge.
    EXPECT_LT(Brightness(Icon(kIconCloseBoxHeld, 0, i)), 32);
    EXPECT_LT(Brightness(Icon(kIconCloseBoxHeld, i, 0)), 32);
  }
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 11; ++x) EXPECT_EQ(Icon(kIconCloseBoxHeld, x + 1, y + 1), Icon(kIconCloseBox, x, y));
}

}  // namespace
