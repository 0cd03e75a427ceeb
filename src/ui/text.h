// Text in the picture fonts: the large 16 x 16 font, the small 8 x 14 font with its word
// wrapping, and the cockpit's display digits. Everything draws into screenTarget.
//
// Texts are byte strings ending with a zero byte. Wrapping rewrites a text in place, so a
// text that is wrapped must live in writable storage.
#pragma once
#include <cstdint>

// Draws a text in the large font at (x, y): 16 pixels per character and per blank; codes
// outside 32 to 127 are skipped and take no room.
void DrawText16(const char* text, int16_t x, int16_t y);
// The value in decimal, without leading zeros, in the large font.
void DrawNumber16(uint16_t value, int16_t x, int16_t y);
// Wraps the text in place at 35 characters, then draws it in the small font: 10 pixels per
// character, 16 pixels from one line to the next.
void DrawTextWrapped(char* text, int16_t x, int16_t y);

// Breaks the text into lines of fewer than maxChars characters by writing line feeds over
// blanks, after turning the line feeds it already held back into blanks; wrapping a text
// twice gives the same text. A word that alone fills a line stays whole on a line of its
// own. Returns the text.
char* WrapText(char* text, int maxChars);
// Length of the blank run at p plus the word that follows it; tabs and line feeds of the
// blank run become spaces. 0 at the end of the text.
int MeasureToken(char* p);

// Draws a number in the display digits with its ones digit at column 512 + x, row y, each
// further digit 19 pixels to the left. Values above |limit| show |limit|. A negative limit
// makes a field of fixed width with empty cells in front (three cells for 999, two for
// 99); a positive one a field as wide as the number. At most six digits.
void DrawDisplayNumber(int32_t value, int32_t limit, int16_t x, int16_t y);
