// The two colour tables of the blitters' colour effects: the colour of each palette
// index, and the palette index nearest to each colour.
#pragma once
#include <array>
#include <cstdint>

#include "base/game_palette.h"

// The game palette, except entry 63, which is white here.
extern const std::array<PaletteColour, 256> effectPalette;

// One palette index per colour cell of 5 bits per channel: cell (r >> 3) * 1024 +
// (g >> 3) * 32 + (b >> 3). Worked out once at program start: the game palette's colour
// nearest to the cell's darkest corner (r, g and b with their low 3 bits clear).
extern const std::array<uint8_t, 32768> nearestColourTable;

inline uint8_t NearestColour(uint8_t r, uint8_t g, uint8_t b) {
  return nearestColourTable[(r >> 3) * 1024 + (g >> 3) * 32 + (b >> 3)];
}

// What the shadow and the window glass turn each target index into, worked out from the
// two tables above: NearestColour((r >> 2) + 10, ...) and NearestColour((r >> 2) + 160, ...)
// of the index's effectPalette colour.
extern const std::array<uint8_t, 256> shadowColour;
extern const std::array<uint8_t, 256> glassColour;
