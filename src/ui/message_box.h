// The message box: one short notice at a time, in a window with an "Ok!" button. Every
// screen shows its notices through ShowMessage.
#pragma once
#include <cstdint>

struct Dialog;

// The longest text the box keeps; anything beyond it is cut off.
inline constexpr int kMessageTextLimit = 511;

struct MessageBoxState {
  uint8_t messageOpen = 0;          // 1 while the message box is open
  Dialog* messageDialog = nullptr;  // the open message box
  uint16_t messageId = 0;           // the number of the message shown last
  // The text of the open box; the label wraps it in place each frame. Only one box is open
  // at a time, and the old one is closed before this is written again.
  char messageText[kMessageTextLimit + 1] = {};
};
extern MessageBoxState messageBox;

// Shows the text in the message box. While a box with the same number is open nothing
// changes, even when the text differs; a box with another number is closed first. The box
// keeps its own copy of the text, so callers may pass any text.
void ShowMessage(const char* text, uint16_t number);
