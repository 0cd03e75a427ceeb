// The new-game dialog and the start of a new game: the dialog's items, and every value a
// new game sets by difficulty and mode, from whatever an earlier game left.
#include "screens/new_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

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
#include "title_fixture.h"

namespace {

using titletest::ClickItem;
using titletest::OpenTitles;
using uitest::CanvasPixel;
using Titles = std::vector<std::string>;

class NewGameTest : public titletest::TitleTest {
 protected:
  void SetUp() override {
    TitleTest::SetUp();
    // A star map of open space with two planet cells: planet 3 at (7, 9), planet 1 at (2, 300).
    starMap.cells = std::make_unique<uint8_t[]>(kStarMapBytes);
    std::fill_n(starMap.cells.get(), kStarMapBytes, TileByteOfNumber(0));
    starMap.cells[StarMapIndex(7, 9)] = TileByteOfNumber(PlanetTile(3));
    starMap.cells[StarMapIndex(2, 300)] = TileByteOfNumber(PlanetTile(1));
    starMap.size = kStarMapBytes;
    starMap.planetCount = 0;
  }
  void TearDown() override {
    starMap.cells = nullptr;
    starMap.size = 0;
    ClearObjectList(objectLists.enemyList);
    ClearObjectList(objectLists.effectList);
    TitleTest::TearDown();
  }

  // Everything a game in progress may have changed.
  static void LeaveAnOldGameBehind() {
    player.score = 123456;
    player.money = 99;
    player.energy = 3;
    player.ships = 1;
    player.specials = {7, 7, 7, 7, 7, 7};
    player.equipment = {4, 5, 6, 7, 8, 9, 10, 15};
    player.speedPower = player.shieldPower = player.rocketPower = player.laserPower = 77;
    player.playerX = 3;
    player.playerY = 4;
    objectLists.playerShip->angle = 1.5f;
    levelMap.row = 12;
    levelMap.pixel = 36;
    flight.mapScrolling = 0;
    campaign.missionActive = 0;
    starMap.viewX = 5;
    starMap.viewY = 6;
    starMap.pixelX = 40;
    starMap.velocityY = -6;
    shipControl.starSpeed = 8;
    flight.flightStarted = 1;
    flight.flightHintShown = 1;
    campaign.currentPlanet = 9;
    for (Planet& planet : planetTable) planet.done = 1;
    campaign.planetStock[3][2] = 0;
    campaign.missionPlanet = &planetTable[6];
    campaign.missionIndex = 6;
    AppendObject(NewObject(), objectLists.enemyList);
    AppendObject(NewObject(), objectLists.effectList);
  }

  static Dialog* OpenDialog() {
    OpenNewGameDialog();
    return titletest::FindDialog("Start New Game");
  }
};

// The dialog chooses on values of its own: the running game's difficulty and mode, or
// "Easy" and "Arcade Mode" when none is in progress; opening it changes nothing of the game.
TEST_F(NewGameTest, TheDialogOpensOnceWithTheRunningGamesChoiceOrEasyAndArcade) {
  struct Case {
    uint8_t inProgress;
    uint16_t choice, mode;
  } cases[] = {{0, kEasy, kArcadeMode}, {1, kHard, kSpaceFlightMode}};
  for (const Case& c : cases) {
    SCOPED_TRACE(+c.inProgress);
    screen.gameInProgress = c.inProgress;
    campaign.difficulty = kHard;
    screen.gameMode = kSpaceFlightMode;
    Dialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(newGameChoice.difficulty, c.choice);
    EXPECT_EQ(newGameChoice.gameMode, c.mode);
    EXPECT_EQ(campaign.difficulty, kHard);
    EXPECT_EQ(screen.gameMode, kSpaceFlightMode);
    EXPECT_EQ(newGameDialog.newGameDialogOpen, 1);
    EXPECT_EQ(dialog->x, 160);
    EXPECT_EQ(dialog->y, 120);
    EXPECT_EQ(dialog->canvas->width, 300);
    EXPECT_EQ(dialog->canvas->height, 200);

    newGameChoice.difficulty = kMedium;
    OpenNewGameDialog();
    EXPECT_EQ(newGameChoice.difficulty, kMedium);
    EXPECT_EQ(OpenTitles(), Titles{"Start New Game"});

    CloseDialog(dialog);
    EXPECT_EQ(newGameDialog.newGameDialogOpen, 0);
  }
}

TEST_F(NewGameTest, EachItemSitsAtItsPlace) {
  campaign.difficulty = kMedium;
  screen.gameMode = kSpaceFlightMode;
  Dialog* dialog = OpenDialog();
  struct Case {
    int x, y;
    uint16_t* variable;
    uint16_t value;
  } cases[] = {
      {10, 58, &newGameChoice.difficulty, kHard},      {10, 44, &newGameChoice.difficulty, kMedium},
      {10, 30, &newGameChoice.difficulty, kEasy},      {120, 44, &newGameChoice.gameMode, kSpaceFlightMode},
      {120, 30, &newGameChoice.gameMode, kArcadeMode},
  };
  for (const Case& c : cases) {
    ClickItem(dialog, c.x, c.y);
    EXPECT_EQ(*c.variable, c.value) << c.x << ", " << c.y;
  }
  // The two group frames are drawn into the canvas.
  for (auto [x, y] : {std::pair{5, 25}, {105, 73}, {115, 25}, {265, 60}})
    EXPECT_NE(CanvasPixel(dialog->canvas, x, y), kWindowBackground) << x << ", " << y;
  EXPECT_EQ(CanvasPixel(dialog->canvas, 60, 100), kWindowBackground);

  // "Cancel" closes the dialog and starts nothing: the game keeps its difficulty and mode.
  ClickItem(dialog, 30, 160);
  EXPECT_EQ(openDialogs, nullptr);
  EXPECT_EQ(campaign.difficulty, kMedium);
  EXPECT_EQ(screen.gameMode, kSpaceFlightMode);
  EXPECT_EQ(screen.gameInProgress, 0);
  EXPECT_EQ(screen.screenState, kScreenTitle);
}

TEST_F(NewGameTest, OkStartsAGameWithTheValuesOfItsDifficulty) {
  struct Case {
    uint16_t difficulty;
    uint32_t money;
    uint32_t ships;
    uint32_t speed, shield, rocket, laser;
    std::array<uint32_t, 6> specials;
  } cases[] = {
      {kEasy, 2000, 5, 20, 25, 20, 15, {1, 1, 1, 0, 0, 0}},
      {kMedium, 1000, 4, 10, 17, 15, 10, {0, 0, 0, 0, 0, 0}},
      {kHard, 0, 2, 5, 5, 5, 10, {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    LeaveAnOldGameBehind();
    screen.gameInProgress = 0;
    Dialog* dialog = OpenDialog();
    newGameChoice.difficulty = c.difficulty;
    ClickItem(dialog, 180, 160);  // "Ok!"
    SCOPED_TRACE(c.difficulty);
    EXPECT_EQ(campaign.difficulty, c.difficulty);
    EXPECT_EQ(openDialogs, nullptr);
    EXPECT_EQ(newGameDialog.newGameDialogOpen, 0);
    EXPECT_EQ(screen.gameInProgress, 1);
    EXPECT_EQ(screen.screenState, kScreenStarFlight);
    EXPECT_EQ(player.money, c.money);
    EXPECT_EQ(player.energy, 100);
    EXPECT_EQ(player.ships, c.ships);
    EXPECT_EQ(player.speedPower, c.speed);
    EXPECT_EQ(player.shieldPower, c.shield);
    EXPECT_EQ(player.rocketPower, c.rocket);
    EXPECT_EQ(player.laserPower, c.laser);
    EXPECT_EQ(player.specials, c.specials);
    EXPECT_EQ(player.equipment, (std::array<uint16_t, 8>{}));
  }
}

TEST_F(NewGameTest, ANewGameResetsTheCampaignTheMapsAndTheShip) {
  LeaveAnOldGameBehind();
  StartNewGame(OpenDialog());

  EXPECT_EQ(player.score, 0u);
  EXPECT_EQ(player.playerX, 224);
  EXPECT_EQ(player.playerY, 384);
  EXPECT_EQ(objectLists.playerShip->angle, 0.0f);
  EXPECT_EQ(levelMap.row, 255);
  EXPECT_EQ(levelMap.pixel, 0);
  EXPECT_EQ(flight.mapScrolling, 1);
  EXPECT_EQ(campaign.missionActive, 1);
  EXPECT_EQ(starMap.viewX, kNewGameViewX);
  EXPECT_EQ(starMap.viewY, kNewGameViewY);

  // The campaign from its start: nothing rescued, the mission on the first planet, the
  // shops stocked as at the beginning.
  for (const Planet& planet : planetTable) EXPECT_EQ(planet.done, 0);
  EXPECT_EQ(campaign.missionPlanet, &planetTable[0]);
  EXPECT_EQ(campaign.missionIndex, 0);
  EXPECT_EQ(campaign.planetStock, planetStockTemplate);
  EXPECT_STREQ(planetTable[0].name, "Regulus");

  // The planets of the star map, column by column.
  ASSERT_EQ(starMap.planetCount, 2);
  EXPECT_EQ(starMap.planets[0].planet, 1);
  EXPECT_EQ(starMap.planets[0].x, 2);
  EXPECT_EQ(starMap.planets[1].planet, 3);
  EXPECT_EQ(starMap.planets[1].y, 9);

  // Nothing of the old game flies on: no enemies or texts, the ship at rest, and the flight
  // starts afresh.
  EXPECT_EQ(CountObjects(objectLists.enemyList), 0u);
  EXPECT_EQ(CountObjects(objectLists.effectList), 0u);
  EXPECT_EQ(shipControl.starSpeed, 0);
  EXPECT_EQ(starMap.pixelX, 0);
  EXPECT_EQ(starMap.velocityY, 0);
  EXPECT_EQ(flight.flightStarted, 0);
}

TEST_F(NewGameTest, TheModeDecidesBetweenTheFirstPlanetAndTheFlightHint) {
  LeaveAnOldGameBehind();
  Dialog* dialog = OpenDialog();
  newGameChoice.gameMode = kArcadeMode;
  StartNewGame(dialog);
  EXPECT_EQ(campaign.currentPlanet, 0);
  EXPECT_EQ(flight.flightHintShown, 1);
  EXPECT_EQ(screen.gameMode, kArcadeMode);

  LeaveAnOldGameBehind();
  dialog = OpenDialog();
  newGameChoice.gameMode = kSpaceFlightMode;
  StartNewGame(dialog);
  EXPECT_EQ(campaign.currentPlanet, 9);  // the ship is wherever docking puts it
  EXPECT_EQ(flight.flightHintShown, 0);
  EXPECT_EQ(screen.gameMode, kSpaceFlightMode);
}

}  // namespace
