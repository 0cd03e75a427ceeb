#include "screens/load_game.h"

#include "game/saved_game.h"
#include "screens/mission_dialog.h"
#include "screens/shop.h"
#include "ui/message_box.h"

void LoadGame(int16_t slot) {
  SavedGameRecord record{};
  if (!ReadSavedGame(slot, record)) {
    ShowMessage("Error Opening Saved Game!", kLoadErrorMessage);
    return;
  }
  // The old game's shop row goes back into the old stock before the record replaces it,
  // and the mission dialog listed the old game's planets.
  CloseShop();
  CloseMissionDialog();
  ReplaceGameWith(record);
}
