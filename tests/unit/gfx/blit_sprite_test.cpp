// DrawSprite and DrawShadow: the key, whole groups of four, drawMode 1 and the shadow.
#include <gtest/gtest.h>

#include "gfx/blit.h"
#include "gfx/colour_tables.h"
#include "picture_fixture.h"

namespace {

class DrawSpriteTest : public BlitTest {};
class DrawShadowTest : public BlitTest {};

constexpr uint8_t kFill = 200;

// A 16-wide sprite whose key is 9; source column c of row r holds 100 + c + 20 r, except
// a few key pixels scattered inside.
TestPicture SixteenWide(int height = 2) {
  return TestPicture(16, height, 1, [](int column, int row) {
    if (column == 0 && row == 0) return uint8_t{9};
    if ((column * 5 + row * 3) % 7 == 0) return uint8_t{9};
    return static_cast<uint8_t>(100 + column + 20 * row);
  });
}

// Target columns that one row of DrawSprite at x writes on a canvas `width` wide: the
// visible part cut down to whole groups of four from its left edge.
std::vector<int> SpriteColumns(int x, int spriteWidth, int width) {
  const int left = std::max(x, 0), right = std::min(x + spriteWidth, width);
  std::vector<int> columns;
  for (int column = left; column < left + ((right - left) / 4) * 4; ++column) columns.push_back(column);
  return columns;
}

TEST_F(DrawSpriteTest, DrawsWholeGroupsFromTheLeftEdgeOfTheVisiblePart) {
  struct Case {
    int x;
    int firstColumn;  // first target column written
    int count;        // pixels drawn
  };
  // A 16-wide sprite on a 512-wide target.
  const Case cases[] = {
      {-3, 0, 12},                            // source columns 3 to 14 at 0 to 11; column 15 left out
      {-4, 0, 12}, {-12, 0, 4}, {-13, 0, 0},  // three pixels visible: no whole group
      {-16, 0, 0}, {0, 0, 16},  {100, 100, 16}, {496, 496, 16}, {497, 497, 12}, {508, 508, 4},  // one group
      {510, 0, 0},                                                                              // no whole group fits
      {512, 0, 0}, {600, 0, 0}, {-600, 0, 0},
  };
  // Frame 2 has no key pixel (the key is the first byte, in frame 1): source column c of
  // frame 2 holds 100 + c.
  TestPicture picture(16, 1, 2,
                      [](int column, int) { return static_cast<uint8_t>(column < 16 ? 1 : 100 + column - 16); });
  picture.asset.frame = 2;
  for (const Case& c : cases) {
    TestCanvas canvas(512, 1, kFill);
    DrawSprite(&picture.asset, &canvas.target, static_cast<int16_t>(c.x), 0);
    for (int column = 0; column < 512; ++column) {
      const bool drawn = column >= c.firstColumn && column < c.firstColumn + c.count;
      EXPECT_EQ(canvas.At(column, 0), drawn ? 100 + column - c.x : kFill) << "x " << c.x << " column " << column;
    }
    EXPECT_TRUE(canvas.OutsideUntouched());
  }
}

TEST_F(DrawSpriteTest, SkipsKeyPixelsAndHonoursPitchAndNarrowedTargets) {
  // A 64 x 40 sprite with scattered key pixels, drawn at many places onto a 512 x 448
  // area of a 704-pitch buffer, the way the play field is drawn.
  TestPicture picture(64, 40, 2, [](int column, int row) {
    if (column == 0 && row == 0) return uint8_t{0};
    return static_cast<uint8_t>((column * 3 + row * 11) % 5 == 0 ? 0 : 1 + (column + row * 7) % 250);
  });
  picture.asset.frame = 2;
  const int positions[][2] = {{0, 0},   {-1, -1},   {-2, 17},   {-61, 3},  {-60, 3},   {449, 408}, {450, 420},
                              {451, 0}, {448, 447}, {100, -39}, {13, 200}, {-63, -39}, {510, 0}};
  for (const auto& p : positions) {
    TestCanvas canvas(512, 448, kFill, 704 - 512);
    DrawSprite(&picture.asset, &canvas.target, static_cast<int16_t>(p[0]), static_cast<int16_t>(p[1]));
    const std::vector<int> columns = SpriteColumns(p[0], 64, 512);
    int wrong = 0;
    for (int row = 0; row < 448; ++row)
      for (int column = 0; column < 512; ++column) {
        uint8_t expected = kFill;
        const int sy = row - p[1];
        if (sy >= 0 && sy < 40 && std::find(columns.begin(), columns.end(), column) != columns.end()) {
          const uint8_t source = picture.At(2, column - p[0], sy);
          if (source != 0) expected = source;
        }
        wrong += canvas.At(column, row) != expected;
      }
    EXPECT_EQ(wrong, 0) << "at " << p[0] << "," << p[1];
    EXPECT_TRUE(canvas.OutsideUntouched()) << "at " << p[0] << "," << p[1];
  }
}

TEST_F(DrawSpriteTest, KeyIsTheFirstByteOfTheFile) {
  // One picture keyed on 0, another on 5: each treats only its own key as transparent,
  // in every frame.
  for (uint8_t key : {uint8_t{0}, uint8_t{5}}) {
    TestPicture picture(4, 1, 2, [key](int column, int) {
      const uint8_t values[] = {key, 0, 5, 7};
      return values[column % 4];
    });
    for (int frame = 1; frame <= 2; ++frame) {
      picture.asset.frame = static_cast<uint16_t>(frame);
      TestCanvas canvas(4, 1, kFill);
      DrawSprite(&picture.asset, &canvas.target, 0, 0);
      const std::vector<uint8_t> expected =
          key == 0 ? std::vector<uint8_t>{kFill, kFill, 5, 7} : std::vector<uint8_t>{kFill, 0, kFill, 7};
      EXPECT_EQ(canvas.Pixels(), expected) << "key " << int(key) << " frame " << frame;
    }
  }
}

TEST_F(DrawSpriteTest, DrawModeOneLowersIndicesAndTheKey) {
  struct Case {
    uint8_t key;
    uint8_t source;
    int drawn;  // -1: stays transparent
  };
  const Case cases[] = {
      {5, 5, -1}, {5, 7, 5},  {5, 3, 1}, {5, 2, 2},     {5, 0, 0},
      {2, 2, -1}, {2, 4, -1}, {2, 5, 3}, {2, 1, 1},     {4, 2, -1},  // the key 4 lowers to 2, and 2 is not lowered
      {0, 0, -1}, {0, 3, 1},  {0, 1, 1}, {0, 255, 253},
  };
  for (const Case& c : cases) {
    TestPicture picture(4, 1, 1, [&c](int column, int) { return column == 0 ? c.key : c.source; });
    picture.asset.drawMode = 1;
    TestCanvas canvas(4, 1, kFill);
    DrawSprite(&picture.asset, &canvas.target, 0, 0);
    const uint8_t expected = c.drawn < 0 ? kFill : static_cast<uint8_t>(c.drawn);
    EXPECT_EQ(canvas.At(2, 0), expected) << "key " << int(c.key) << " source " << int(c.source);
    EXPECT_EQ(picture.asset.drawMode, 1u);  // the caller sets it back
  }
}

TEST_F(DrawSpriteTest, DrawModeOneOnAWideSpriteMatchesPixelByPixel) {
  // Every index 0 to 255 across a 64 x 4 frame, under keys on and off the ramps.
  for (uint8_t key : {uint8_t{0}, uint8_t{2}, uint8_t{4}, uint8_t{5}, uint8_t{200}}) {
    TestPicture picture(64, 4, 2, [key](int column, int row) {
      return column == 0 && row == 0 ? key : static_cast<uint8_t>((row * 64 + column) & 0xFF);
    });
    picture.asset.frame = 2;
    picture.asset.drawMode = 1;
    TestCanvas canvas(70, 4, kFill);
    DrawSprite(&picture.asset, &canvas.target, 3, 0);
    auto lowered = [](uint8_t index) { return index > 2 ? static_cast<uint8_t>(index - 2) : index; };
    for (int row = 0; row < 4; ++row)
      for (int column = 0; column < 70; ++column) {
        uint8_t expected = kFill;
        if (column >= 3 && column < 67) {
          const uint8_t p = lowered(picture.At(2, column - 3, row));
          if (p != lowered(key)) expected = p;
        }
        ASSERT_EQ(canvas.At(column, row), expected) << "key " << int(key) << " at " << column << "," << row;
      }
  }
}

TEST_F(DrawShadowTest, DarkensUnderNonKeyPixelsInWholeGroups) {
  // Over white (31) every shadowed pixel becomes the index nearest to (72, 72, 72).
  TestPicture picture = SixteenWide(3);
  for (int x : {0, 5, -3, 90}) {
    TestCanvas canvas(100, 6, 31);
    DrawShadow(&picture.asset, &canvas.target, static_cast<int16_t>(x), 2);
    const std::vector<int> columns = SpriteColumns(x, 16, 100);
    for (int row = 0; row < 6; ++row)
      for (int column = 0; column < 100; ++column) {
        const int sy = row - 2;
        const bool inGroups = std::find(columns.begin(), columns.end(), column) != columns.end();
        const bool shadowed = sy >= 0 && sy < 3 && inGroups && picture.At(1, column - x, sy) != 9;
        EXPECT_EQ(canvas.At(column, row), shadowed ? NearestColour(72, 72, 72) : 31)
            << "x " << x << " at " << column << "," << row;
      }
    EXPECT_TRUE(canvas.OutsideUntouched());
  }
}

TEST_F(DrawShadowTest, IgnoresDrawModeAndUsesTheColourBelow) {
  TestPicture picture(4, 1, 1, [](int column, int) { return static_cast<uint8_t>(column == 0 ? 9 : 3); });
  picture.asset.drawMode = 1;
  TestCanvas canvas(4, 1, 0);
  const uint8_t below[] = {31, 42, 63, 0};
  for (int column = 0; column < 4; ++column) canvas.At(column, 0) = below[column];
  DrawShadow(&picture.asset, &canvas.target, 0, 0);
  EXPECT_EQ(canvas.At(0, 0), 31);  // under the key
  EXPECT_EQ(canvas.At(1, 0), NearestColour(73, 10, 10));
  EXPECT_EQ(canvas.At(2, 0), NearestColour(73, 73, 73));  // 63 counts as white
  EXPECT_EQ(canvas.At(3, 0), NearestColour(10, 10, 10));
}

}  // namespace
