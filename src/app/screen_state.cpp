#include "app/screen_state.h"

#include <string>

#include "app/input.h"
#include "campaign/planet_screen.h"
#include "campaign/shop.h"
#include "editor/level_editor.h"
#include "game/mission_frame.h"
#include "platform/platform.h"
#include "ui/title_screen.h"

ScreenFlags screen;

namespace {
ScreenState tracedScreenState = 0;
}

void DispatchScreenFrame() {
  switch (screen.screenState) {
    case kScreenMission:
      screen.windowSystemActive = 0;
      MissionFrame();
      break;
    case kScreenTitle:
      screen.windowSystemActive = 1;
      TitleScreenFrame();
      break;
    case kScreenStarFlight:
      if (screen.gameMode == 0) {
        // Arcade mode has no star-map flight: straight on to the planet screen, nothing drawn.
        screen.screenState = kScreenPlanet;
        break;
      }
      screen.windowSystemActive = 0;
      StarFlightFrame();
      break;
    case kScreenQuit:
      screen.quitRequested = 1;  // the next tick closes the window
      break;
    case kScreenEditor:
      screen.windowSystemActive = 1;
      LevelEditorFrame();
      break;
    case kScreenPlanet:
      screen.windowSystemActive = 1;
      PlanetScreenFrame();
      break;
    case kScreenShop:
      screen.windowSystemActive = 1;
      ShopFrame();
      break;
    case kScreenWaitRelease:
      screen.windowSystemActive = 1;
      WaitForButtonRelease();
      break;
    default: break;  // no screen: the tick passes without drawing
  }
}

void WaitForButtonRelease() {
  // Keeps the click that closed one screen from acting on the next one.
  if (!ScreenClicked()) screen.screenState = screen.resumeState;
}

void TraceScreenChange() {
  if (screen.screenState == tracedScreenState) return;
  platform::Trace("screen " + std::to_string(tracedScreenState) + " " + std::to_string(screen.screenState));
  tracedScreenState = screen.screenState;
}
