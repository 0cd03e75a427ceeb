// The message box: one short notice at a time, in a window with an "Ok!" button. Every
// screen shows its notices through ShowMessage.
#pragma once
#include <cstdint>

struct Dialog;

extern uint8_t messageOpen;    // 1 while the message box is open
extern Dialog* messageDialog;  // the open message box
extern uint16_t messageId;     // the number of the message shown last

// The longest text the box keeps; anything beyond it is cut off.
inline constexpr int kMessageTextLimit = 511;

// Shows the text in the message box. While a box with the same number is open nothing
// changes, even when the text differs; a box with another number is closed first. The box
// keeps its own copy of the text, so callers may pass any text.
void ShowMessage(const char* text, uint16_t number);
