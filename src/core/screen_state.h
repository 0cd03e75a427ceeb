// The current screen and the flags that travel with it.
#pragma once
#include <cstdint>

using ScreenState = int16_t;

// Screens, by their number in screenState.
enum : ScreenState {
  kScreenMission = 0,
  kScreenTitle = 2,
  kScreenStarFlight = 3,
  kScreenQuit = 5,
  kScreenEditor = 6,
  kScreenPlanet = 7,
  kScreenShop = 9,
  kScreenWaitRelease = 12,
};

// The screen shown and the flags that go with it; ScreenFlags{} is the state at start-up.
struct ScreenFlags {
  ScreenState screenState = 0;
  uint8_t windowSystemActive = 0;
  uint8_t quitRequested = 0;
  int16_t resumeState = 0;
  int16_t continueState = 0;
  uint8_t gameInProgress = 0;
  uint16_t gameMode = 0;              // 0 arcade mode, 1 space flight mode
  ScreenState tracedScreenState = 0;  // the screen state the trace was last told of
};
extern ScreenFlags screen;

// Writes "screen <old> <new>" to the trace when screenState differs from the last value traced.
void TraceScreenChange();
