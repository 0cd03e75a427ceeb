#include "gfx/colour_tables.h"

#include <gtest/gtest.h>

namespace {

TEST(ColourTables, EffectPaletteIsTheGamePaletteWithWhiteAt63) {
  for (int i = 0; i < 256; ++i) {
    const PaletteColour expected = i == 63 ? PaletteColour{0xFF, 0xFF, 0xFF} : gamePalette[i];
    EXPECT_EQ(effectPalette[i].red, expected.red) << i;
    EXPECT_EQ(effectPalette[i].green, expected.green) << i;
    EXPECT_EQ(effectPalette[i].blue, expected.blue) << i;
  }
}

TEST(ColourTables, NearestColourOfKnownCells) {
  struct Case {
    uint8_t r, g, b, index;
  };
  const Case cases[] = {
      {100, 100, 100, 12}, {140, 140, 140, 17}, {255, 20, 20, 42},
      {20, 20, 200, 34},   {0, 0, 0, 0},        {255, 255, 255, 31},  // the brightest grey cell is F8 F8 F8, grey 31
      {7, 7, 7, 0},                                                   // the low three bits do not matter
  };
  for (const Case& c : cases)
    EXPECT_EQ(NearestColour(c.r, c.g, c.b), c.index) << int(c.r) << "," << int(c.g) << "," << int(c.b);
}

TEST(ColourTables, EveryCellHoldsAColourNoFartherThanAnyOther) {
  // Spot check across the cube: no palette colour is strictly nearer to the cell's corner.
  for (int cell = 0; cell < 32768; cell += 97) {
    const int r = (cell >> 10) << 3, g = ((cell >> 5) & 31) << 3, b = (cell & 31) << 3;
    auto distance = [&](int i) {
      const int dr = gamePalette[i].red - r, dg = gamePalette[i].green - g, db = gamePalette[i].blue - b;
      return dr * dr + dg * dg + db * db;
    };
    const int chosen = distance(nearestColourTable[cell]);
    for (int i = 0; i < 256; ++i) ASSERT_LE(chosen, distance(i)) << "cell " << cell << " index " << i;
  }
}

TEST(ColourTables, EveryCellIsWhatASearchOfTheWholePaletteFinds) {
  // The table is built from a few candidates per block of cells; it must hold exactly what
  // a plain search of all 256 entries gives, ties to the lower index included.
  int ties = 0;
  for (int cell = 0; cell < 32768; ++cell) {
    const int r = (cell >> 10) << 3, g = ((cell >> 5) & 31) << 3, b = (cell & 31) << 3;
    int best = 0, bestDistance = 1 << 30, bestCount = 0;
    for (int i = 0; i < 256; ++i) {
      const int dr = gamePalette[i].red - r, dg = gamePalette[i].green - g, db = gamePalette[i].blue - b;
      const int distance = dr * dr + dg * dg + db * db;
      if (distance < bestDistance) {
        bestDistance = distance;
        best = i;
        bestCount = 1;
      } else if (distance == bestDistance) {
        ++bestCount;
      }
    }
    if (bestCount > 1) ++ties;
    ASSERT_EQ(nearestColourTable[cell], best) << "cell " << cell;
  }
  // The palette repeats some colours (the greys of the cube), so the tie rule is exercised.
  EXPECT_GT(ties, 0);
}

TEST(ColourTables, ShadowAndGlassColours) {
  // White (31, F8 F8 F8) in shadow: (62 + 10) in every channel, grey 9 (48 48 48).
  EXPECT_EQ(shadowColour[31], NearestColour(72, 72, 72));
  EXPECT_EQ(shadowColour[31], 9);
  // Black under glass: 160 in every channel, grey 20 (A0 A0 A0).
  EXPECT_EQ(glassColour[0], 20);
  // Entry 63 counts as white for the effects, not as its palette pink.
  EXPECT_EQ(shadowColour[63], NearestColour(73, 73, 73));
  EXPECT_EQ(glassColour[63], NearestColour(223, 223, 223));
  // Pure red 42: (63 + 10, 10, 10) and (223, 160, 160).
  EXPECT_EQ(shadowColour[42], NearestColour(73, 10, 10));
  EXPECT_EQ(glassColour[42], NearestColour(223, 160, 160));
}

}  // namespace
