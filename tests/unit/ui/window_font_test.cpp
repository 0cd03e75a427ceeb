// The built-in window font: its glyph table, its widths and its drawing.
#include "ui/window_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "gfx/colour_tables.h"
#include "ui/window_font_widths.h"
#include "ui_fixture.h"

namespace {

// Checks the built-in window font against its own tables, from single glyphs up to drawn text. Ink
// looks up one dot of a glyph and needs a code from 32 to 127, since the table starts at the blank
// and the lookup has no range check. InkColumns and ExpectedInk build on it, so the shape tests
// and the drawing tests judge by the same glyphs. The strip and drawing tests call SetUpWindowFont
// before anything else, while the shape and width tests do without it.
bool Ink(int code, int row, int column) { return windowFontGlyphs[code - 32][row][column] == '#'; }

// Columns of a glyph that hold ink, as a range; first > last for a glyph without ink.
void InkColumns(int code, int& first, int& last, int& bottom, int& top) {
  // Each bound starts beyond the opposite end of the grid, so the first dot of ink replaces all
  // four. A blank glyph keeps 12 and -1.
  first = 12, last = -1, top = 12, bottom = -1;
  for (int row = 0; row < 12; ++row)
    for (int column = 0; column < 12; ++column)
      if (Ink(code, row, column)) {
        first = std::min(first, column);
        last = std::max(last, column);
        top = std::min(top, row);
        bottom = std::max(bottom, row);
      }
}

TEST(WindowFont, GlyphsSitInTheirCellsAndNeighboursNeverTouch) {
  for (int code = 32; code <= 127; ++code) {
    for (int row = 0; row < 12; ++row) {
      // The length is settled first, because the loop below reads twelve characters of the row.
      ASSERT_EQ(std::strlen(windowFontGlyphs[code - 32][row]), 12u) << code;
      for (int column = 0; column < 12; ++column) {
        char c = windowFontGlyphs[code - 32][row][column];
        ASSERT_TRUE(c == '#' || c == '.') << code;
      }
    }
    int first, last, bottom, top;
    InkColumns(code, first, last, bottom, top);
    if (code == ' ') {
      EXPECT_GT(first, last) << "the blank has no ink";
      continue;
    }
    ASSERT_LE(first, last) << "code " << code << " has no ink";
    EXPECT_TRUE(first == 1 || first == 2) << "code " << code << " starts at column " << first;
    // The last ink column lies before the advance, so a blank column always separates two
    // glyphs set side by side.
    EXPECT_LE(last, windowFontWidths[code - 32] - 1) << "code " << code;
  }
}

TEST(WindowFont, CapitalsAndDigitsFillRowsZeroToEightAndDescendersGoBelow) {
  for (int code : std::string("ABCDEFHIKLMNPRTUVWXYZ0123456789")) {
    int first, last, bottom, top;
    InkColumns(code, first, last, bottom, top);
    EXPECT_EQ(top, 0) << static_cast<char>(code);
    EXPECT_EQ(bottom, 8) << static_cast<char>(code);
  }
  for (int code : std::string("acemnorsuvwxz")) {
    int first, last, bottom, top;
    InkColumns(code, first, last, bottom, top);
    EXPECT_EQ(bottom, 8) << static_cast<char>(code) << " sits on the base line";
    EXPECT_GT(top, 0) << static_cast<char>(code) << " is lower than the capitals";
  }
  for (int code : std::string("gjpqy")) {
    int first, last, bottom, top;
    InkColumns(code, first, last, bottom, top);
    EXPECT_GT(bottom, 8) << static_cast<char>(code);
    EXPECT_LE(bottom, 11) << static_cast<char>(code);
  }
}

TEST(WindowFont, TheStripHoldsInkAsZeroAndBackgroundAs31) {
  SetUpWindowFont();
  EXPECT_EQ(windowFont.width, 12);
  EXPECT_EQ(windowFont.height, 12);
  EXPECT_EQ(windowFont.frameCount, 96);
  // 96 frames of 12 columns stand side by side, so one row of the strip takes 1152 bytes.
  EXPECT_EQ(windowFont.byteSize, 1152u * 12u);
  // 'A' is frame 34: columns 396 to 407 of the strip.
  for (int row = 0; row < 12; ++row)
    for (int column = 0; column < 12; ++column)
      EXPECT_EQ(windowFont.data[row * 1152 + 396 + column], Ink('A', row, column) ? 0 : 31);
}

TEST(WindowFont, WidthIsTheSumOfTheTableEntries) {
  struct Case {
    const char* text;
    int width;
  } cases[] = {
      {"Ok!", 22},
      {"", 0},
      {" ", 8},
      {"Hello", 9 + 8 + 3 + 3 + 8},
      {"~\x7f", 15},
      // Codes outside 32 to 127 take no room.
      {"A\x80\t\nB\xff", 18},
  };
  for (const Case& c : cases) EXPECT_EQ(WindowTextWidth(c.text), c.width) << c.text;
}

// The target points into the pixels of the same object, so a copied Target would still draw into
// the buffer of the first.
struct Target {
  std::vector<uint8_t> pixels;
  DrawTarget target;
  Target(int width, int height, uint8_t fill) : pixels(static_cast<size_t>(width * height), fill) {
    target = {pixels.data(), static_cast<int16_t>(width), static_cast<int16_t>(height),
              static_cast<uint32_t>(width * height), static_cast<uint32_t>(width)};
  }
  uint8_t At(int x, int y) const { return pixels[static_cast<size_t>(y * target.width + x)]; }
};

// Which code's ink, if any, a pixel of a one-line text drawn at (x0, y0) should carry.
bool ExpectedInk(const char* text, int x0, int y0, int x, int y) {
  int offset = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    // A skipped code leaves the offset alone, so the next glyph stands where this one would have.
    if (*p < 32 || *p > 127) continue;
    int column = x - x0 - offset, row = y - y0;
    // The whole 12-column cell counts, not just the advance. 'O' advances 10, so its cell overlaps
    // the next one by two columns, and ink from either glyph is enough.
    if (column >= 0 && column < 12 && row >= 0 && row < 12 && Ink(*p, row, column)) return true;
    offset += windowFontWidths[*p - 32];
  }
  return false;
}

using WindowFontDrawing = uitest::HeadlessTest;

TEST_F(WindowFontDrawing, TextIsDrawnInkOnlyInTheNearestColourAndSkipsOtherCodes) {
  SetUpWindowFont();
  // The literal is split because a hex escape takes in every hex digit after it: joined up, the
  // 'A' would become part of the code.
  const char* text =
      "Ok!\x01"
      "Ag";
  Target t(120, 30, 77);
  DrawWindowText(&t.target, text, 3, 5, 255, 0, 0);
  uint8_t red = NearestColour(255, 0, 0);
  // Were red the same index as the fill, ink and background could not be told apart.
  ASSERT_NE(red, 77);
  int inked = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 120; ++x) {
      bool ink = ExpectedInk(text, 3, 5, x, y);
      EXPECT_EQ(t.At(x, y), ink ? red : 77) << x << "," << y;
      inked += ink;
    }
  EXPECT_GT(inked, 20);
}

TEST_F(WindowFontDrawing, WrappedTextIsBlackWithLinesFourteenApart) {
  SetUpWindowFont();
  // An array, not a literal, as wrapping rewrites the text in place. "Fly to the" has 10
  // characters and fits in 11, so the old line break becomes a blank; "next" no longer fits and
  // starts a new line.
  char text[] = "Fly to\nthe next star";
  Target t(200, 60, 77);
  DrawWindowTextWrapped(&t.target, text, 2, 1, 11);
  EXPECT_STREQ(text, "Fly to the\nnext star");
  uint8_t black = NearestColour(0, 0, 0);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 200; ++x) {
      bool ink = ExpectedInk("Fly to the", 2, 1, x, y) || ExpectedInk("next star", 2, 15, x, y);
      EXPECT_EQ(t.At(x, y), ink ? black : 77) << x << "," << y;
    }
}

}  // namespace
