#include "game/mission_frame.h"

#include "platform/platform.h"

FlightState flight;

bool GameStepDue() {
  const uint32_t now = platform::Milliseconds();
  if (now - flight.lastStepTime <= kGameStepMs) return false;
  flight.lastStepTime = now;
  return true;
}
