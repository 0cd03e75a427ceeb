// The window system's own small proportional font, built into the program: 96 glyphs of
// 12 x 12 pixels for codes 32 to 127, drawn in any colour into any DrawTarget.
#pragma once
#include <cstdint>

#include "gfx/frame.h"
#include "gfx/image_asset.h"

// The glyph art, 12 rows of 12 columns per code from 32 on: '#' is ink.
extern const char* const windowFontGlyphs[96][12];

// The font as a picture strip of 96 frames, 1152 x 12, one byte per pixel: 0 is ink, 31
// background. Ready after SetUpWindowFont.
extern ImageAsset windowFont;

// Builds the strip from the glyph art and points windowFont at it (start-up).
void SetUpWindowFont();

// Draws the characters with codes 32 to 127 in the palette colour nearest to (r, g, b),
// each advancing by its width; other codes are skipped. There is no line break.
void DrawWindowText(DrawTarget* target, const char* text, int16_t x, int16_t y, uint8_t r, uint8_t g, uint8_t b);
// Wraps the text in place at maxChars (see WrapText), then draws it in black with its lines
// 14 pixels apart.
void DrawWindowTextWrapped(DrawTarget* target, char* text, int16_t x, int16_t y, int maxChars);
// The sum of the widths of the text's characters; codes outside 32 to 127 take no room.
int WindowTextWidth(const char* text);
