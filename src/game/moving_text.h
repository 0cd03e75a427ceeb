// Texts that move: floating score digits, the big banner letters and the ticker line. Each
// glyph is a game object of effectList that travels two pixels per update along each
// non-zero direction (its behaviour moves it once, the update pass once more).
#pragma once
#include <cstdint>

#include "gfx/frame.h"

struct GameObject;

// One digit object per decimal digit of the value, ones digit at (x + 40, y) and each
// further digit 8 pixels to the left; they drift towards the middle of the play field and
// vanish after 25 updates. Nothing for a value of 0 or less.
void SpawnScoreDigits(int32_t value, int16_t x, int16_t y);
// One rising big letter per 'A' to 'Z' of a text that ends with '$' ("GAME$"); a blank
// takes 64 pixels, each letter its own width. The text also ends at a zero byte.
void SpawnBigText(const char* text, int16_t x, int16_t y);
// The same letters standing still, drawn at once into target; and the width they take.
void DrawBigText(const char* text, DrawTarget* target, int16_t x, int16_t y);
int BigTextWidth(const char* text);
// One large-font glyph per character, moving left, laid out as DrawText16 lays them out.
void SpawnTickerText(const char* text, int16_t x, int16_t y);

// Moves the object by its velocity and ends it on its 25th update.
void DriftAndExpire(GameObject* obj);
// Moves the object by its velocity and ends it once it has left the screen (above -70 rows,
// below 480, or left of -80 columns).
void DriftUntilOffscreen(GameObject* obj);
