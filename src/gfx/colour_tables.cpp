#include "gfx/colour_tables.h"

#include <algorithm>

namespace {

std::array<PaletteColour, 256> MakeEffectPalette() {
  std::array<PaletteColour, 256> palette = gamePalette;
  palette[63] = {0xFF, 0xFF, 0xFF};
  return palette;
}

// For every cell the palette entry at the smallest squared distance in RGB; on a tie
// the lower index. The greys of the palette are multiples of 8, so every grey cell finds
// its own ramp entry exactly.
//
// Searching all 256 entries for each of the 32768 cells would take most of the start-up,
// so the cells are taken in blocks of 4 x 4 x 4: an entry can only win in a block when
// its distance to the block's box is no more than the farthest reach of the entry that
// is nearest to the whole box. Those few candidates stay in index order, so the strict
// comparison below still gives the lower index on a tie.
constexpr int kBlockCells = 4;  // cells along each side of a block
constexpr int kCellStep = 8;    // colour units from one cell corner to the next
constexpr int kBlockSpan = (kBlockCells - 1) * kCellStep;

int SquaredDistanceToRange(int value, int low, int high) {
  int d = value < low ? low - value : (value > high ? value - high : 0);
  return d * d;
}

int SquaredFarthestInRange(int value, int low, int high) {
  int d = std::max(value - low, high - value);
  return d * d;
}

std::array<uint8_t, 32768> MakeNearestColourTable() {
  std::array<uint8_t, 32768> table{};
  std::array<uint8_t, 256> candidates{};
  for (int blockR = 0; blockR < 32; blockR += kBlockCells)
    for (int blockG = 0; blockG < 32; blockG += kBlockCells)
      for (int blockB = 0; blockB < 32; blockB += kBlockCells) {
        const int r0 = blockR * kCellStep, g0 = blockG * kCellStep, b0 = blockB * kCellStep;
        int reach = 1 << 30;
        for (const PaletteColour& c : gamePalette)
          reach = std::min(reach, SquaredFarthestInRange(c.red, r0, r0 + kBlockSpan) +
                                      SquaredFarthestInRange(c.green, g0, g0 + kBlockSpan) +
                                      SquaredFarthestInRange(c.blue, b0, b0 + kBlockSpan));
        int count = 0;
        for (int i = 0; i < 256; ++i) {
          const PaletteColour& c = gamePalette[i];
          int nearest = SquaredDistanceToRange(c.red, r0, r0 + kBlockSpan) +
                        SquaredDistanceToRange(c.green, g0, g0 + kBlockSpan) +
                        SquaredDistanceToRange(c.blue, b0, b0 + kBlockSpan);
          if (nearest <= reach) candidates[count++] = static_cast<uint8_t>(i);
        }
        for (int cr = blockR; cr < blockR + kBlockCells; ++cr)
          for (int cg = blockG; cg < blockG + kBlockCells; ++cg)
            for (int cb = blockB; cb < blockB + kBlockCells; ++cb) {
              const int r = cr * kCellStep, g = cg * kCellStep, b = cb * kCellStep;
              int best = 0;
              int bestDistance = 1 << 30;
              for (int k = 0; k < count; ++k) {
                const PaletteColour& c = gamePalette[candidates[k]];
                int dr = c.red - r, dg = c.green - g, db = c.blue - b;
                int distance = dr * dr + dg * dg + db * db;
                if (distance < bestDistance) {
                  bestDistance = distance;
                  best = candidates[k];
                }
              }
              table[cr * 1024 + cg * 32 + cb] = static_cast<uint8_t>(best);
            }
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
