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

extern ScreenState screenState;
extern uint8_t windowSystemActive;
extern uint8_t quitRequested;
extern int16_t resumeState;
extern int16_t continueState;
extern uint8_t gameInProgress;
extern uint16_t gameMode;  // 0 arcade mode, 1 space flight mode

// Writes "screen <old> <new>" to the trace when screenState differs from the last value traced.
void TraceScreenChange();
