// The cockpit around the play field: the bottom bar and the side bar with the player's
// numbers, the running specials and the installed equipment, and in the star map flight
// the radar and the planet beside the ship.
#pragma once
#include <array>
#include <cstdint>

// What the cockpit keeps between frames; CockpitState{} is the state at start-up.
struct CockpitState {
  // Copies of the held specials 0 to 2, refreshed at every drawn mission step; saved games
  // store them.
  std::array<uint32_t, 3> savedSpecials{};
  // Palette index of the radar's ship mark, cycling 52 to 57, one step per drawn frame.
  int16_t radarColour = 52;
};
extern CockpitState cockpit;

// The line that tells a new space pilot where to go, shown once.
inline constexpr const char* kFlightHint = "Mission:  Fly to Spaceport at Regulus - press L to dock...";

// Draws the cockpit over the rest of the screen and presents the frame. Called once per
// game step of both flights, after the objects, with screenTarget at its full size. It
// also shows the flight hint once and ends the shield after a lost ship.
void DrawCockpit();
// The status icons of the running specials and the icons of the installed equipment in
// the bottom bar of a mission.
void DrawCockpitIcons();
