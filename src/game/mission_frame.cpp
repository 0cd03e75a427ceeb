/*
 * Limits game steps by the clock and holds the shared flight state.
 */
#include "game/mission_frame.h"

#include "core/game_clock.h"

FlightState flight;

bool GameStepDue() {
  const uint32_t now = GameMilliseconds();
  if (now - flight.lastStepTime <= kGameStepMs) return false;
  flight.lastStepTime = now;
  return true;
}
