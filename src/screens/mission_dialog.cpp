#include "screens/mission_dialog.h"

#include "campaign/campaign.h"
#include "core/screen_state.h"
#include "gfx/asset_table.h"
#include "screens/new_game.h"
#include "ui/dialog.h"
#include "ui/message_box.h"

MissionDialogState missionDialog;

void ShowMissionDialog() {
  if (missionDialog.missionDialogOpen) return;
  missionDialog.dialog = CreateDialog(CreateCanvas(400, 300));
  SetDialogOpenFlag(missionDialog.dialog, &missionDialog.missionDialogOpen);
  missionDialog.dialog->title = "Select Mission";
  DialogItems* items = missionDialog.dialog->items.get();

  // Every planet keeps its row, so the rescued ones leave gaps; the first open one is chosen.
  missionDialog.selectedMission = kNoMission;
  int offered = 0;
  for (int i = 0; i <= lastMissionIndex; ++i) {
    const Planet& planet = planetTable[static_cast<size_t>(i)];
    if (planet.done != 0) continue;
    const uint16_t number = static_cast<uint16_t>(i + 1);
    AddRadioButton(items, number, planet.name, 10, static_cast<int16_t>(30 + 14 * i), &missionDialog.selectedMission);
    if (missionDialog.selectedMission == kNoMission) missionDialog.selectedMission = number;
    ++offered;
  }

  if (offered > 0) {
    PictureItem* picture = AddPicture(items, &assets.levelPictures, missionDialog.selectedMission, 180, 20);
    SetPictureFrameSource(&missionDialog.selectedMission, picture);
    AddButton(items, "Accept Mission", 130, 260, 140, 20, AcceptMission);
  } else {
    AddLabel(items, missionDialog.closingMessage.data(), 5, 5);
    AddButton(items, "Ok!", 300, 260, 60, 20, CloseButtonAction);
  }
  ShowDialog(missionDialog.dialog, 120, 90);
}

void AcceptMission(Dialog* dialog) {
  if (missionDialog.selectedMission >= 1 && missionDialog.selectedMission <= kCampaignPlanets) {
    const uint16_t m = static_cast<uint16_t>(missionDialog.selectedMission - 1);
    if (planetTable[m].done != 0) {
      // A rescued planet's mission could never be flown, and while it was held no other
      // could be chosen. The list was out of date: it goes, and opens afresh next time.
      ShowMessage("You already rescued this planet!", 3);
      CloseDialog(dialog);
      return;
    }
    campaign.missionPlanet = &planetTable[m];
    campaign.missionIndex = m;
    campaign.missionActive = 1;
    // In arcade mode there is no flight to the planet: the ship is there at once.
    if (screen.gameMode == kArcadeMode) campaign.currentPlanet = m;
  }
  CloseDialog(dialog);
}

void CloseMissionDialog() {
  if (missionDialog.missionDialogOpen) CloseDialog(missionDialog.dialog);
}
