// The ship's guns: volley timing, the main gun and the extra guns of the equipment, and
// the add-ons made at the start of a mission.
#pragma once
#include <cstdint>

inline constexpr int32_t kVolleyInterval = 200;
inline constexpr int32_t kRapidVolleyInterval = 125;

// The guns' timing and strength; WeaponState{} is the state at start-up. Every mission start
// sets them back, all but the clock of the last volley.
struct WeaponState {
  int32_t volleyInterval = kVolleyInterval;  // ms between volleys: 200, 125 with rapid fire
  uint32_t lastVolleyTime = 0;
  uint16_t doubleLaser = 0;  // 1 while the double laser runs
  uint16_t weaponLevel = 1;  // 1 to 7
};
extern WeaponState weapons;

// One volley when volleyInterval has passed since the last one.
void FirePlayerWeapons();
// Resets the weapon state and makes the satellites and side cannons of the equipment.
void CreateMissionWeapons();
