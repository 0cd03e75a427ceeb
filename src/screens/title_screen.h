// The title menu: a full-screen picture with six areas that start a new game, load a
// saved game, go back to the game in progress, open the settings, show the credits or
// quit.
#pragma once
#include <cstdint>

// 1 when the title picture must be loaded on the next title frame.
extern uint8_t titlePictureStale;

// The areas of the title picture, bounds inclusive.
struct TitleArea {
  int16_t left, top, right, bottom;
  void (*action)();
};
enum { kAreaNewGame, kAreaLoadGame, kAreaContinue, kAreaSettings, kAreaCredits, kAreaQuit, kTitleAreaCount };
extern const TitleArea titleAreas[kTitleAreaCount];

// The area that holds the point, or -1.
int TitleAreaAt(int16_t x, int16_t y);

// The title menu's frame function, run once per tick by the dispatcher.
void TitleScreenFrame();
