// Deterministic random numbers and smooth noise for composing maps and scripts: the same
// seed gives the same data set on every machine and every run.
#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

namespace maprandom {

// A small 64-bit generator (splitmix64).
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // lo to hi inclusive.
  int Range(int lo, int hi) { return lo + int(Next() % uint64_t(hi - lo + 1)); }
  // 0 to 1, exclusive of 1.
  double Unit() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); }
  bool Chance(double p) { return Unit() < p; }
  // Index into a table of weights.
  template <typename Weights>
  size_t Pick(const Weights& weights) {
    int total = 0;
    for (int w : weights) total += w;
    int r = Range(0, total - 1);
    size_t i = 0;
    for (int w : weights) {
      if (r < w) return i;
      r -= w;
      ++i;
    }
    return 0;
  }

 private:
  uint64_t state_;
};

// Integer hash of a lattice point, for noise.
inline uint32_t Hash(int x, int y, uint32_t seed) {
  uint32_t h = uint32_t(x) * 0x8DA6B343u ^ uint32_t(y) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
  h ^= h >> 13;
  h *= 0x5BD1E995u;
  h ^= h >> 15;
  return h;
}

// Smooth value noise in 0..1 on a lattice of `cell` units, repeating every `periodY`
// lattice rows (0 for no repeat), so that a map that loops can use it without a seam.
inline double ValueNoise(double x, double y, double cell, int periodY, uint32_t seed) {
  double gx = x / cell, gy = y / cell;
  int x0 = int(std::floor(gx)), y0 = int(std::floor(gy));
  double fx = gx - x0, fy = gy - y0;
  auto at = [&](int ix, int iy) {
    if (periodY > 0) iy = ((iy % periodY) + periodY) % periodY;
    return (Hash(ix, iy, seed) & 0xFFFF) / 65535.0;
  };
  auto smooth = [](double t) { return t * t * (3 - 2 * t); };
  double sx = smooth(fx), sy = smooth(fy);
  double top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  double bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return top + (bottom - top) * sy;
}

}  // namespace maprandom
