#include "enemies/level_scroll.h"

#include "enemies/wave_script.h"
#include "game/level_map.h"

void ScrollLevel() {
  levelMap.pixel = static_cast<int16_t>(levelMap.pixel + 4);
  if (levelMap.pixel < kTileSize) return;
  levelMap.row = static_cast<int16_t>(levelMap.row - 1);
  levelMap.pixel = 0;
  levelMap.rowToggle ^= 1;
  if (levelMap.rowToggle == 0) RunWaveScript();  // one wave step every second row
  // Past row 0 the view jumps back to the start rows and the level repeats.
  if (levelMap.row < 0) levelMap.row = kLevelStartRow;
}
