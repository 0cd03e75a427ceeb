#include "screens/planet_screen.h"

#include "campaign/campaign.h"
#include "core/input.h"
#include "core/screen_state.h"
#include "enemies/wave_script.h"
#include "game/mission_frame.h"
#include "gfx/asset_table.h"
#include "gfx/blit.h"
#include "gfx/frame.h"
#include "screens/mission_dialog.h"
#include "screens/new_game.h"
#include "screens/save_dialogs.h"
#include "ui/dialog.h"
#include "ui/message_box.h"
#include "ui/text.h"
#include "ui/window_system.h"

uint8_t planetPictureStale = 1;

namespace {

Planet& PlanetHere() { return planetTable[currentPlanet < kCampaignPlanets ? currentPlanet : 0]; }

void MissionRegion() {
  if (PlanetHere().done == 0)
    ShowMessage(
        "You get a message from the central command: You already have a mission! Please solve the current "
        "mission first. And then we decide if we give you another mission!",
        2);
  else if (missionActive == 0) ShowMissionDialog();
}

void LaunchRegion() {
  if (PlanetHere().done != 0) {
    ShowMessage("You already rescued this planet!", 3);
  } else if (missionPlanet == nullptr || missionPlanet->number != currentPlanet + 1) {
    ShowMessage(
        "You don't have the order to rescue this planet.. Please follow your orders! The central command "
        "doesn't want that you save other planets!",
        3);
  } else {
    CloseMissionDialog();
    flightStarted = 0;  // the mission frame starts afresh
    screenState = kScreenMission;
    waveScriptDone = 0;
    DrawImage(&sideBarImage, &screenTarget, 512, 0);
  }
}

void ShopRegion() { screenState = kScreenShop; }

void TitleRegion() {
  continueState = screenState;
  screenState = kScreenTitle;
}

void QuitRegion() { quitRequested = 1; }

void SpaceRegion() {
  if (gameMode == kArcadeMode) {
    ShowMessage("You can't go to space in <arcade-mode>", 14);
  } else if (missionActive == 0) {
    ShowMessage("You don't have a mission! You can't leave the planet without a mission. Who pays the fuel ?", 5);
  } else {
    screenState = kScreenStarFlight;
    DrawImage(&sideBar2Image, &screenTarget, 512, 0);
    waveScriptDone = 0;
  }
}

void DrawPlanetTexts() {
  Planet& here = PlanetHere();
  levelPictures.frame = static_cast<uint16_t>(currentPlanet + 1);
  DrawImage(&levelPictures, &screenTarget, 30, 35);
  DrawText16(here.name, 63, 8);
  if (here.done == 0) {
    DrawTextWrapped(here.missionTitle, 270, 40);
    DrawTextWrapped(here.missionText, 270, 80);
    return;
  }
  static char noMoreMissions[] = "No more missions on this planet";
  static char nextMission[] = "Your next mission is on planet";
  DrawTextWrapped(noMoreMissions, 270, 60);
  if (missionActive && missionPlanet != nullptr) {
    DrawTextWrapped(nextMission, 270, 120);
    DrawTextWrapped(missionPlanet->name, 270, 136);
    DrawTextWrapped(missionPlanet->missionTitle, 270, 156);
  }
}

}  // namespace

const PlanetScreenRegion planetScreenRegions[kPlanetScreenRegionCount] = {
    {132, 288, 306, 474, MissionRegion}, {313, 288, 468, 474, LaunchRegion},  {476, 288, 624, 474, ShopRegion},
    {551, 7, 625, 26, TitleRegion},      {23, 302, 107, 347, ShowLoadDialog}, {23, 357, 107, 402, ShowSaveDialog},
    {23, 412, 107, 457, QuitRegion},     {25, 167, 242, 266, SpaceRegion},
};

int PlanetScreenRegionAt(int16_t x, int16_t y) {
  for (int i = 0; i < kPlanetScreenRegionCount; ++i) {
    const PlanetScreenRegion& r = planetScreenRegions[i];
    if (x >= r.left && x <= r.right && y >= r.top && y <= r.bottom) return i;
  }
  return -1;
}

void PlanetScreenFrame() {
  if (planetPictureStale) {
    planetPictureStale = 0;
    LoadScreenBackground(planetScreenPicture, kPlanetScreenPictureFile);
  }
  DrawImage(&planetScreenPicture, &screenTarget, 0, 0);
  DrawPlanetTexts();

  // A held button repeats the region's action on every frame; the dialogs ignore it while
  // they are open, the message box while it shows the same message.
  if (ScreenClicked()) {
    int16_t x = 0, y = 0;
    GetMousePosition(&x, &y);
    int region = PlanetScreenRegionAt(x, y);
    if (region >= 0) planetScreenRegions[region].action();
    // This press belongs to the screen: a window it has just opened under the pointer must
    // not take it as a press of its own.
    if (openDialogs != nullptr) mouseHeld = 1;
  }

  PresentFrame();

  if (screenState != kScreenPlanet) {
    planetPictureStale = 1;
    FreeImageAsset(planetScreenPicture);
  }
}
