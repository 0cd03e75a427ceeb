// The present path: which parts of the 8-bit page changed since the last flip, and those
// parts through the palette into 32-bit pixels: into a streaming texture, or scaled
// straight into the window's own pixels.
#pragma once
#include <SDL.h>

#include <array>
#include <cstdint>

#include "base/game_palette.h"
#include "platform/picture_fit.h"

namespace platform::sdl {

using ColourTable = std::array<uint32_t, 256>;  // palette index to a 32-bit pixel

// Palette index to ARGB8888, the streaming texture's format.
void BuildColourTable(const PaletteColour* palette, ColourTable& table);
// Palette index to the pixel of any 32-bit format (a window surface's).
void BuildColourTableFor(const PaletteColour* palette, const SDL_PixelFormat* format, ColourTable& table);

// Converts rows of 640 indices (pitch bytes apart) into 640 x 480 ARGB8888 pixels.
void ConvertPage(const uint8_t* page, uint32_t pitch, const ColourTable& table, uint32_t* out, int outPitchPixels);
// Locks the texture (640 x 480, ARGB8888, streaming), converts the page into it, unlocks.
bool UploadPage(SDL_Texture* texture, const uint8_t* page, uint32_t pitch, const ColourTable& table);

// A rectangle of the 640 x 480 page.
struct PageRect {
  int x = 0;
  int y = 0;
  int width = 640;
  int height = 480;
};

// Where two pages differ: a few bands of rows, each as wide as its changed columns. A
// moving pointer gives one small band; a new screen gives the whole page.
constexpr int kMaxChangedBands = 16;
struct PageChanges {
  std::array<PageRect, kMaxChangedBands> bands{};
  int count = 0;
};
PageChanges FindChanges(const uint8_t* now, const uint8_t* before, uint32_t pitch);

// Converts one rectangle of the page into the same place of the locked texture.
bool UploadRect(SDL_Texture* texture, const uint8_t* page, uint32_t pitch, const ColourTable& table,
                const PageRect& rect);

// The window pixels that show the page rectangle when the whole page is drawn at
// `picture`: whole factors give exact multiples, a smaller window the pixels whose
// nearest page pixel lies in the rectangle.
SDL_Rect ScaledRect(const PageRect& rect, const PictureRect& picture);
// Draws that part of the picture into 32-bit pixels (`outPitchPixels` apart), nearest
// pixel, and returns the window rectangle it drew.
SDL_Rect ScaleRect(const uint8_t* page, uint32_t pitch, const ColourTable& table, const PageRect& rect,
                   const PictureRect& picture, uint32_t* out, int outPitchPixels);

}  // namespace platform::sdl
