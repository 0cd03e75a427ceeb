#include "autopilot/closed_row.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/player.h"

bool BoxesTouch(const Box& a, const Box& b) {
  return a.x + a.w >= b.x && a.x <= b.x + b.w && a.y + a.h >= b.y && a.y <= b.y + b.h;
}

bool BottomRowClosed(std::span<const Box> enemies) {
  constexpr int kShip = 64;
  // Each enemy in the row's height blocks the ship places from x - 64 to x + width.
  std::vector<std::pair<int, int>> blocked;
  const Box row{0, kPlayerMaxY, kShip, kShip};
  for (const Box& e : enemies) {
    if (row.y + row.h < e.y || row.y > e.y + e.h) continue;
    blocked.emplace_back(e.x - kShip, e.x + e.w);
  }
  std::sort(blocked.begin(), blocked.end());
  int open = 0;  // the first place not yet known to be blocked
  for (const auto& [from, to] : blocked) {
    if (from > open) return false;
    open = std::max(open, to + 1);
    if (open > kPlayerMaxX) return true;
  }
  return false;
}
