// The shape of the border between a tile theme's ground and its raised terrain.
//
// A tile knows only its four corners (mask bit set: that corner is raised). Each raised corner
// claims the area around it through a kernel that reaches no further than 48 pixels, so the
// field can be evaluated 16 pixels beyond the tile on every side and agrees there with what
// the neighbouring tile computes. Added noise repeats every 64 pixels and fades out at the edge
// midpoints, so borders stay where the neighbour expects them.
#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/raster.h"

namespace art {

struct TerrainField {
  int mask = 0;
  bool blocks = false;    // rectangular blocks around the corners instead of rounded blobs
  float blockHalf = 25;   // half size of a block
  float blockRadius = 3;  // rounded block corners
  float wobble = 1.2f;    // noise amplitude on the rounded field
  int wobbleCells = 3;
  uint32_t seed = 1;

  // Values at the pixel centres from 16 pixels before the tile to 16 after it, computed once.
  static constexpr int kReach = 16, kGrid = 64 + 2 * kReach;
  std::vector<float> grid, distance;

  void Prepare() {
    grid.assign(size_t(kGrid) * kGrid, 0.f);
    for (int j = 0; j < kGrid; ++j)
      for (int i = 0; i < kGrid; ++i)
        grid[size_t(j) * kGrid + i] = RawValue(float(i - kReach) + 0.5f, float(j - kReach) + 0.5f);
    distance.assign(size_t(kGrid) * kGrid, 0.f);
    for (int j = 0; j < kGrid; ++j)
      for (int i = 0; i < kGrid; ++i)
        distance[size_t(j) * kGrid + i] = RawDistance(float(i - kReach) + 0.5f, float(j - kReach) + 0.5f);
  }

  // The grid cell of a pixel centre, or -1 when (x, y) is not one.
  int Cell(float x, float y, const std::vector<float>& g) const {
    if (g.empty()) return -1;
    float fx = x - 0.5f + float(kReach), fy = y - 0.5f + float(kReach);
    int i = int(std::lround(fx)), j = int(std::lround(fy));
    if (i < 0 || j < 0 || i >= kGrid || j >= kGrid || std::fabs(fx - float(i)) > 1e-3f ||
        std::fabs(fy - float(j)) > 1e-3f)
      return -1;
    return j * kGrid + i;
  }

  // 0 = ground, 1 = raised; the border is where it crosses 0.5.
  float Value(float x, float y) const {
    int cell = Cell(x, y, grid);
    return cell >= 0 ? grid[size_t(cell)] : RawValue(x, y);
  }

  // Approximate distance to the border in pixels, positive on the raised side.
  float Distance(float x, float y) const {
    int cell = Cell(x, y, distance);
    return cell >= 0 ? distance[size_t(cell)] : RawDistance(x, y);
  }

  float RawValue(float x, float y) const {
    float f = 0;
    for (int c = 0; c < 4; ++c) {
      if (!((mask >> c) & 1)) continue;
      float cx = (c & 1) ? 64.f : 0.f, cy = (c & 2) ? 64.f : 0.f;
      f += Kernel(x - cx) * Kernel(y - cy);
    }
    // The noise bends borders only where the corners are in transition; plain ground and
    // plain raised terrain stay exactly 0 and 1, so no stray borders appear.
    if (wobble > 0) f += wobble * (TileFbm(x, y, 64, wobbleCells, 2, seed) - 0.5f) * Window(x, y) * 4 * f * (1 - f);
    return f;
  }

  float RawDistance(float x, float y) const {
    if (blocks) {
      float best = -20;
      for (int c = 0; c < 4; ++c) {
        if (!((mask >> c) & 1)) continue;
        float cx = (c & 1) ? 64.f : 0.f, cy = (c & 2) ? 64.f : 0.f;
        best =
            std::max(best, -SdBox(x, y, cx - blockHalf, cy - blockHalf, cx + blockHalf, cy + blockHalf, blockRadius));
      }
      return std::clamp(best, -20.f, 20.f);
    }
    if (mask == 0) return -20;
    if (mask == 15) return 20;
    float f = Value(x, y);
    float gx = (Value(x + 1, y) - Value(x - 1, y)) * 0.5f;
    float gy = (Value(x, y + 1) - Value(x, y - 1)) * 0.5f;
    float g = std::sqrt(gx * gx + gy * gy);
    return std::clamp((f - 0.5f) / std::max(g, 0.025f), -20.f, 20.f);
  }

  static float Kernel(float t) { return 1.f - Smooth(16, 48, std::fabs(t)); }

  // 0 at the midpoint of every tile edge, 1 further than 14 pixels from all of them.
  static float Window(float x, float y) {
    auto wrap = [](float v) {
      float m = std::fmod(v, 64.f);
      return m < 0 ? m + 64 : m;
    };
    float u = wrap(x), v = wrap(y);
    float best = 1e9f;
    for (auto [mx, my] : {std::pair{32.f, 0.f}, std::pair{32.f, 64.f}, std::pair{0.f, 32.f}, std::pair{64.f, 32.f}})
      best = std::min(best, std::hypot(u - mx, v - my));
    return Smooth(3, 14, best);
  }
};

// 0 on the two outermost pixels of the tile, 1 further than `reach` pixels inside: animated frames keep their
// edges equal to the still frame so they join any neighbour in any phase.
inline float InteriorWindow(float x, float y, float reach) {
  float d = std::min({x, y, 64 - x, 64 - y});
  return Smooth(2, reach, d);
}

}  // namespace art
