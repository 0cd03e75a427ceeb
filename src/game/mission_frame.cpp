#include "game/mission_frame.h"

#include "core/game_clock.h"
#include "gfx/frame.h"

FlightState flight;

namespace {

constexpr int16_t kPlayFieldWidth = 512;
constexpr int16_t kPlayFieldHeight = 448;
constexpr int16_t kScreenWidth = 640;
constexpr int16_t kScreenHeight = 480;

}  // namespace

bool GameStepDue() {
  const uint32_t now = GameMilliseconds();
  if (now - flight.lastStepTime <= kGameStepMs) return false;
  flight.lastStepTime = now;
  return true;
}

void ClipToPlayField() {
  screenTarget.width = kPlayFieldWidth;
  screenTarget.height = kPlayFieldHeight;
}

void UnclipPlayField() {
  screenTarget.width = kScreenWidth;
  screenTarget.height = kScreenHeight;
}
