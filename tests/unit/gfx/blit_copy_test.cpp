// DrawImage, DrawMaskInColour, DrawImageWithGlass, FillRectangle and PlotPixel.
#include <gtest/gtest.h>

#include "gfx/blit.h"
#include "gfx/colour_tables.h"
#include "picture_fixture.h"

namespace {

// The empty fixtures share BlitTest's set-up and give each drawing function a suite name of its
// own, so its tests can be filtered.
class DrawImageTest : public BlitTest {};
class DrawMaskInColourTest : public BlitTest {};
class DrawImageWithGlassTest : public BlitTest {};
class FillRectangleTest : public BlitTest {};

// Every frame pixel a different value that is never the canvas fill (200).
uint8_t Pattern(int column, int row) { return static_cast<uint8_t>(1 + (column * 7 + row * 13) % 190); }

// What an opaque copy must leave: the frame's rectangle intersected with the canvas.
std::vector<uint8_t> ExpectedCopy(const TestCanvas& before, const TestPicture& picture, int x, int y) {
  // Starting from a copy keeps the earlier value of each pixel that the picture does not cover.
  TestCanvas expected = before;
  for (int row = 0; row < expected.height; ++row)
    for (int column = 0; column < expected.width; ++column) {
      // Turns a canvas position into one inside the frame; a negative or too large result means
      // the frame does not reach this pixel.
      const int sx = column - x, sy = row - y;
      if (sx >= 0 && sx < picture.asset.width && sy >= 0 && sy < picture.asset.height)
        expected.At(column, row) = picture.At(picture.asset.frame, sx, sy);
    }
  return expected.Pixels();
}

struct Position {
  int x, y;
};

TEST_F(DrawImageTest, ClipsToTheIntersectionWithTheTarget) {
  // Widths below 16, with a 64-byte block and a ragged end, and long rows.
  for (int width : {12, 77, 150, 300}) {
    TestPicture picture(width, 7, 3, Pattern);
    // The middle frame has a neighbour on both sides, so a column offset that is wrong in either
    // direction brings in foreign pixels.
    picture.asset.frame = 2;
    const int canvasWidth = width + 28, w = width;
    // Inside, on every edge, one pixel in, one pixel out, and beyond each side.
    const Position positions[] = {{0, 0},
                                  {5, 4},
                                  {-3, 2},
                                  {-(w - 1), 0},
                                  {-w, 0},
                                  {-w - 1, 5},
                                  {canvasWidth - 2, 3},
                                  {canvasWidth - 1, 3},
                                  {canvasWidth, 3},
                                  {canvasWidth + 1, 3},
                                  {3, -6},
                                  {3, -7},
                                  {3, -8},
                                  {3, 29},
                                  {3, 30},
                                  {3, 31},
                                  {-5, -5},
                                  {canvasWidth - 5, 27},
                                  {-2000, 9},
                                  {9, 900},
                                  {canvasWidth - w, 23}};
    // The picture is 7 rows high and the canvas 30. So y -6 leaves only the last picture row
    // visible and -7 none, while 29 shows only the first row and 30 none. The final entry sits
    // flush in the corner: x 28, rows 23 to 29.
    for (const Position& p : positions) {
      TestCanvas canvas(canvasWidth, 30, 200);
      // Worked out before the draw, because it starts from the canvas as it is; taken afterwards,
      // stray pixels would become part of the expectation.
      const std::vector<uint8_t> expected = ExpectedCopy(canvas, picture, p.x, p.y);
      DrawImage(&picture.asset, &canvas.target, static_cast<int16_t>(p.x), static_cast<int16_t>(p.y));
      EXPECT_EQ(canvas.Pixels(), expected) << "width " << width << " at " << p.x << "," << p.y;
      EXPECT_TRUE(canvas.OutsideUntouched()) << "width " << width << " at " << p.x << "," << p.y;
    }
  }
}

TEST_F(DrawImageTest, ImageWiderAndTallerThanTheTargetIsCutOnBothSides) {
  TestPicture picture(50, 40, 1, Pattern);
  // At {-3, -2} the 24 x 16 canvas shows picture columns 3 to 26 and rows 2 to 17, so data is cut
  // off on all four sides. At {0, 0} only the right and the bottom are cut.
  for (const Position& p : {Position{-3, -2}, Position{0, 0}, Position{-20, -15}}) {
    TestCanvas canvas(24, 16, 200, 0);
    const std::vector<uint8_t> expected = ExpectedCopy(canvas, picture, p.x, p.y);
    DrawImage(&picture.asset, &canvas.target, static_cast<int16_t>(p.x), static_cast<int16_t>(p.y));
    EXPECT_EQ(canvas.Pixels(), expected) << "at " << p.x << "," << p.y;
    EXPECT_TRUE(canvas.OutsideUntouched());
  }
}

TEST_F(DrawImageTest, FrameThreeOfAStripComesFromItsThirdColumnBlock) {
  // A 64-wide, 3-frame picture: rows of 192 bytes, frame 3 in columns 128 to 191.
  TestPicture picture(64, 4, 3, [](int column, int row) { return static_cast<uint8_t>((column / 64) * 50 + row); });
  picture.asset.frame = 3;
  TestCanvas canvas(64, 4, 255);
  DrawImage(&picture.asset, &canvas.target, 0, 0);
  // In columns 128 to 191 column / 64 is 2, hence 2 * 50 + row. Frame 2 would give 50 + row
  // instead.
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 64; ++column) ASSERT_EQ(canvas.At(column, row), 100 + row);
}

TEST_F(DrawImageTest, CopiesTheKeyLikeAnyOtherPixel) {
  // The first byte, 9, is the key. A draw that honoured it would leave the canvas value 200 in
  // column 0.
  TestPicture picture(4, 1, 1, [](int column, int) { return static_cast<uint8_t>(column == 0 ? 9 : 1); });
  TestCanvas canvas(4, 1, 200);
  DrawImage(&picture.asset, &canvas.target, 0, 0);
  EXPECT_EQ(canvas.Pixels(), (std::vector<uint8_t>{9, 1, 1, 1}));
}

TEST_F(DrawMaskInColourTest, PaintsOnlyIndexZeroInTheNearestColour) {
  // The key (first byte) is 5 here and plays no part; 0 is the ink.
  TestPicture picture(20, 3, 1, [](int column, int row) {
    // The diagonal pattern would put ink in the corner, since (0 + 0) % 3 is 0. The corner is set
    // to 5 first, so that key and ink are different values.
    return static_cast<uint8_t>(column == 0 && row == 0 ? 5 : (column + row) % 3 == 0 ? 0 : 31);
  });
  TestCanvas canvas(24, 5, 200);
  DrawMaskInColour(&picture.asset, &canvas.target, 2, 1, 255, 20, 20);
  for (int row = 0; row < 5; ++row)
    for (int column = 0; column < 24; ++column) {
      const int sx = column - 2, sy = row - 1;
      // The range checks come first, so picture.At is asked only for positions inside the frame.
      const bool ink = sx >= 0 && sx < 20 && sy >= 0 && sy < 3 && picture.At(1, sx, sy) == 0;
      // 42 is the index expected for the colour 255, 20, 20. The key 5 and the filler 31 must both
      // leave 200 standing.
      EXPECT_EQ(canvas.At(column, row), ink ? 42 : 200) << column << "," << row;
    }
  EXPECT_TRUE(canvas.OutsideUntouched());
}

TEST_F(DrawImageWithGlassTest, LightensUnderIndexTwentyAndCopiesEverythingElse) {
  // Columns alternate glass (20) and solid pixels; the key 7 is copied, not skipped.
  TestPicture picture(33, 2, 1, [](int column, int) {
    return static_cast<uint8_t>(column == 0 ? 7 : column % 2 ? 20 : 3);
  });
  TestCanvas canvas(40, 2, 0);
  // Both rows get the same ramp, 0 to 234, so neighbouring columns need different glass results
  // and the largest value still fits a byte.
  for (int column = 0; column < 40; ++column)
    canvas.At(column, 0) = canvas.At(column, 1) = static_cast<uint8_t>(column * 6);
  DrawImageWithGlass(&picture.asset, &canvas.target, 1, 0);
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 40; ++column) {
      const uint8_t below = static_cast<uint8_t>(column * 6);
      const int sx = column - 1;
      uint8_t expected = below;
      // The table is indexed by the canvas value from before the draw, which is why `below` is
      // computed again. In canvas column 2, sx is 1, which is glass over 12, so glassColour[12] is
      // expected; column 1 holds the key and becomes 7.
      if (sx >= 0 && sx < 33) expected = picture.At(1, sx, row) == 20 ? glassColour[below] : picture.At(1, sx, row);
      EXPECT_EQ(canvas.At(column, row), expected) << column;
    }
}

TEST_F(DrawImageWithGlassTest, AllGlassFrameTurnsEveryIndexBelowIntoItsPaleVersion) {
  // Here 20 is also the first byte and so the key, yet each pixel must still act as glass.
  TestPicture picture(16, 16, 1, [](int, int) { return uint8_t{20}; });
  TestCanvas canvas(16, 16, 0);
  // The 256 pixels hold each index once, so one draw covers the whole table.
  for (int row = 0; row < 16; ++row)
    for (int column = 0; column < 16; ++column) canvas.At(column, row) = static_cast<uint8_t>(row * 16 + column);
  DrawImageWithGlass(&picture.asset, &canvas.target, 0, 0);
  for (int row = 0; row < 16; ++row)
    for (int column = 0; column < 16; ++column) {
      // The expectation is derived from the palette and not read from glassColour, so the table's
      // contents are tested too. A channel of 0 becomes 160 and one of 255 becomes 223, so the sum
      // stays within a byte.
      const PaletteColour& c = effectPalette[row * 16 + column];
      const uint8_t pale =
          NearestColour(static_cast<uint8_t>((c.red >> 2) + 160), static_cast<uint8_t>((c.green >> 2) + 160),
                        static_cast<uint8_t>((c.blue >> 2) + 160));
      // The glass index itself is never copied: black below turns grey 20 only because
      // that is its pale version.
      EXPECT_EQ(canvas.At(column, row), pale) << row * 16 + column;
    }
}

TEST_F(FillRectangleTest, ClipsEachEdgeAndRejectsEmptyRectangles) {
  struct Case {
    int x1, y1, x2, y2;
    int left, top, right, bottom;  // the filled area, inclusive; left > right: nothing
  };
  // The second corner belongs to the rectangle. {600, 470, 1000, 1000} therefore fills 40 columns
  // by 10 rows, and {3, -100, 4, 478} must leave row 479 alone although its top is cut.
  const Case cases[] = {
      {-10, 0, 700, 0, 0, 0, 639, 0},              // both sides cut: the whole row
      {640, 0, 700, 10, 1, 0, 0, 0},               // starts right of the target
      {20, 5, 10, 9, 1, 0, 0, 0},                  // x2 < x1
      {10, 9, 20, 5, 1, 0, 0, 0},                  // y2 < y1
      {-30, -30, -1, 40, 1, 0, 0, 0},              // ends left of the target
      {5, 5, 5, 5, 5, 5, 5, 5},                    // a single pixel
      {600, 470, 1000, 1000, 600, 470, 639, 479},  // bottom-right corner
      {3, -100, 4, 478, 3, 0, 4, 478},
      {0, 480, 10, 500, 1, 0, 0, 0},  // starts below the target
  };
  for (const Case& c : cases) {
    TestCanvas canvas(640, 480, 200);
    FillRectangle(&canvas.target, static_cast<int16_t>(c.x1), static_cast<int16_t>(c.y1), static_cast<int16_t>(c.x2),
                  static_cast<int16_t>(c.y2), 20, 20, 200);
    int wrong = 0;
    for (int row = 0; row < 480; ++row)
      for (int column = 0; column < 640; ++column) {
        // With left 1 and right 0 no column can pass both tests, so for an empty case the whole
        // canvas must keep 200.
        const bool inside = column >= c.left && column <= c.right && row >= c.top && row <= c.bottom;
        // 34 is the index expected for the colour 20, 20, 200.
        wrong += canvas.At(column, row) != (inside ? 34 : 200);
      }
    EXPECT_EQ(wrong, 0) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    EXPECT_TRUE(canvas.OutsideUntouched());
  }
}

}  // namespace
