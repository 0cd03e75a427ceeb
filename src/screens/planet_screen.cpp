#include "screens/planet_screen.h"

#include <string>

#include "campaign/campaign.h"
#include "core/input.h"
#include "core/screen_state.h"
#include "enemies/wave_script.h"
#include "game/flight_state.h"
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

PlanetScreenState planetScreen;

namespace {

Planet& PlanetHere() { return planetTable[campaign.currentPlanet < kCampaignPlanets ? campaign.currentPlanet : 0]; }

void MissionRegion() {
  if (PlanetHere().done == 0)
    ShowMessage(
        "You get a message from the central command: You already have a mission! Please solve the current "
        "mission first. And then we decide if we give you another mission!",
        2);
  else if (campaign.missionActive == 0) ShowMissionDialog();
}

void LaunchRegion() {
  if (PlanetHere().done != 0) {
    ShowMessage("You already rescued this planet!", 3);
  } else if (campaign.missionPlanet == nullptr || campaign.missionPlanet->number != campaign.currentPlanet + 1) {
    ShowMessage(
        "You don't have the order to rescue this planet.. Please follow your orders! The central command "
        "doesn't want that you save other planets!",
        3);
  } else if (const auto level = static_cast<int16_t>(campaign.currentPlanet + 1); !WaveScriptFileWhole(level)) {
    // A script that is missing or cut off inside an instruction is not the mission meant: it
    // would end at once or early and pay for a fight that never happened. One that simply
    // ends, however short, is flown as it is.
    const std::string text = "This mission cannot start: its wave script " + WaveScriptFileName(level) +
                             " is missing or damaged. Run the play command again to get it back.";
    ShowMessage(text.c_str(), kMissionScriptDamagedMessage);
  } else {
    CloseMissionDialog();
    flight.flightStarted = 0;  // the mission frame starts afresh
    screen.screenState = kScreenMission;
    waves.waveScriptDone = 0;
    DrawImage(&assets.sideBarImage, &screenTarget, 512, 0);
  }
}

void ShopRegion() { screen.screenState = kScreenShop; }

void TitleRegion() {
  screen.continueState = screen.screenState;
  screen.screenState = kScreenTitle;
}

void QuitRegion() { screen.quitRequested = 1; }

void SpaceRegion() {
  if (screen.gameMode == kArcadeMode) {
    ShowMessage("You can't go to space in <arcade-mode>", 14);
  } else if (campaign.missionActive == 0) {
    ShowMessage("You don't have a mission! You can't leave the planet without a mission. Who pays the fuel ?", 5);
  } else {
    screen.screenState = kScreenStarFlight;
    DrawImage(&assets.sideBar2Image, &screenTarget, 512, 0);
    waves.waveScriptDone = 0;
  }
}

void DrawPlanetTexts() {
  Planet& here = PlanetHere();
  assets.levelPictures.frame = static_cast<uint16_t>(campaign.currentPlanet + 1);
  DrawImage(&assets.levelPictures, &screenTarget, kPlanetViewX, kPlanetViewY);
  DrawText16(here.name, kPlanetNameX, kPlanetNameY);
  if (here.done == 0) {
    DrawTextWrapped(here.missionTitle, kBriefingX, kMissionTitleY);
    DrawTextWrapped(here.missionText, kBriefingX, kMissionTextY);
    return;
  }
  DrawTextWrapped(planetScreen.noMoreMissions, kBriefingX, kNoMoreMissionsY);
  if (campaign.missionActive && campaign.missionPlanet != nullptr) {
    DrawTextWrapped(planetScreen.nextMission, kBriefingX, kNextMissionY);
    DrawTextWrapped(campaign.missionPlanet->name, kBriefingX, kNextPlanetY);
    DrawTextWrapped(campaign.missionPlanet->missionTitle, kBriefingX, kNextMissionTitleY);
  }
}

}  // namespace

void (*const planetScreenActions[kPlanetScreenRegionCount])() = {
    MissionRegion, LaunchRegion, ShopRegion, TitleRegion, ShowLoadDialog, ShowSaveDialog, QuitRegion, SpaceRegion,
};

int PlanetScreenRegionAt(int16_t x, int16_t y) {
  for (int i = 0; i < kPlanetScreenRegionCount; ++i)
    if (kPlanetScreenRegionBoxes[i].Contains(x, y)) return i;
  return -1;
}

void PlanetScreenFrame() {
  if (planetScreen.planetPictureStale) {
    planetScreen.planetPictureStale = 0;
    LoadScreenBackground(assets.planetScreenPicture, kPlanetScreenPictureFile);
  }
  DrawImage(&assets.planetScreenPicture, &screenTarget, 0, 0);
  DrawPlanetTexts();

  // A held button repeats the region's action on every frame; the dialogs ignore it while
  // they are open, the message box while it shows the same message.
  if (ScreenClicked()) {
    int16_t x = 0, y = 0;
    GetMousePosition(&x, &y);
    int region = PlanetScreenRegionAt(x, y);
    if (region >= 0) planetScreenActions[region]();
    // This press belongs to the screen: a window it has just opened under the pointer must
    // not take it as a press of its own.
    if (openDialogs != nullptr) press.mouseHeld = 1;
  }

  PresentFrame();

  if (screen.screenState != kScreenPlanet) {
    planetScreen.planetPictureStale = 1;
    FreeImageAsset(assets.planetScreenPicture);
    // The mission, save and load dialogs act on this screen's game: they go with it.
    CloseMissionDialog();
    CloseDialogWithFlag(&saveDialogs.saveDialogOpen);
  }
}
