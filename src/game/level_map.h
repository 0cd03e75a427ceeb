// The mission's level map: an 8-column grid of 64 x 64 tiles that scrolls down the play
// field, with its animated tiles.
#pragma once
#include <array>
#include <cstdint>

#include "formats/level_map_format.h"

inline constexpr int kLevelBytes = kLevelGridBytes + 1;  // room for one byte more
inline constexpr int kTileSize = 64;

struct LevelCell {
  uint8_t tile;      // tile byte shown in the last drawing
  uint8_t animStep;  // position in the tile's animation, 0 at load
};

struct LevelMap {
  std::array<uint8_t, kLevelBytes> bytes;  // the file as read
  std::array<LevelCell, kLevelBytes> cells;
  int16_t row;        // map row at the top of the play field
  int16_t pixel;      // 0 to 60: how far the rows have moved down past their grid place
  uint8_t rowToggle;  // flips at every completed row
};

extern LevelMap levelMap;

// Tile animation by tile number 0 to 199 (byte - 20): the base tile byte, then up to
// three following tile bytes, then kAnimationEnd.
inline constexpr int kAnimatedTiles = 200;
inline constexpr uint8_t kAnimationEnd = 255;
extern const std::array<std::array<uint8_t, 5>, kAnimatedTiles> tileAnimation;

// Reads "Data/Levels/LevelNN.dat" for n = 1 to 16 (at most kLevelBytes); a missing file or
// any other n keeps the bytes loaded before. Then every cell restarts its animation.
void LoadLevel(int16_t n);
// Draws the 8 x 8 visible cells, stepping each one's animation.
void DrawLevelView();
