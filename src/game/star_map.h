// The star map: 400 x 400 tiles that scroll under the ship in the star map flight, some
// of them planets where the ship can dock.
#pragma once
#include <array>
#include <cstdint>

#include "formats/star_map_format.h"
#include "platform/whole_file.h"

inline constexpr int16_t kStarViewMax = 388;  // viewX and viewY stay within 0 to this
inline constexpr int kStarViewColumns = 10;
inline constexpr int kStarViewRows = 9;
inline constexpr int kMaxPlanetCells = 32;

struct PlanetCell {
  uint16_t planet;  // planet number, 1-based
  uint16_t x;
  uint16_t y;
};

struct StarMap {
  FileBuffer cells;  // the whole file; byte x + 400 y is column x, row y
  uint32_t size;     // bytes read; cells beyond it are open space
  int16_t viewX;     // cell at the top-left of the view
  int16_t viewY;
  int16_t pixelX;  // -63 to 63: how far the cells have moved right / down
  int16_t pixelY;
  int32_t velocityX;  // pixels per step, always even
  int32_t velocityY;
  std::array<PlanetCell, kMaxPlanetCells> planets;
  uint16_t planetCount;
};

extern StarMap starMap;

// Start-up: reads "Data/Other/StarMap.dat" whole. A missing file leaves an empty map.
void LoadStarMap();
// Tile number (byte - 20, modulo 256) of the byte at index x + 400 y; open space (0) for
// an index beyond the bytes read.
uint8_t StarMapTile(uint32_t index);
// Fills planets with the planet cells, column by column, at most 32.
void FindPlanets();
void DrawStarView();
// Moves the view by the velocity; the view stops at the map's edges.
void ScrollStarView();
// Planet index (0-based) under or beside the ship, or -1.
int16_t PlanetNearShip();
