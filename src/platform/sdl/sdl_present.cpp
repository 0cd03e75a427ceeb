#include "platform/sdl/sdl_present.h"

#include <cstring>

namespace platform::sdl {

void BuildColourTable(const PaletteColour* palette, ColourTable& table) {
  for (int i = 0; i < 256; ++i)
    table[i] = 0xFF000000u | (uint32_t{palette[i].red} << 16) | (uint32_t{palette[i].green} << 8) | palette[i].blue;
}

void ConvertPage(const uint8_t* page, uint32_t pitch, const ColourTable& table, uint32_t* out, int outPitchPixels) {
  const uint32_t* colours = table.data();
  for (int y = 0; y < 480; ++y) {
    const uint8_t* src = page + static_cast<size_t>(y) * pitch;
    uint32_t* dst = out + static_cast<size_t>(y) * outPitchPixels;
#if SDL_BYTEORDER == SDL_BIG_ENDIAN
    for (int x = 0; x < 640; ++x) dst[x] = colours[src[x]];
#else
    // Eight at a time from one 64-bit read: fewer loads than one byte each.
    for (int x = 0; x < 640; x += 8) {
      uint64_t eight;
      std::memcpy(&eight, src + x, 8);
      dst[x + 0] = colours[eight & 0xFF];
      dst[x + 1] = colours[(eight >> 8) & 0xFF];
      dst[x + 2] = colours[(eight >> 16) & 0xFF];
      dst[x + 3] = colours[(eight >> 24) & 0xFF];
      dst[x + 4] = colours[(eight >> 32) & 0xFF];
      dst[x + 5] = colours[(eight >> 40) & 0xFF];
      dst[x + 6] = colours[(eight >> 48) & 0xFF];
      dst[x + 7] = colours[eight >> 56];
    }
#endif
  }
}

bool UploadPage(SDL_Texture* texture, const uint8_t* page, uint32_t pitch, const ColourTable& table) {
  void* pixels = nullptr;
  int texturePitch = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &texturePitch) != 0) return false;
  ConvertPage(page, pitch, table, static_cast<uint32_t*>(pixels), texturePitch / 4);
  SDL_UnlockTexture(texture);
  return true;
}

}  // namespace platform::sdl
