// The settings dialog of the title menu: sound effects, MIDI music, the mouse pointer, the
// window colour and see-through windows. Its check boxes and radio buttons write straight
// into the settings, so every change is in force from the next frame on; only "Ok" writes
// them to the configuration file.
#pragma once
#include <cstdint>

struct Dialog;

// 1 while the settings dialog is open.
extern uint8_t settingsDialogOpen;

// Opens the dialog unless it is open already.
void OpenSettingsDialog();
// "Ok": stops the music when it is now off, closes the dialog, writes the file.
void SettingsOk(Dialog* dialog);
