// The game palette: entries 0-31 a grey ramp, 32-41 blue, 42-51 red and 52-61 green
// ramps from bright to dark, most of 64-255 a six-level colour cube.
#pragma once
#include <array>
#include <cstdint>

struct PaletteColour {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
};

extern const std::array<PaletteColour, 256> gamePalette;
