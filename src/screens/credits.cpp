/*
 * Opens a window holding just the credits picture; the dialog gets the address of creditsOpen,
 * which guards against a second one.
 */
#include "screens/credits.h"

#include "gfx/asset_table.h"
#include "ui/dialog.h"

CreditsState credits;

void OpenCredits() {
  if (credits.creditsOpen) return;
  Dialog* dialog = CreateDialog(CreateCanvas(402, 445));
  SetDialogOpenFlag(dialog, &credits.creditsOpen);
  dialog->title = "Credits";
  AddPicture(dialog->items.get(), &assets.creditsPicture, 1, 5, 5);
  ShowDialog(dialog, 100, 0);
}
