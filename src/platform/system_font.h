// The layer's own default font: 8 x 12 cells, printable ASCII, for the few lines the
// platform writes itself (the welcome line while the data loads).
#pragma once
#include <cstdint>

namespace platform {

constexpr int kSystemFontCellWidth = 8;
constexpr int kSystemFontCellHeight = 12;

// Writes text at (x, y) into an 8-bit page: glyph pixels in foreground, the rest of each
// cell in background. Clipped to width x height; bytes outside the printable range draw
// as an empty cell.
void DrawSystemText(uint8_t* pixels, uint32_t pitch, int width, int height, int x, int y, const char* text,
                    uint8_t foreground, uint8_t background);

}  // namespace platform
