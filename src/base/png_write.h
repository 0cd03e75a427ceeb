// Writes an 8-bit palette picture as a PNG file (screenshots, contact sheets).
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "base/game_palette.h"

// pixels: height rows of `pitch` bytes, each holding `width` palette indices.
// Returns false when the file cannot be written.
bool WritePalettePng(const std::string& path, const uint8_t* pixels, int width, int height, int pitch,
                     std::span<const PaletteColour, 256> palette);
