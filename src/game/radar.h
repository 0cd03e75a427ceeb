// The star map flight's radar: the whole star map shrunk into a 104 x 98 box of the side
// bar, with the planets and a flickering mark for the ship.
#pragma once
#include <cstdint>

#include "formats/cockpit_layout.h"
#include "game/star_map.h"

// Screen pixel of star map cell (cx, cy) on the radar.
inline constexpr int RadarX(int cx) { return kRadarLeft + cx * kRadarWidth / kStarMapSize; }
inline constexpr int RadarY(int cy) { return kRadarTop + cy * kRadarHeight / kStarMapSize; }

void DrawRadar();
