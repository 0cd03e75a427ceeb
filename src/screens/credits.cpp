/*
 * Builds the title menu's credits window around one picture; the flag tied to the dialog blocks a
 * second window.
 */
#include "screens/credits.h"

#include "gfx/asset_table.h"
#include "ui/dialog.h"

uint8_t creditsOpen = 0;

void OpenCredits() {
  if (creditsOpen) return;
  Dialog* dialog = CreateDialog(CreateCanvas(402, 445));
  SetDialogOpenFlag(dialog, &creditsOpen);
  dialog->title = "Credits";
  AddPicture(dialog->items.get(), &creditsPicture, 1, 5, 5);
  ShowDialog(dialog, 100, 0);
}
