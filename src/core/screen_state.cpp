#include "core/screen_state.h"

#include <string>

#include "platform/platform.h"

ScreenState screenState = 0;
uint8_t windowSystemActive = 0;
uint8_t quitRequested = 0;
int16_t resumeState = 0;
int16_t continueState = 0;
uint8_t gameInProgress = 0;
uint16_t gameMode = 0;

namespace {
ScreenState tracedScreenState = 0;
}

void TraceScreenChange() {
  if (screenState == tracedScreenState) return;
  platform::Trace("screen " + std::to_string(tracedScreenState) + " " + std::to_string(screenState));
  tracedScreenState = screenState;
}
