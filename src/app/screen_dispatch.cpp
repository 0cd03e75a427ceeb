#include "app/screen_dispatch.h"

#include "core/input.h"
#include "core/screen_state.h"
#include "editor/level_editor.h"
#include "game/flight_state.h"
#include "platform/platform.h"
#include "screens/mission_screen.h"
#include "screens/planet_screen.h"
#include "screens/shop.h"
#include "screens/star_flight.h"
#include "screens/title_screen.h"
#include "ui/window_system.h"

void DispatchScreenFrame() {
  // The flights look at the keys in their control steps, which do not run every frame;
  // every other screen looks once a frame.
  bool flightScreen = false;
  switch (screen.screenState) {
    case kScreenMission:
      screen.windowSystemActive = 0;
      MissionFrame();
      flightScreen = true;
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
      flightScreen = true;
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
  if (!flightScreen) InputLooked();
  platform::FlightRunning(flightScreen);
}
