// The settings dialog of the title menu: sound effects, MIDI music, the mouse pointer, the
// window colour and see-through windows. Its check boxes and radio buttons write straight
// into the settings, so every change is in force from the next frame on; only "Ok" writes
// them to the configuration file.
#pragma once
#include <cstdint>

struct Dialog;

struct SettingsDialogState {
  // 1 while the settings dialog is open.
  uint8_t settingsDialogOpen = 0;
  // The label wraps its text in place, so it lives in writable storage.
  char windowColourLabel[16] = "Window Color:";
};
extern SettingsDialogState settingsDialog;

// Opens the dialog unless it is open already.
void OpenSettingsDialog();
// The notice shown when "Ok" cannot write the configuration file.
inline constexpr const char* kSettingsNotStoredText =
    "Your settings could not be stored. They stay in effect until the game ends.";
inline constexpr uint16_t kSettingsNotStoredMessage = 17;

// "Ok": stops the music when it is now off (switched on, it waits for the next piece the game
// plays); closes the dialog and writes the file, with a notice when that fails.
void SettingsOk(Dialog* dialog);
