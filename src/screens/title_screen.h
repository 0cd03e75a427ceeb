// The title menu: a full-screen picture with six areas that start a new game, load a
// saved game, go back to the game in progress, open the settings, show the credits or
// quit.
#pragma once
#include <cstdint>

#include "formats/title_screen_layout.h"

struct TitleState {
  // 1 when the title picture must be loaded on the next title frame.
  uint8_t titlePictureStale = 1;
};
extern TitleState title;

// What each area of the title picture (kTitleAreaBoxes) does.
extern void (*const titleAreaActions[kTitleAreaCount])();

// The area that holds the point, or -1.
int TitleAreaAt(int16_t x, int16_t y);

// The title menu's frame function, run once per tick by the dispatcher.
void TitleScreenFrame();
