// The options window of the title menu (O): loudness of the music and the effects, full
// screen or a window and the window's scale, the controller's dead zone and the keys of
// each action. It changes a copy; "Ok!" puts the copy in force and writes Controls.cfg,
// "Cancel" and the close box leave everything as it was. Kestrel.cfg is not touched.
#pragma once
#include <array>
#include <cstdint>

#include "ui/controls_file.h"

struct Dialog;

inline constexpr size_t kOptionsTextLength = 40;

// OptionsWindow{} is the state at start-up.
struct OptionsWindow {
  uint8_t open = 0;               // open flag of the window
  Dialog* dialog = nullptr;       // the window while it is open
  uint8_t keyWasDown = 0;         // O opens the window once per press
  ControlsSettings draft;         // what the window shows and changes
  uint16_t fullScreenChoice = 1;  // radio variable: 1 full screen, 0 a window
  uint16_t chosenAction = 0;      // radio variable: the action whose keys are changed
  uint8_t waitingForKey = 0;      // 0 no, 1 the next key replaces the action's keys, 2 it is added
  std::array<std::array<char, kOptionsTextLength>, kGameActions> actionTexts{};  // "Fire: D SHIFT"
  std::array<char, 16> musicText{}, soundText{}, deadZoneText{}, scaleText{};
  // The steppers' names; labels wrap their texts in place, so they live in writable storage.
  std::array<char, 16> musicName{}, soundName{}, deadZoneName{}, scaleName{};
  std::array<char, 120> hintText{};
};
extern OptionsWindow optionsWindow;

// Opens the window on the settings in force, unless it is open already.
void OpenOptionsWindow();
// Closes it without changing anything (the title menu is left).
void CloseOptionsWindow();
// The title menu's O key, and the key the window waits for; once per title frame.
void HandleTitleOptionsKey();

// The buttons' actions, by name for the tests.
void OptionsOk(Dialog* dialog);
void OptionsCancel(Dialog* dialog);
