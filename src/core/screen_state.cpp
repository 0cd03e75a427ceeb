/*
 * Keeps the shared screen flags and traces a change once, by comparing with the last number
 * traced.
 */
#include "core/screen_state.h"

#include <string>

#include "platform/platform.h"

ScreenFlags screen;

namespace {
ScreenState tracedScreenState = 0;
}

void TraceScreenChange() {
  if (screen.screenState == tracedScreenState) return;
  platform::Trace("screen " + std::to_string(tracedScreenState) + " " + std::to_string(screen.screenState));
  tracedScreenState = screen.screenState;
}
