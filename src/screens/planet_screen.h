// The planet screen: the planet where the ship is, its mission, and the buttons of the
// MisScr picture that lead to the mission, the star map, the shop, the saved games, the
// title menu and out of the game.
#pragma once
#include <cstdint>

#include "formats/planet_screen_layout.h"

// The notice of the launch region when the mission's wave script is missing or damaged; the
// mission does not start.
inline constexpr uint16_t kMissionScriptDamagedMessage = 18;

struct PlanetScreenState {
  // 1 when the screen's picture must be loaded on the next frame of the screen.
  uint8_t planetPictureStale = 1;
  // Wrapped in place when drawn, so they live in writable storage.
  char noMoreMissions[32] = "No more missions on this planet";
  char nextMission[32] = "Your next mission is on planet";
};
extern PlanetScreenState planetScreen;

// What each clickable place of the picture (kPlanetScreenRegionBoxes) does.
extern void (*const planetScreenActions[kPlanetScreenRegionCount])();

// The region that holds the point, or -1.
int PlanetScreenRegionAt(int16_t x, int16_t y);

// The planet screen's frame function, run once per tick by the dispatcher.
void PlanetScreenFrame();
