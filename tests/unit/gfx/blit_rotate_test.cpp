/*
 * Checks the turned sprite copy in two ways. One test compares it pixel for pixel with a plain
 * reference that walks the target box and steps through the source with float coordinates. The
 * others check properties that need no reference: an unturned copy, the untouched first row and
 * column, the box limits and clipping at the far edges. The pictures hold the key in frame 1 and
 * are drawn from frame 2, so the key has to be taken from the start of the file and not from the
 * frame drawn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "gfx/blit.h"
#include "picture_fixture.h"

namespace {

class DrawRotatedSpriteTest : public BlitTest {};

// Source values end at 2 + 249 = 251, so a canvas pixel that differs from 255 was drawn.
constexpr uint8_t kFill = 255;

// A square two-frame picture; frame 2 has no key pixels except where `withKeys` puts some.
TestPicture Square(int size, bool withKeys) {
  return TestPicture(size, size, 2, [size, withKeys](int column, int row) {
    if (column < size) return uint8_t{1};  // frame 1 is all key
    // The callback receives columns of the whole strip, so frame 2 starts at `size`.
    const int c = column - size;
    if (withKeys && (c + row) % 5 == 0) return uint8_t{1};
    return static_cast<uint8_t>(2 + (c * 31 + row * 17) % 250);
  });
}

// The turned copy worked out pixel by pixel in the plainest way, column after column.
void PlainRotatedCopy(const TestPicture& picture, TestCanvas& canvas, int x, int y, float angle) {
  const int w = picture.asset.width, h = picture.asset.height;
  const uint8_t key = picture.bytes[0];
  // For a square this is the squared distance from centre to corner: 16 x 16 gives 2 * ((8 * 16) /
  // 2) = 128, whose root is about 11.31. The integer divisions round down, so 17 x 13 gives 104.
  const float s = static_cast<float>(2 * (((w / 2) * h) / 2));
  float rad = 0.0f;
  // A picture one pixel wide gives s = 0, and the first step below would then divide zero by zero.
  if (s >= 1.0f) {
    rad = s;
    // Each step averages rad with s / rad, which closes in on the square root: 128 goes to 64.5,
    // 33.2, 18.5 and reaches 11.31 by the sixth step.
    for (int step = 0; step < 10; ++step) rad = (s / rad + rad) * 0.5f;
  }
  const float a1 = angle + 0.78539816f;
  // Source position under the top left of the target box: from the centre, back by rad along the
  // diagonal. For 16 x 16 at angle 0 that is 8 - 0.7071 * 11.31, about 0, on both axes.
  float startU = static_cast<float>(w / 2) - static_cast<float>(std::cos(static_cast<double>(a1))) * rad;
  float startV = static_cast<float>(h / 2) - static_cast<float>(std::sin(static_cast<double>(a1))) * rad;
  // cu and cv are the source step for one target column, ru and rv for one target row. At angle 0
  // they are (1, 0) and, but for rounding, (0, 1).
  const float cu = static_cast<float>(std::cos(static_cast<double>(angle)));
  const float cv = static_cast<float>(std::sin(static_cast<double>(angle)));
  const float ru = static_cast<float>(std::cos(static_cast<double>(angle + 1.57079632f)));
  const float rv = static_cast<float>(std::sin(static_cast<double>(angle + 1.57079632f)));
  for (int i = 0; i < w; ++i) {
    float u = startU, v = startV;
    for (int j = 0; j < h; ++j) {
      // The cast drops the fraction towards zero, so a coordinate of -0.4 becomes 0 and still
      // counts as inside the source.
      const int su = static_cast<int>(u), sv = static_cast<int>(v);
      const int tx = x + i, ty = y + j;
      // Target column 0 and row 0 are left out, while source column 0 and row 0 are allowed.
      if (su >= 0 && su < w && sv >= 0 && sv < h && tx > 0 && tx < canvas.width && ty > 0 && ty < canvas.height) {
        const uint8_t pixel = picture.At(picture.asset.frame, su, sv);
        if (pixel != key) canvas.At(tx, ty) = pixel;
      }
      // The step is added up and not computed as startV + j * rv. The two round differently, and
      // the pixel comparison is exact.
      u += ru;
      v += rv;
    }
    startU += cu;
    startV += cv;
  }
}

TEST_F(DrawRotatedSpriteTest, MatchesThePlainPixelByPixelTurn) {
  struct Shape {
    int width, height;
  };
  for (const Shape& shape : {Shape{16, 16}, Shape{64, 64}, Shape{32, 32}, Shape{17, 13}, Shape{6, 40}}) {
    TestPicture picture(shape.width, shape.height, 2, [&shape](int column, int row) {
      if (column < shape.width) return uint8_t{1};
      const int c = column - shape.width;
      return static_cast<uint8_t>((c + 2 * row) % 7 == 0 ? 1 : 2 + (c * 31 + row * 17) % 250);
    });
    picture.asset.frame = 2;
    // The range goes past a full turn, about 6.28, in both directions.
    for (float angle = -6.5f; angle < 6.5f; angle += 0.37f)
      for (const auto& p :
           {std::pair{10, 12}, std::pair{0, 0}, std::pair{-3, 1}, std::pair{2, -5}, std::pair{70, 50}}) {
        TestCanvas canvas(90, 70, kFill);
        TestCanvas expected = canvas;
        PlainRotatedCopy(picture, expected, p.first, p.second, angle);
        DrawRotatedSprite(&picture.asset, &canvas.target, static_cast<int16_t>(p.first), static_cast<int16_t>(p.second),
                          angle);
        ASSERT_EQ(canvas.Pixels(), expected.Pixels())
            << shape.width << "x" << shape.height << " angle " << angle << " at " << p.first << "," << p.second;
      }
  }
}

TEST_F(DrawRotatedSpriteTest, UnturnedIsAPlainTransparentCopy) {
  for (int size : {16, 32, 64}) {
    TestPicture picture = Square(size, true);
    picture.asset.frame = 2;
    TestCanvas canvas(100, 100, kFill);
    // At 10,20 even the 64-pixel box stays clear of the canvas edges, so each non-key pixel must
    // arrive.
    DrawRotatedSprite(&picture.asset, &canvas.target, 10, 20, 0.0f);
    for (int row = 0; row < 100; ++row)
      for (int column = 0; column < 100; ++column) {
        const int sx = column - 10, sy = row - 20;
        uint8_t expected = kFill;
        if (sx >= 0 && sx < size && sy >= 0 && sy < size && picture.At(2, sx, sy) != 1)
          expected = picture.At(2, sx, sy);
        ASSERT_EQ(canvas.At(column, row), expected) << "size " << size << " at " << column << "," << row;
      }
  }
}

TEST_F(DrawRotatedSpriteTest, NeverWritesColumnZeroOrRowZero) {
  // Without key pixels in frame 2, a gap in column 0 or row 0 cannot be put down to transparency.
  TestPicture picture = Square(64, false);
  picture.asset.frame = 2;
  for (float angle : {0.0f, 0.4f, 1.5707964f, 2.5f, 3.1415927f, -0.8f, 5.9f, 100.0f}) {
    for (int origin : {0, -10}) {
      TestCanvas canvas(80, 80, kFill);
      DrawRotatedSprite(&picture.asset, &canvas.target, static_cast<int16_t>(origin), static_cast<int16_t>(origin),
                        angle);
      int written = 0;
      for (int i = 0; i < 80; ++i) {
        EXPECT_EQ(canvas.At(0, i), kFill) << "angle " << angle << " row " << i;
        EXPECT_EQ(canvas.At(i, 0), kFill) << "angle " << angle << " column " << i;
        for (int j = 0; j < 80; ++j) written += canvas.At(i, j) != kFill;
      }
      // Guards against passing because nothing was drawn at all.
      EXPECT_GT(written, 0) << "angle " << angle;
      EXPECT_TRUE(canvas.OutsideUntouched());
    }
  }
  // Unturned at the origin: everything but the leftmost column and the top row arrives.
  TestCanvas canvas(64, 64, kFill);
  DrawRotatedSprite(&picture.asset, &canvas.target, 0, 0, 0.0f);
  for (int row = 1; row < 64; ++row)
    for (int column = 1; column < 64; ++column) ASSERT_EQ(canvas.At(column, row), picture.At(2, column, row));
}

TEST_F(DrawRotatedSpriteTest, StaysInItsBoxAndDrawsOnlySourcePixels) {
  TestPicture picture = Square(32, true);
  picture.asset.frame = 2;
  std::set<uint8_t> sourceValues;
  for (int row = 0; row < 32; ++row)
    for (int column = 0; column < 32; ++column)
      if (picture.At(2, column, row) != 1) sourceValues.insert(picture.At(2, column, row));
  for (float angle : {0.3f, 0.78539816f, 2.0f, 4.0f, -2.2f}) {
    TestCanvas canvas(90, 70, kFill);
    DrawRotatedSprite(&picture.asset, &canvas.target, 30, 20, angle);
    int written = 0;
    for (int row = 0; row < 70; ++row)
      for (int column = 0; column < 90; ++column) {
        const uint8_t value = canvas.At(column, row);
        // Skipping the fill hides no drawn pixel, because 255 is not among the source values.
        if (value == kFill) continue;
        ++written;
        EXPECT_TRUE(column >= 30 && column < 62 && row >= 20 && row < 52)
            << "angle " << angle << " at " << column << "," << row;
        EXPECT_TRUE(sourceValues.count(value)) << "angle " << angle << " value " << int(value);
      }
    // A quarter of the square at least survives any turn inside its own box.
    EXPECT_GT(written, 32 * 32 / 4) << "angle " << angle;
  }
}

TEST_F(DrawRotatedSpriteTest, ClipsAtTheTargetsFarEdges) {
  TestPicture picture = Square(64, false);
  picture.asset.frame = 2;
  // On the 80 x 50 canvas the first two boxes overlap the right or bottom edge by part of their
  // size, {79, 79} and {200, 0} lie wholly outside, and {-63, -63} reaches only pixel 0,0.
  for (const auto& p :
       {std::pair{70, 10}, std::pair{10, 40}, std::pair{79, 79}, std::pair{-63, -63}, std::pair{200, 0}}) {
    TestCanvas canvas(80, 50, kFill);
    DrawRotatedSprite(&picture.asset, &canvas.target, static_cast<int16_t>(p.first), static_cast<int16_t>(p.second),
                      1.0f);
    EXPECT_TRUE(canvas.OutsideUntouched()) << p.first << "," << p.second;
  }
}

}  // namespace
