#include "game/level_map.h"

namespace {

using AnimationRows = std::array<std::array<uint8_t, 5>, kAnimatedTiles>;

constexpr AnimationRows MakeTileAnimation() {
  AnimationRows rows{};
  // Every tile shows itself unless listed below.
  for (int t = 0; t < kAnimatedTiles; ++t)
    rows[t] = {static_cast<uint8_t>(TileByteOfNumber(t)), kAnimationEnd, kAnimationEnd, kAnimationEnd, kAnimationEnd};
  const auto set = [&rows](uint8_t base, std::initializer_list<uint8_t> following) {
    auto& row = rows[TileNumberOfByte(base)];
    int i = 1;
    for (uint8_t b : following) row[i++] = b;
  };
  set(50, {118, 119});   // landing lights
  set(122, {123, 124});  // lava
  set(123, {124, 122});
  set(124, {122, 123});
  set(125, {126});  // water
  set(126, {125});
  set(127, {128});  // machinery lights
  set(128, {127});
  set(129, {130});  // energy
  set(130, {129});
  return rows;
}

}  // namespace

const std::array<std::array<uint8_t, 5>, kAnimatedTiles> tileAnimation = MakeTileAnimation();
