// The level map files, Data/Levels/Level01.dat to Level16.dat: 263 rows of 8 tile bytes, row 0
// first. A mission starts at row 255 and scrolls up to row 0, then jumps back to row 255; rows
// 256 to 262 fill the play field below the start and copy rows 0 to 6, so the jump shows no seam.
#pragma once
#include <cstdint>

#include "formats/map_tile_format.h"

inline constexpr int kLevelCount = 16;
inline constexpr int kLevelColumns = 8;
inline constexpr int kLevelRows = 263;
inline constexpr int kLevelLoopRows = 256;                          // rows 0 to 255 repeat
inline constexpr int kLevelGridBytes = kLevelColumns * kLevelRows;  // 2104
inline constexpr int16_t kLevelStartRow = kLevelLoopRows - 1;
// The longest level file a reader takes: the editor keeps a longer file's length, so some room.
inline constexpr uint32_t kLargestLevelFileBytes = 64u << 10;

constexpr int LevelByteIndex(int row, int column) { return row * kLevelColumns + column; }

// The animated level tiles: a cell showing the first frame of a run shows the next frame of
// the run at each drawing, and back to the first. Where every frame starts the run, a cell
// showing any of its frames cycles through all of them; the landing lights run only from
// their first frame.
struct TileAnimationRun {
  uint8_t frames[3];
  uint8_t count;
  bool everyFrameStarts;
};
inline constexpr TileAnimationRun kLevelTileAnimations[] = {
    {{31, 99, 100}, 3, false},   // landing lights running along a strip
    {{103, 104, 105}, 3, true},  // lava flowing
    {{106, 107, 0}, 2, true},    // water
    {{108, 109, 0}, 2, true},    // blinking machinery lights
    {{110, 111, 0}, 2, true},    // pulsing energy
};
enum LevelAnimationId { kAnimLights, kAnimLava, kAnimWater, kAnimBlink, kAnimPulse, kLevelAnimationCount };

constexpr bool IsAnimatedLevelFrame(int frame) {
  for (const TileAnimationRun& run : kLevelTileAnimations)
    for (int i = 0; i < run.count; ++i)
      if (run.frames[i] == frame) return true;
  return false;
}
