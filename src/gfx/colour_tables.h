// The two colour tables of the blitters' colour effects: the colour of each palette
// index, and the palette index nearest to each colour.
#pragma once
#include <array>
#include <cstdint>

#include "gfx/game_palette.h"

// The game palette, except entry 63, which is white here.
extern const std::array<PaletteColour, 256> effectPalette;

// One palette index per colour cell of 5 bits per channel: cell (r >> 3) * 1024 +
// (g >> 3) * 32 + (b >> 3). Filled once at program start with the game palette's colour
// nearest to the cell.
extern std::array<uint8_t, 32768> nearestColourTable;

inline uint8_t NearestColour(uint8_t r, uint8_t g, uint8_t b) {
  return nearestColourTable[(r >> 3) * 1024 + (g >> 3) * 32 + (b >> 3)];
}
