/*
 * Builds the dialog that picks difficulty and mode, and turns the pick into a running game. The
 * radio buttons write through pointers into newGameChoice, which therefore has to outlive
 * OpenNewGameDialog. StartNewGame runs as the action of "Ok!": it copies the choice, resets the
 * campaign, then sets the map, flight and player state before it closes the dialog.
 */
#include "screens/new_game.h"

#include "campaign/campaign.h"
#include "core/screen_state.h"
#include "enemies/spawn.h"
#include "game/flight_state.h"
#include "game/level_map.h"
#include "game/object_list.h"
#include "game/objects.h"
#include "game/player.h"
#include "game/player_ship.h"
#include "game/star_map.h"
#include "screens/mission_dialog.h"
#include "screens/shop.h"
#include "ui/dialog.h"

NewGameDialogState newGameDialog;
NewGameChoice newGameChoice;

// The difficulty number is the index into this table, so the rows must keep the order of kEasy,
// kMedium and kHard.
const StartingValues startingValues[3] = {
    // money energy ships speed  specials   shield rocket laser
    {2000, 100, 5, 20, {1, 1, 1}, 25, 20, 15},  // "Easy"
    {1000, 100, 4, 10, {0, 0, 0}, 17, 15, 10},  // "Medium"
    {0, 100, 2, 5, {0, 0, 0}, 5, 5, 10},        // "Hard"
};

void OpenNewGameDialog() {
  if (newGameDialog.newGameDialogOpen) return;
  // Set anew on each opening, so a choice left behind by a cancelled dialog does not show up
  // again.
  newGameChoice = screen.gameInProgress ? NewGameChoice{campaign.difficulty, screen.gameMode} : NewGameChoice{};
  Dialog* dialog = CreateDialog(CreateCanvas(300, 200));
  SetDialogOpenFlag(dialog, &newGameDialog.newGameDialogOpen);
  dialog->title = "Start New Game";
  DialogItems* items = dialog->items.get();

  AddRadioButton(items, kEasy, "Easy", 10, 30, &newGameChoice.difficulty);
  AddRadioButton(items, kMedium, "Medium", 10, 44, &newGameChoice.difficulty);
  AddRadioButton(items, kHard, "Hard", 10, 58, &newGameChoice.difficulty);
  DrawGroupFrame(dialog, 5, 25, 100, 48);

  AddRadioButton(items, kArcadeMode, "Arcade Mode", 120, 30, &newGameChoice.gameMode);
  AddRadioButton(items, kSpaceFlightMode, "Space Flight Mode", 120, 44, &newGameChoice.gameMode);
  DrawGroupFrame(dialog, 115, 25, 150, 35);

  AddButton(items, "Ok!", 180, 160, 50, 20, StartNewGame);
  AddButton(items, "Cancel", 30, 160, 50, 20, CloseButtonAction);
  ShowDialog(dialog, 160, 120);
}

void StartNewGame(Dialog* dialog) {
  // The old game's shop row goes back to the old stock before the campaign is replaced,
  // and the mission dialog's list was the old game's.
  CloseShop();
  CloseMissionDialog();
  campaign.difficulty = newGameChoice.difficulty;
  screen.gameMode = newGameChoice.gameMode;
  screen.gameInProgress = 1;
  ResetCampaign();
  FindPlanets();
  // Space flight mode starts with the star map flight; in arcade mode the dispatcher turns
  // this into the planet screen.
  screen.screenState = kScreenStarFlight;
  if (screen.gameMode == kArcadeMode) campaign.currentPlanet = 0;
  else flight.flightHintShown = 0;

  levelMap.row = 255;
  levelMap.pixel = 0;
  flight.mapScrolling = 1;
  campaign.missionActive = 1;
  player.score = 0;
  // There may be no ship object at this point. The start position is held in player, so only the
  // angle needs the check.
  if (objectLists.playerShip != nullptr) objectLists.playerShip->angle = 0;
  player.playerX = kMissionStartX;
  player.playerY = kMissionStartY;
  starMap.viewX = kNewGameViewX;
  starMap.viewY = kNewGameViewY;

  ClearFlightsOfTheGameBefore();

  // A difficulty above kHard would index past the table, so it gets the "Easy" row instead.
  const StartingValues& start = startingValues[campaign.difficulty <= kHard ? campaign.difficulty : uint16_t{kEasy}];
  player.money = start.money;
  player.energy = start.energy;
  player.ships = start.ships;
  player.speedPower = start.speedPower;
  // The row fills just the first three specials; without this the later ones would carry over from
  // the game before.
  player.specials.fill(0);
  for (int i = 0; i < 3; ++i) player.specials[i] = start.specials[i];
  player.shieldPower = start.shieldPower;
  player.rocketPower = start.rocketPower;
  player.laserPower = start.laserPower;
  player.equipment.fill(kItemEmpty);

  CloseDialog(dialog);
}
