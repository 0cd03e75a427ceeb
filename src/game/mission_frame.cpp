#include "game/mission_frame.h"

#include "platform/platform.h"

uint8_t flightStarted = 0;
uint8_t mapScrolling = 0;
uint32_t lastStepTime = 0;
uint16_t missionLevel = 0;
int16_t endCountdown = kEndCountdownSteps;

bool GameStepDue() {
  const uint32_t now = platform::Milliseconds();
  if (now - lastStepTime <= kGameStepMs) return false;
  lastStepTime = now;
  return true;
}
