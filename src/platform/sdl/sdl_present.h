// The present path: the 8-bit page through the palette into a 32-bit streaming texture.
#pragma once
#include <SDL.h>

#include <array>
#include <cstdint>

#include "base/game_palette.h"

namespace platform::sdl {

using ColourTable = std::array<uint32_t, 256>;  // palette index to ARGB8888

void BuildColourTable(const PaletteColour* palette, ColourTable& table);
// Converts rows of 640 indices (pitch bytes apart) into 640 x 480 ARGB8888 pixels.
void ConvertPage(const uint8_t* page, uint32_t pitch, const ColourTable& table, uint32_t* out, int outPitchPixels);
// Locks the texture (640 x 480, ARGB8888, streaming), converts the page into it, unlocks.
bool UploadPage(SDL_Texture* texture, const uint8_t* page, uint32_t pitch, const ColourTable& table);

}  // namespace platform::sdl
