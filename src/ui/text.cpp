/*
 * Turns byte strings and numbers into sprite frames drawn on screenTarget. Wrapping comes before
 * drawing: WrapText walks the text token by token through MeasureToken and leaves line feeds,
 * which DrawTextWrapped then follows. The font images are shared, so the frame is set anew before
 * each glyph is drawn.
 */
#include "ui/text.h"

#include <cstdio>

#include "formats/cockpit_layout.h"
#include "gfx/asset_table.h"
#include "gfx/blit.h"
#include "gfx/frame.h"

namespace {

bool IsBlank(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Codes 33 to 127 have a glyph in the picture fonts, at frame code - 31.
bool HasGlyph(unsigned char c) { return c >= 33 && c <= 127; }

}  // namespace

void DrawText16(const char* text, int16_t x, int16_t y) {
  int offset = 0;
  // Read as unsigned, so bytes above 127 fail HasGlyph instead of turning negative.
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    if (*p == ' ') {
      offset += 16;
    } else if (HasGlyph(*p)) {
      assets.largeFont.frame = static_cast<uint16_t>(*p - 31);
      DrawSprite(&assets.largeFont, &screenTarget, static_cast<int16_t>(x + offset), y);
      offset += 16;
    }
  }
}

void DrawNumber16(uint16_t value, int16_t x, int16_t y) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%u", static_cast<unsigned>(value));
  DrawText16(digits, x, y);
}

int MeasureToken(char* p) {
  if (*p == '\0') return 0;
  int count = 0;
  // The count includes the leading blanks, so a caller can add it straight to its position.
  for (; IsBlank(static_cast<unsigned char>(*p)); ++p, ++count)
    if (*p == '\t' || *p == '\n') *p = ' ';
  for (; *p != '\0' && !IsBlank(static_cast<unsigned char>(*p)); ++p) ++count;
  return count;
}

char* WrapText(char* text, int maxChars) {
  int lineStart = 0;
  int lineLength = 0;
  for (;;) {
    int n = MeasureToken(text + lineStart + lineLength);
    if (n == 0) return text;
    // Break in front of the word that does not fit. A line that holds nothing yet takes the
    // word whatever its length: there is no blank to break at, and a word is never cut.
    if (lineLength + n >= maxChars && lineLength > 0) {
      text[lineStart + lineLength] = '\n';
      lineStart += lineLength + 1;
      lineLength = 0;
    } else {
      lineLength += n;
    }
  }
}

void DrawTextWrapped(char* text, int16_t x, int16_t y) {
  WrapText(text, 35);
  int offset = 0;
  int lineTop = y;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    if (*p == ' ') {
      offset += 10;
    } else if (*p == '\n') {
      lineTop += 16;
      offset = 0;
    } else if (HasGlyph(*p)) {
      assets.smallFont.frame = static_cast<uint16_t>(*p - 31);
      DrawSprite(&assets.smallFont, &screenTarget, static_cast<int16_t>(x + offset), static_cast<int16_t>(lineTop));
      offset += 10;
    }
  }
}

void DrawDisplayNumber(int32_t value, int32_t limit, int16_t x, int16_t y) {
  constexpr int kCells = 6;
  constexpr int kEmpty = -1;
  bool fixed = limit < 0;
  // Widened first, since the lowest int32_t has no positive counterpart.
  int64_t most = limit < 0 ? -static_cast<int64_t>(limit) : limit;
  // Six cells hold at most 999999, whatever the limit.
  if (most > 999999) most = 999999;
  int64_t v = value > most ? most : value;

  int cells[kCells] = {0, 0, 0, 0, 0, 0};
  int count = 0;
  // Ones digit first: 42 gives cells 2, 4. Zero and negative values leave count at 0.
  while (v > 0 && count < kCells) {
    cells[count++] = static_cast<int>(v % 10);
    v /= 10;
  }
  if (fixed) {
    if (most == 999) count = 3;
    if (most == 99) count = 2;
    // Stops before cell 0, so a zero still shows one digit: 42 with limit -999 draws 2, 4 and an
    // empty cell, from right to left.
    for (int i = kCells - 1; i >= 1 && cells[i] == 0; --i) cells[i] = kEmpty;
  }
  if (count == 0) {
    assets.displayDigits.frame = 2;
    DrawImage(&assets.displayDigits, &screenTarget, static_cast<int16_t>(kSideBarX + x), y);
    return;
  }
  for (int i = 0; i < count; ++i) {
    // Frame 1 is the empty cell and frames 2 to 11 are the digits 0 to 9.
    assets.displayDigits.frame = static_cast<uint16_t>(cells[i] == kEmpty ? 1 : cells[i] + 2);
    DrawImage(&assets.displayDigits, &screenTarget, static_cast<int16_t>(kSideBarX + x - kDigitPitch * i), y);
  }
}
