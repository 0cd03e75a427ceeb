// The star map file, Data/Other/StarMap.dat: 400 x 400 tile bytes, byte x + 400 y for column x,
// row y. Tile numbers 30 to 45 are the sixteen campaign planets, planet n at 29 + n.
#pragma once
#include <cstdint>

#include "formats/map_tile_format.h"

inline constexpr int kStarMapSize = 400;
inline constexpr uint32_t kStarMapBytes = kStarMapSize * kStarMapSize;
// The longest star map file a reader takes: the editor keeps a longer file's length, so some room.
inline constexpr uint32_t kLargestStarMapFileBytes = 4 * kStarMapBytes;
inline constexpr int kFirstPlanetTile = 30;  // tile numbers from here on are planets
inline constexpr int kPlanetTiles = 16;      // one per campaign planet

constexpr uint32_t StarMapIndex(int x, int y) { return static_cast<uint32_t>(x + kStarMapSize * y); }
// The tile of planet n (1 to 16).
constexpr int PlanetTile(int planet) { return kFirstPlanetTile + planet - 1; }

// A new game's view: its top-left cell. The ship sits four cells right of and below the
// view's corner, on cell (255, 178), where the first planet must lie within easy reach.
inline constexpr int16_t kNewGameViewX = 251;
inline constexpr int16_t kNewGameViewY = 174;
inline constexpr int kShipCellOffset = 4;
