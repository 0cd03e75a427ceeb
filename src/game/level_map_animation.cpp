#include "game/level_map.h"

namespace {

using AnimationRows = std::array<std::array<uint8_t, 5>, kAnimatedTiles>;

constexpr AnimationRows MakeTileAnimation() {
  AnimationRows rows{};
  // Every tile shows itself unless listed below.
  for (int t = 0; t < kAnimatedTiles; ++t)
    rows[t] = {static_cast<uint8_t>(TileByteOfNumber(t)), kAnimationEnd, kAnimationEnd, kAnimationEnd, kAnimationEnd};
  // A run's row lists the bytes that follow its starting frame, in turn.
  for (const TileAnimationRun& run : kLevelTileAnimations)
    for (int start = 0; start < (run.everyFrameStarts ? run.count : 1); ++start) {
      auto& row = rows[TileNumberOfByte(static_cast<uint8_t>(TileByteOfFrame(run.frames[start])))];
      for (int i = 1; i < run.count; ++i)
        row[i] = static_cast<uint8_t>(TileByteOfFrame(run.frames[(start + i) % run.count]));
    }
  return rows;
}

}  // namespace

const std::array<std::array<uint8_t, 5>, kAnimatedTiles> tileAnimation = MakeTileAnimation();
