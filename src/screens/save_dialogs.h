// The "** SAVE Game **" and "** LOAD Game **" dialogs: seven slot buttons on striped
// bands, each labelled with the planet the slot's game was saved on.
#pragma once
#include <cstdint>

#include "campaign/planet_table.h"
#include "game/saved_game.h"

struct SaveDialogState {
  // The one open flag of both dialogs: at most one of them is open at a time.
  uint8_t saveDialogOpen = 0;
  // The labels wrap their texts in place; one dialog is open at a time, so one set of texts
  // serves both.
  char slotLabels[kSaveSlots][kPlanetNameSize + 16] = {};
};
extern SaveDialogState saveDialogs;

// The label of a slot: the planet's name, "[Empty Slot]" without a file, "[Damaged Slot]"
// for a file that cannot be loaded. Always a name of a table or one of those texts.
const char* SlotLabel(int slot);

void ShowSaveDialog();
void ShowLoadDialog();
