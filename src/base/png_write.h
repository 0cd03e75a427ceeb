// Writes an 8-bit palette picture as a PNG file (screenshots, contact sheets).
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/game_palette.h"

// The PNG file of the picture in memory, for a caller that writes it itself. False when the
// picture has no size or cannot be packed.
bool EncodePalettePng(const uint8_t* pixels, int width, int height, int pitch,
                      std::span<const PaletteColour, 256> palette, std::vector<uint8_t>& png);
// pixels: height rows of `pitch` bytes, each holding `width` palette indices.
// Returns false when the file cannot be written.
bool WritePalettePng(const std::string& path, const uint8_t* pixels, int width, int height, int pitch,
                     std::span<const PaletteColour, 256> palette);
