// A rectangle of the 640 x 480 screen, bounds inclusive: a click area or a place where the
// game draws into a full-screen picture.
#pragma once
#include <cstdint>

inline constexpr int kScreenWidth = 640, kScreenHeight = 480;

struct ScreenBox {
  int16_t left, top, right, bottom;
  constexpr bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

constexpr ScreenBox Shifted(ScreenBox b, int dx, int dy) {
  return {static_cast<int16_t>(b.left + dx), static_cast<int16_t>(b.top + dy), static_cast<int16_t>(b.right + dx),
          static_cast<int16_t>(b.bottom + dy)};
}
