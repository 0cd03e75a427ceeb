/*
 * Paces the game steps and clears what one game's flights would leave to the next.
 */
#include "game/flight_state.h"

#include "core/game_clock.h"
#include "game/object_list.h"
#include "game/player.h"
#include "game/star_map.h"

FlightState flight;

bool GameStepDue() {
  const uint32_t now = GameMilliseconds();
  if (now - flight.lastStepTime <= kGameStepMs) return false;
  // Counting restarts from now, so a long pause brings one step, not a burst.
  flight.lastStepTime = now;
  return true;
}

void ClearFlightsOfTheGameBefore() {
  ClearObjectList(objectLists.enemyList);
  ClearObjectList(objectLists.effectList);
  ClearPlayerShots();
  flight.flightStarted = 0;
  shipControl.starSpeed = 0;
  starMap.pixelX = 0;
  starMap.pixelY = 0;
  starMap.velocityX = 0;
  starMap.velocityY = 0;
}
