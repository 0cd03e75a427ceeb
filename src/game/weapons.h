// The ship's guns: volley timing, the main gun and the extra guns of the equipment, and
// the add-ons made at the start of a mission.
#pragma once
#include <cstdint>

// Reset at every mission start.
extern int32_t volleyInterval;  // ms between volleys: 200, 125 with rapid fire
extern uint32_t lastVolleyTime;
extern uint16_t doubleLaser;  // 1 while the double laser runs
extern uint16_t weaponLevel;  // 1 to 7

inline constexpr int32_t kVolleyInterval = 200;
inline constexpr int32_t kRapidVolleyInterval = 125;

// One volley when volleyInterval has passed since the last one.
void FirePlayerWeapons();
// Resets the weapon state and makes the satellites and side cannons of the equipment.
void CreateMissionWeapons();
