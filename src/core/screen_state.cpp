/*
 * Traces a screen change by comparing with the last state told; one undone between two calls
 * leaves no line.
 */
#include "core/screen_state.h"

#include <string>

#include "platform/platform.h"

ScreenFlags screen;

void TraceScreenChange() {
  if (screen.screenState == screen.tracedScreenState) return;
  platform::Trace("screen " + std::to_string(screen.tracedScreenState) + " " + std::to_string(screen.screenState));
  screen.tracedScreenState = screen.screenState;
}
