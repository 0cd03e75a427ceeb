// Finding what to click on the game's screens: the buttons and radio buttons of the open
// dialogs (by their text) and the click areas of the full-screen pictures.
#pragma once
#include <cstdint>
#include <string>

#include "formats/screen_box.h"

struct ScreenPoint {
  int x = 0, y = 0;
};

ScreenPoint Centre(const ScreenBox& box);
// True when a dialog with this title is open and shown.
bool DialogOpen(const char* title);
// The middle of the push button with this text on the dialog with this title; false when
// there is none.
bool DialogButtonAt(const char* title, const char* text, ScreenPoint& point);
// The box of the radio button with this text (or, when text is null, with this value).
bool DialogRadioAt(const char* title, const char* text, uint16_t value, ScreenPoint& point);
// The top dialog's first button, for the game's notices; false when no dialog is open.
bool AnyNoticeButton(ScreenPoint& point);
// The text of the top dialog's labels, for saying what a notice said.
std::string NoticeText();
