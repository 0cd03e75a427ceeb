#include "screens/star_flight.h"

#include "core/game_clock.h"
#include "core/screen_state.h"
#include "enemies/spawn.h"
#include "game/cockpit.h"
#include "game/flight_state.h"
#include "game/object_list.h"
#include "game/object_list_passes.h"
#include "game/player.h"
#include "game/player_control.h"
#include "game/star_map.h"
#include "gfx/frame.h"
#include "ui/message_box.h"
#include "ui/text.h"

namespace {

constexpr char gameOverText[] = "Game Over! Your last ship just exploded!";
constexpr uint16_t kGameOverMessage = 4124;

void ClearFlightObjects() {
  ClearObjectList(objectLists.enemyList);
  ClearObjectList(objectLists.effectList);
  ClearPlayerShots();
}

void StarFlightStep() {
  StarFlightEncounter();
  {
    PlayFieldClip clip;
    DrawStarView();
    if (flight.mapScrolling) ScrollStarView();
    // Position read-out: the score, and the star map cell under the ship.
    DrawNumber16(static_cast<uint16_t>(player.score), 400, 408);
    DrawNumber16(static_cast<uint16_t>(starMap.viewX + kShipCellOffset), 0, 408);
    DrawNumber16(static_cast<uint16_t>(starMap.viewY + kShipCellOffset), 0, 428);
    RunObjects();
  }
  DrawCockpit();
}

}  // namespace

void StarFlightFrame() {
  if (flight.flightStarted == 0) {
    flight.flightStarted = 1;
    const uint32_t now = GameMilliseconds();
    flight.lastStepTime = now;
    shipControl.lastStarShotTime = now;
    shipControl.lastControlTime = now;
    // No big enemy flies here; a mission left while one lived must not hold the ship still.
    flight.mapScrolling = 1;
    // Nor do the enemies, shots and texts of a mission left with Escape come along.
    ClearFlightObjects();
  }
  PlayerControl();
  // Docked: the flight's objects go at once.
  if (flight.flightStarted == 0) ClearFlightObjects();
  if (GameStepDue()) StarFlightStep();
  if (player.ships == 0) {
    // The star map flight ends at once, without a banner. Nothing of it is resumed.
    screen.screenState = kScreenTitle;
    screen.gameInProgress = 0;
    flight.flightStarted = 0;
    ClearFlightObjects();
    ShowMessage(gameOverText, kGameOverMessage);
  }
}
