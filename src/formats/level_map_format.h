// The level map files, Data/Levels/Level01.dat to Level16.dat: 263 rows of 8 tile bytes, row 0
// first. A mission starts at row 255 and scrolls up to row 0, then jumps back to row 255; rows
// 256 to 262 fill the play field below the start and copy rows 0 to 6, so the jump shows no seam.
#pragma once
#include "formats/map_tile_format.h"

inline constexpr int kLevelCount = 16;
inline constexpr int kLevelColumns = 8;
inline constexpr int kLevelRows = 263;
inline constexpr int kLevelLoopRows = 256;                          // rows 0 to 255 repeat
inline constexpr int kLevelGridBytes = kLevelColumns * kLevelRows;  // 2104
inline constexpr int16_t kLevelStartRow = kLevelLoopRows - 1;

constexpr int LevelByteIndex(int row, int column) { return row * kLevelColumns + column; }
