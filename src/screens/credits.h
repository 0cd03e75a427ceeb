// The credits window of the title menu: the credits picture in a window without a button,
// closed with its close box.
#pragma once
#include <cstdint>

struct CreditsState {
  uint8_t creditsOpen = 0;  // 1 while the credits window is open
};
extern CreditsState credits;

// Opens the window unless it is open already.
void OpenCredits();
