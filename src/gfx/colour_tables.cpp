#include "gfx/colour_tables.h"

namespace {

std::array<PaletteColour, 256> MakeEffectPalette() {
  std::array<PaletteColour, 256> palette = gamePalette;
  palette[63] = {0xFF, 0xFF, 0xFF};
  return palette;
}

// For every cell the palette entry at the smallest squared distance in RGB; on a tie
// the lower index. The greys of the palette are multiples of 8, so every grey cell finds
// its own ramp entry exactly.
std::array<uint8_t, 32768> MakeNearestColourTable() {
  std::array<uint8_t, 32768> table{};
  for (int cell = 0; cell < 32768; ++cell) {
    int r = (cell >> 10) << 3;
    int g = ((cell >> 5) & 31) << 3;
    int b = (cell & 31) << 3;
    int best = 0;
    int bestDistance = 1 << 30;
    for (int i = 0; i < 256; ++i) {
      int dr = gamePalette[i].red - r;
      int dg = gamePalette[i].green - g;
      int db = gamePalette[i].blue - b;
      int distance = dr * dr + dg * dg + db * db;
      if (distance < bestDistance) {
        bestDistance = distance;
        best = i;
      }
    }
    table[cell] = static_cast<uint8_t>(best);
  }
  return table;
}

std::array<uint8_t, 256> MakeLiftedTable(int lift) {
  std::array<uint8_t, 256> table{};
  for (int t = 0; t < 256; ++t) {
    const PaletteColour& c = effectPalette[t];
    table[t] = NearestColour(static_cast<uint8_t>((c.red >> 2) + lift), static_cast<uint8_t>((c.green >> 2) + lift),
                             static_cast<uint8_t>((c.blue >> 2) + lift));
  }
  return table;
}

}  // namespace

// Defined in this order on purpose: each table is built from the ones above it.
const std::array<PaletteColour, 256> effectPalette = MakeEffectPalette();
const std::array<uint8_t, 32768> nearestColourTable = MakeNearestColourTable();
const std::array<uint8_t, 256> shadowColour = MakeLiftedTable(10);
const std::array<uint8_t, 256> glassColour = MakeLiftedTable(160);
