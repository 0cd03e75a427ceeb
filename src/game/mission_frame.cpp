#include "game/mission_frame.h"

#include "formats/cockpit_layout.h"
#include "gfx/frame.h"
#include "platform/platform.h"

FlightState flight;

namespace {

// The play field is the screen left of the side bar and above the bottom bar.
constexpr int16_t kPlayFieldWidth = kSideBarX;
constexpr int16_t kPlayFieldHeight = kBottomBarY;

}  // namespace

bool GameStepDue() {
  const uint32_t now = platform::Milliseconds();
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
