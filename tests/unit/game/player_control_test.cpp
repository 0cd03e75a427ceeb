/*
 * Drives PlayerControl with simulated keys and a simulated clock and checks what one control step
 * does in a mission and in star flight. A step needs the keys set first and more than 25 ms on the
 * clock, after which the results are read from shared state: player, shipControl, starMap, screen
 * and flight. The screen state selects the kind of flight, so the star flight tests set it before
 * stepping. Shots are found by looking through the player list for whatever is not the ship.
 */
#include "game/player_control.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "campaign/campaign.h"
#include "core/input.h"
#include "core/screen_state.h"
#include "formats/data_files.h"
#include "game/flight_state.h"
#include "game/object_list.h"
#include "game/object_list_passes.h"
#include "game/objects.h"
#include "game/player.h"
#include "game/player_ship.h"
#include "game/star_map.h"
#include "game_test_support.h"
#include "gfx/asset_table.h"

namespace {

class PlayerControlTest : public GameCoreTest {
 protected:
  // One control step with these keys held, after the control interval.
  // True when the step abandoned the mission.
  static bool Step(std::initializer_list<uint16_t> keys) {
    // Keys are down before the step and up again after it, so one call does not leak its keys into
    // the next.
    for (uint16_t key : keys) input.KeyState[key] = 1;
    // 26 ms is the smallest whole number above the 25 ms interval, so exactly one step is due.
    Advance(26);
    const bool abandoned = PlayerControl();
    for (uint16_t key : keys) input.KeyState[key] = 0;
    return abandoned;
  }
  static std::vector<GameObject*> Shots() {
    std::vector<GameObject*> shots;
    // The ship shares this list with its shots, so it has to be left out by pointer.
    for (GameObject* obj : ListObjects(objectLists.playerList))
      if (obj != objectLists.playerShip) shots.push_back(obj);
    return shots;
  }
};

TEST_F(PlayerControlTest, ActsOnlyMoreThan25msAfterTheLastStep) {
  input.KeyState[kKeyRight] = 1;
  // Starting the interval at the present time makes the 25 ms below exactly the limit, which is
  // still too early.
  shipControl.lastControlTime = Now();
  Advance(25);
  PlayerControl();
  EXPECT_EQ(player.playerX, kMissionStartX);
  Advance(1);
  PlayerControl();
  EXPECT_EQ(player.playerX, kMissionStartX + 4);
  EXPECT_EQ(shipControl.lastControlTime, Now());
  // The step before stored the present time and the clock has not moved since, so this call does
  // nothing.
  PlayerControl();
  EXPECT_EQ(player.playerX, kMissionStartX + 4);
}

// The distances in the table fit 4 + speedPower / 7 in whole numbers: power 6 gives 4, 7 gives 5,
// 20 gives 6. Opposite keys cancel, a diagonal moves the full distance on both axes, and the
// result is held to 0..448 by 0..384.
TEST_F(PlayerControlTest, MissionMovesByTheEngineAndStaysOnTheField) {
  struct Case {
    int16_t x, y;
    uint32_t speedPower;
    std::vector<uint16_t> keys;
    int16_t xAfter, yAfter;
  };
  // The two huge powers check the arithmetic before the limit is applied. 4000000000 / 7 is over
  // 571 million, far beyond an int16_t, and must end at the edge instead of wrapping round.
  const Case cases[] = {
      {2, 100, 14, {kKeyLeft}, 0, 100},  // a step of 6 from x 2 ends at the edge
      {100, 100, 6, {kKeyLeft}, 96, 100},
      {100, 100, 7, {kKeyRight}, 105, 100},
      {100, 100, 20, {kKeyUp, kKeyRight}, 106, 94},  // diagonal
      {100, 100, 0, {kKeyLeft, kKeyRight}, 100, 100},
      {100, 100, 0, {kKeyUp, kKeyDown}, 100, 100},
      {446, 382, 0, {kKeyRight, kKeyDown}, 448, 384},
      {0, 2, 0, {kKeyLeft, kKeyUp}, 0, 0},
      {224, 384, 70000, {kKeyUp}, 224, 0},  // an engine too strong for the field
      {224, 0, 4000000000u, {kKeyDown}, 224, 384},
      {-50, 500, 0, {}, 0, 384},  // put back on the field
  };
  for (const Case& c : cases) {
    player.playerX = c.x;
    player.playerY = c.y;
    player.speedPower = c.speedPower;
    for (uint16_t key : c.keys) input.KeyState[key] = 1;
    Advance(26);
    PlayerControl();
    // All keys are released here, or the keys of one case would still be held in the next.
    input.KeyState.fill(0);
    EXPECT_EQ(player.playerX, c.xAfter) << "from " << c.x << "," << c.y << " power " << c.speedPower;
    EXPECT_EQ(player.playerY, c.yAfter) << "from " << c.x << "," << c.y << " power " << c.speedPower;
  }
}

// Velocity is speed times sine of the heading for x and cosine for y, cut to a whole number and
// then brought to an even one towards zero. Speed -7 at heading 0 gives -6, and speed 3 at heading
// pi gives -3, then -2.
TEST_F(PlayerControlTest, StarFlightVelocityIsTruncatedAndMadeEven) {
  screen.screenState = kScreenStarFlight;
  struct Case {
    double heading;
    int16_t speed;
    int32_t vx, vy;
  };
  // Chosen so that 8 times the sine is 7.9999: rounding would give 8, while truncating gives 7 and
  // then 6.
  const double almost = std::asin(7.9999 / 8);
  const Case cases[] = {
      {0, 7, 0, 6},
      {0, -7, 0, -6},
      {0, 8, 0, 8},
      {0, 1, 0, 0},
      {std::numbers::pi / 2, 7, 6, 0},
      {-std::numbers::pi / 2, 5, -4, 0},
      {almost, 8, 6, 0},  // 7.9999 truncates to 7, made even 6
      {std::numbers::pi, 3, 0, -2},
  };
  for (const Case& c : cases) {
    objectLists.playerShip->angle = static_cast<float>(c.heading);
    shipControl.starSpeed = c.speed;
    // No key is held: the velocity is worked out again in a step even when nothing is pressed.
    Step({});
    EXPECT_EQ(starMap.velocityX, c.vx) << c.heading << " at " << c.speed;
    EXPECT_EQ(starMap.velocityY, c.vy) << c.heading << " at " << c.speed;
  }
}

TEST_F(PlayerControlTest, StarFlightSteersAcceleratesAndHoldsTheShipInTheMiddle) {
  screen.screenState = kScreenStarFlight;
  // A position away from the middle, so that the checks below show the step putting the ship back.
  player.playerX = 10;
  Step({kKeyUp});
  EXPECT_EQ(shipControl.starSpeed, 1);
  EXPECT_EQ(player.playerX, kStarShipX);
  EXPECT_EQ(player.playerY, kStarShipY);
  // One step turns the ship by pi / 32, so a quarter turn takes 16 steps. Left is positive.
  const float turn = static_cast<float>(std::numbers::pi / 32);
  Step({kKeyLeft});
  EXPECT_FLOAT_EQ(objectLists.playerShip->angle, turn);
  // Two steps right are needed to go from +turn through 0 to -turn.
  Step({kKeyRight});
  Step({kKeyRight});
  EXPECT_FLOAT_EQ(objectLists.playerShip->angle, -turn);
  Step({kKeyLeft, kKeyRight});
  EXPECT_FLOAT_EQ(objectLists.playerShip->angle, -turn);
  Step({kKeyUp, kKeyDown});
  EXPECT_EQ(shipControl.starSpeed, 1);

  // Set directly to the limit. Speed stays within -8..8, so a further step in the same direction
  // changes nothing.
  shipControl.starSpeed = 8;
  Step({kKeyUp});
  EXPECT_EQ(shipControl.starSpeed, 8);
  shipControl.starSpeed = -8;
  Step({kKeyDown});
  EXPECT_EQ(shipControl.starSpeed, -8);
}

TEST_F(PlayerControlTest, StarFlightShotsEvery125msFromTheShipsNose) {
  screen.screenState = kScreenStarFlight;
  Step({kKeyD});
  auto shots = Shots();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0]->x, 252);
  EXPECT_EQ(shots[0]->y, 192);
  EXPECT_EQ(shots[0]->sprite, &assets.playerShotImage);
  UpdateObjects(objectLists.objectGroup);
  // A single update carries the shot 16 up the screen.
  EXPECT_EQ(shots[0]->y, 192 - 16);
  EXPECT_EQ(shipControl.lastStarShotTime, Now());

  // Control steps 26 ms apart: the next shot comes in the step more than 125 ms later.
  for (int i = 0; i < 4; ++i) Step({kKeyShift});
  // Four steps make 104 ms since the first shot, which is not enough. The fifth makes 130 ms and
  // fires.
  EXPECT_EQ(Shots().size(), 1u);
  Step({kKeyShift});
  EXPECT_EQ(Shots().size(), 2u);

  // Turned a quarter to the left the shot leaves the middle of the ship going left.
  ClearPlayerShots();
  objectLists.playerShip->angle = static_cast<float>(std::numbers::pi / 2);
  // Well past the 125 ms between shots, so the next step is free to fire.
  Advance(200);
  Step({kKeyD});
  // The vector still holds pointers from before the clear, so it is filled again before anything
  // is read through it.
  shots = Shots();
  ASSERT_EQ(shots.size(), 1u);
  // The sine of the quarter turn in single precision is just under 1: -7.99... gives -7.
  EXPECT_EQ(shots[0]->vx, -7);
  EXPECT_EQ(shots[0]->vy, 0);
  EXPECT_EQ(shots[0]->x, 224 - 21 + 28);
  EXPECT_EQ(shots[0]->y, 192 + 28);
}

TEST_F(PlayerControlTest, EscapeLeavesEitherFlight) {
  screen.screenState = kScreenStarFlight;
  EXPECT_FALSE(Step({kKeyEscape}));  // only a mission is abandoned
  EXPECT_EQ(screen.screenState, kScreenTitle);
  EXPECT_EQ(screen.continueState, kScreenStarFlight);
  EXPECT_EQ(flight.flightStarted, 1);  // the title menu can resume the same flight

  screen.screenState = kScreenMission;
  // Zeroed so that the last check shows that leaving a mission, unlike leaving star flight, does
  // not record a state to continue.
  screen.continueState = 0;
  // A step without Escape returns false first, so the true that follows comes from the key.
  EXPECT_FALSE(Step({}));
  EXPECT_TRUE(Step({kKeyEscape}));  // the mission screen ends its music and wave script
  EXPECT_EQ(screen.screenState, kScreenPlanet);
  EXPECT_EQ(flight.flightStarted, 0);
  EXPECT_EQ(screen.continueState, 0);
}

TEST_F(PlayerControlTest, DockingNeedsAPlanetBesideTheShip) {
  ScopedDataFolder folder;
  std::vector<uint8_t> map(kStarMapBytes, TileByteOfNumber(0));
  // Planet index 5 lower right of the ship in the new game's view.
  const int shipX = kNewGameViewX + kShipCellOffset, shipY = kNewGameViewY + kShipCellOffset;
  // The planet's index is its tile number less kFirstPlanetTile, so this tile must dock at planet
  // 5. The map has to be complete before LoadStarMap reads the file.
  map[StarMapIndex(shipX + 1, shipY + 1)] = TileByteOfNumber(kFirstPlanetTile + 5);
  folder.Write(kStarMapFile, map);
  LoadStarMap();
  screen.screenState = kScreenStarFlight;

  // Moves the view, and the ship with it, away from the planet. The docking key must then change
  // neither the screen nor the flight.
  starMap.viewX = 200;
  Step({kKeyL});
  EXPECT_EQ(screen.screenState, kScreenStarFlight);
  EXPECT_EQ(flight.flightStarted, 1);

  starMap.viewX = kNewGameViewX;
  starMap.viewY = kNewGameViewY;
  Step({kKeyL});
  EXPECT_EQ(screen.screenState, kScreenPlanet);
  EXPECT_EQ(campaign.currentPlanet, 5);
  // Docking ends the flight, whereas Escape from star flight keeps it for resuming.
  EXPECT_EQ(flight.flightStarted, 0);
}

}  // namespace
