#include "screens/settings_dialog.h"

#include "audio/music.h"
#include "audio/sound.h"
#include "ui/config_file.h"
#include "ui/dialog.h"
#include "ui/message_box.h"
#include "ui/settings_state.h"

SettingsDialogState settingsDialog;

namespace {

// The pointer and colour radio buttons share their variables with the window system,
// which keeps them as signed numbers; a radio button writes the unsigned value it stands
// for into the same two bytes.
uint16_t* AsRadioVariable(int16_t* setting) { return reinterpret_cast<uint16_t*>(setting); }

}  // namespace

void OpenSettingsDialog() {
  if (settingsDialog.settingsDialogOpen) return;
  Dialog* dialog = CreateDialog(CreateCanvas(300, 250));
  SetDialogOpenFlag(dialog, &settingsDialog.settingsDialogOpen);
  dialog->title = "Ion Tempest Settings";
  DialogItems* items = dialog->items.get();

  AddCheckBox(items, "Sound Effects", 40, 20, &audioFlags.soundEnabled);
  AddCheckBox(items, "MIDI Music", 40, 36, &audioFlags.musicEnabled);

  AddRadioButton(items, 0, "Rotating Mouse", 40, 72, AsRadioVariable(&windowSettings.pointerStyle));
  AddRadioButton(items, 1, "Red Mouse", 40, 88, AsRadioVariable(&windowSettings.pointerStyle));
  AddRadioButton(items, 2, "Black Mouse", 40, 104, AsRadioVariable(&windowSettings.pointerStyle));
  DrawGroupFrame(dialog, 35, 66, 160, 55);

  AddRadioButton(items, 1, "green", 115, 160, AsRadioVariable(&windowSettings.windowColour));
  AddRadioButton(items, 0, "red", 175, 160, AsRadioVariable(&windowSettings.windowColour));
  AddRadioButton(items, 2, "blue", 225, 160, AsRadioVariable(&windowSettings.windowColour));
  AddLabel(items, settingsDialog.windowColourLabel, 10, 160);

  AddCheckBox(items, "Transparent Windows", 10, 180, &windowSettings.transparentWindows);
  DrawGroupFrame(dialog, 5, 155, 285, 40);

  AddButton(items, "Ok", 160, 220, 50, 20, SettingsOk);
  ShowDialog(dialog, 160, 120);
}

void SettingsOk(Dialog* dialog) {
  // Music switched off stops at once. Switched on, it starts nothing by itself: the next piece
  // the game plays (a mission's start or end) starts it.
  if (audioFlags.musicEnabled == 0) StopMusic();
  CloseDialog(dialog);
  if (!WriteConfig()) ShowMessage(kSettingsNotStoredText, kSettingsNotStoredMessage);
}
