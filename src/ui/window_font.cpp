/*
 * Turns character art into a picture strip once, then draws text from it as a mask in a chosen
 * colour. SetUpWindowFont has to run before the draw functions, as it fills the pixels they read.
 * Drawing and WindowTextWidth step through a text by the same width table and skip the same codes,
 * so the measured width matches the advance of a text drawn on one line.
 */
#include "ui/window_font.h"

#include "gfx/blit.h"
#include "ui/text.h"
#include "ui/window_font_widths.h"

namespace {

constexpr int kCell = 12;
constexpr int kGlyphCount = 96;
constexpr int kStripWidth = kCell * kGlyphCount;
constexpr uint8_t kInk = 0;
constexpr uint8_t kBackground = 31;

uint8_t windowFontPixels[kStripWidth * kCell];

bool InFont(unsigned char c) { return c >= 32 && c <= 127; }

}  // namespace

ImageAsset windowFont;

void SetUpWindowFont() {
  // The glyphs lie side by side, so a strip row spans 1152 bytes. 'A' (code 65) is glyph 33, and
  // its row 2 starts at 2 * 1152 + 33 * 12 = 2700.
  for (int glyph = 0; glyph < kGlyphCount; ++glyph)
    for (int row = 0; row < kCell; ++row)
      for (int column = 0; column < kCell; ++column)
        windowFontPixels[row * kStripWidth + glyph * kCell + column] =
            windowFontGlyphs[glyph][row][column] == '#' ? kInk : kBackground;
  windowFont.data = windowFontPixels;
  windowFont.width = kCell;
  windowFont.height = kCell;
  windowFont.frameCount = kGlyphCount;
  windowFont.frame = 1;
  windowFont.byteSize = sizeof windowFontPixels;
  windowFont.drawMode = 0;
}

void DrawWindowText(DrawTarget* target, const char* text, int16_t x, int16_t y, uint8_t r, uint8_t g, uint8_t b) {
  int offset = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    if (!InFont(*p)) continue;
    if (*p != ' ') {  // the blank has no ink
      // Frames count from 1 but widths from 0: 'A' is frame 34 and width entry 33.
      windowFont.frame = static_cast<uint16_t>(*p - 31);
      DrawMaskInColour(&windowFont, target, static_cast<int16_t>(x + offset), y, r, g, b);
    }
    offset += windowFontWidths[*p - 32];
  }
}

void DrawWindowTextWrapped(DrawTarget* target, char* text, int16_t x, int16_t y, int maxChars) {
  // The limit counts characters, not pixels, so lines of equal length can differ in width.
  WrapText(text, maxChars);
  int offset = 0;
  int lineTop = y;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    if (*p == '\n') {
      offset = 0;
      lineTop += 14;
      continue;
    }
    if (!InFont(*p)) continue;
    if (*p != ' ') {
      windowFont.frame = static_cast<uint16_t>(*p - 31);
      DrawMaskInColour(&windowFont, target, static_cast<int16_t>(x + offset), static_cast<int16_t>(lineTop), 0, 0, 0);
    }
    offset += windowFontWidths[*p - 32];
  }
}

// Line feeds add nothing, so a wrapped text gives the sum of all its lines, not the widest one.
int WindowTextWidth(const char* text) {
  int width = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
    if (InFont(*p)) width += windowFontWidths[*p - 32];
  return width;
}
