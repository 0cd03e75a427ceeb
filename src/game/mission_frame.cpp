#include "game/mission_frame.h"

#include "gfx/frame.h"
#include "platform/platform.h"

uint8_t flightStarted = 0;
uint8_t mapScrolling = 0;
uint32_t lastStepTime = 0;
uint16_t missionLevel = 0;
int16_t endCountdown = kEndCountdownSteps;

namespace {

constexpr int16_t kPlayFieldWidth = 512;
constexpr int16_t kPlayFieldHeight = 448;
constexpr int16_t kScreenWidth = 640;
constexpr int16_t kScreenHeight = 480;

}  // namespace

bool GameStepDue() {
  const uint32_t now = platform::Milliseconds();
  if (now - lastStepTime <= kGameStepMs) return false;
  lastStepTime = now;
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
