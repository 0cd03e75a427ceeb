// Composes the 400 x 400 star map: open space of star fields thinning and thickening along
// a bright band across the map, nebulae built from corner tiles like the level terrain,
// belts of asteroids, a few stations, and the sixteen planets on the cells the campaign
// gives them, each in a clear patch of sky.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "formats/data_files.h"
#include "generator.h"
#include "maps/campaign.h"
#include "maps/check.h"
#include "maps/preview.h"
#include "maps/random.h"
#include "tile_plan.h"

namespace {

constexpr int kSize = kStarMapSize;
constexpr double kPi = 3.14159265358979323846;

struct Cloud {
  double x, y;    // middle, in cells
  double rx, ry;  // half extents
  double angle;   // turn of the long axis, radians
  uint32_t seed;
};

// The nebulae: a long one along the bright band, a ring of smaller ones, and the dark
// cloud that hides the way to "Death Planet".
constexpr Cloud kClouds[] = {
    {300, 250, 34, 14, 0.6, 11}, {150, 90, 28, 18, -0.3, 12},  {60, 300, 30, 22, 0.2, 13},
    {215, 170, 12, 8, 0.9, 14},  {120, 200, 16, 26, 0.1, 15},  {372, 70, 18, 40, 0.0, 16},
    {270, 60, 22, 10, -0.5, 17}, {230, 360, 40, 16, 0.15, 18}, {50, 40, 26, 20, 0.4, 19},
};

struct Belt {
  double cx, cy;  // middle of the ring
  double radius;  // in cells
  double width;
  double from, to;  // the arc it covers, radians
};
constexpr Belt kBelts[] = {
    {252, 236, 22, 3.5, 0.0, 2 * kPi},  // around "Tau Alpha"
    {176, 50, 30, 4.0, 0.3, 3.6},       // the Bad Lands field
    {330, 170, 120, 5.0, 3.5, 5.2},     // the long belt across the north-east
    {90, 170, 60, 3.0, 1.0, 2.6},
};

// Stations beside some planets: the colony's dock near the start, the androids' yard,
// Keldor's stations at his strongholds.
constexpr campaignplan::Cell kStations[] = {{263, 176}, {210, 218}, {186, 156}, {342, 142},
                                            {82, 132},  {327, 30},  {174, 304}};

bool NearPlanet(int x, int y, int reach) {
  for (campaignplan::Cell p : campaignplan::kPlanetCells)
    if (std::abs(p.x - x) <= reach && std::abs(p.y - y) <= reach) return true;
  return false;
}
bool NearStation(int x, int y, int reach) {
  for (campaignplan::Cell s : kStations)
    if (std::abs(s.x - x) <= reach && std::abs(s.y - y) <= reach) return true;
  return false;
}

double Noise(double x, double y, double cell, uint32_t seed) { return maprandom::ValueNoise(x, y, cell, 0, seed); }

std::vector<uint8_t> BuildStarMap() {
  using namespace tileplan;
  std::vector<int> tiles(size_t(kStarMapBytes), 0);
  auto tile = [&](int x, int y) -> int& { return tiles[size_t(StarMapIndex(x, y))]; };

  // Star fields: a bright band from the lower left to the upper right, patchy elsewhere.
  maprandom::Random random(2024);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      double band = std::abs((x - 200.0) * 0.6 + (y - 200.0) * 0.8) / 60.0;
      double density = 0.55 * std::exp(-band * band) + 0.45 * Noise(x, y, 24, 5) + 0.15 * (Noise(x, y, 5, 6) - 0.5);
      int level = int(std::floor(density * kStarFieldCount)) + random.Range(-1, 1);
      tile(x, y) = kStarFieldFirst + std::clamp(level, 0, kStarFieldCount - 1);
    }

  // Nebula corners: inside each cloud's ellipse, frayed by noise; none near planets and
  // stations, so that they stand in open space.
  std::vector<uint8_t> nebula(size_t((kSize + 1) * (kSize + 1)), 0);
  auto corner = [&](int x, int y) -> uint8_t& { return nebula[size_t(x + (kSize + 1) * y)]; };
  for (const Cloud& c : kClouds)
    for (int y = std::max(0, int(c.y - c.rx - c.ry)); y <= std::min(kSize, int(c.y + c.rx + c.ry)); ++y)
      for (int x = std::max(0, int(c.x - c.rx - c.ry)); x <= std::min(kSize, int(c.x + c.rx + c.ry)); ++x) {
        double dx = x - c.x, dy = y - c.y;
        double u = (dx * std::cos(c.angle) + dy * std::sin(c.angle)) / c.rx;
        double v = (-dx * std::sin(c.angle) + dy * std::cos(c.angle)) / c.ry;
        double inside = 1 - std::sqrt(u * u + v * v);
        double fray = 0.55 * Noise(x, y, 6, c.seed) + 0.45 * Noise(x, y, 2.5, c.seed + 100);
        if (inside + 0.6 * (fray - 0.5) > 0.15) corner(x, y) = 1;
      }
  for (int y = 0; y <= kSize; ++y)
    for (int x = 0; x <= kSize; ++x)
      if (NearPlanet(x, y, 3) || NearPlanet(x - 1, y - 1, 3) || NearStation(x, y, 2) || NearStation(x - 1, y - 1, 2))
        corner(x, y) = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      int mask = corner(x, y) | corner(x + 1, y) << 1 | corner(x, y + 1) << 2 | corner(x + 1, y + 1) << 3;
      if (mask) tile(x, y) = kNebulaFirst + mask;
    }

  // Asteroid belts, in open space only: a rock never touches a nebula's edge.
  for (const Belt& b : kBelts)
    for (int y = std::max(0, int(b.cy - b.radius - b.width)); y < std::min(kSize, int(b.cy + b.radius + b.width) + 1);
         ++y)
      for (int x = std::max(0, int(b.cx - b.radius - b.width)); x < std::min(kSize, int(b.cx + b.radius + b.width) + 1);
           ++x) {
        double dx = x - b.cx, dy = y - b.cy;
        double across = std::abs(std::hypot(dx, dy) - b.radius) / b.width;
        double angle = std::atan2(dy, dx);
        if (angle < 0) angle += 2 * kPi;
        if (across > 1 || angle < b.from || angle > b.to) continue;
        if (tile(x, y) >= kNebulaFirst || NearPlanet(x, y, 2) || NearStation(x, y, 1)) continue;
        double chance = 0.45 * (1 - across) * (0.5 + Noise(x, y, 4, 77));
        if ((maprandom::Hash(x, y, 99) & 0xFFFF) / 65535.0 < chance)
          tile(x, y) = kAsteroidFirst + int(maprandom::Hash(x, y, 98) % 3);
      }

  for (campaignplan::Cell s : kStations) tile(s.x, s.y) = kStationTile;
  // Each planet in a patch of thin stars.
  for (int n = 0; n < campaignplan::kPlanetCount; ++n) {
    campaignplan::Cell p = campaignplan::kPlanetCells[size_t(n)];
    for (int y = p.y - 1; y <= p.y + 1; ++y)
      for (int x = p.x - 1; x <= p.x + 1; ++x)
        if (tile(x, y) < kNebulaFirst) tile(x, y) = std::min(tile(x, y), 2);
    tile(p.x, p.y) = kPlanetFirst + n;
  }

  std::vector<uint8_t> bytes(tiles.size());
  for (size_t i = 0; i < tiles.size(); ++i) bytes[i] = uint8_t(StarByte(tiles[i]));
  return bytes;
}

// The whole map at two pixels a cell, the planets ringed and numbered, the route of the
// missions dotted from planet to planet, the start cell crossed.
void WriteStarMapSheet(const DatagenContext& ctx, const std::vector<uint8_t>& bytes) {
  using namespace tileplan;
  using mappreview::NearestColour;
  auto pictures = mappreview::LoadPicture(ctx.dataDir, kStarTilesPicture);
  std::array<uint8_t, kStarTiles> colour{};
  for (int t = 0; t < kStarTiles; ++t) {
    if (pictures) {
      colour[size_t(t)] = mappreview::AverageColour(*pictures, t + 1);
    } else if (t < kNebulaFirst) {
      int v = 8 + 9 * t;
      colour[size_t(t)] = NearestColour(v, v, v + 16);
    } else if (t < kAsteroidFirst) {
      int m = t - kNebulaFirst, corners = (m & 1) + (m >> 1 & 1) + (m >> 2 & 1) + (m >> 3 & 1);
      colour[size_t(t)] = NearestColour(40 + 30 * corners, 10 + 8 * corners, 60 + 40 * corners);
    } else if (t < kStationTile) {
      colour[size_t(t)] = NearestColour(150, 110, 70);
    } else if (t == kStationTile) {
      colour[size_t(t)] = NearestColour(0, 255, 255);
    } else {
      colour[size_t(t)] = NearestColour(255, 255, 255);
    }
  }
  constexpr int kCell = 2;
  mappreview::Canvas sheet(kSize * kCell, kSize * kCell, 0);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      sheet.FillRect(x * kCell, y * kCell, kCell, kCell, colour[TileNumberOfByte(bytes[StarMapIndex(x, y)])]);
  uint8_t route = NearestColour(255, 200, 0), ring = NearestColour(255, 255, 0), label = NearestColour(255, 255, 255),
          start = NearestColour(0, 255, 0);
  auto middle = [&](campaignplan::Cell c) { return std::pair{c.x * kCell + kCell / 2, c.y * kCell + kCell / 2}; };
  campaignplan::Cell previous = campaignplan::kStartCell;
  for (campaignplan::Cell p : campaignplan::kPlanetCells) {
    auto [x0, y0] = middle(previous);
    auto [x1, y1] = middle(p);
    int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= steps; i += 4)
      sheet.Put(x0 + (x1 - x0) * i / std::max(1, steps), y0 + (y1 - y0) * i / std::max(1, steps), route);
    previous = p;
  }
  for (int n = 0; n < campaignplan::kPlanetCount; ++n) {
    auto [x, y] = middle(campaignplan::kPlanetCells[size_t(n)]);
    sheet.Ring(x, y, 7, ring);
    sheet.Text(x + 9, y - 5, std::to_string(n + 1), label, 2);
  }
  auto [sx, sy] = middle(campaignplan::kStartCell);
  sheet.Line(sx - 5, sy - 5, sx + 5, sy + 5, start);
  sheet.Line(sx - 5, sy + 5, sx + 5, sy - 5, start);
  mappreview::WriteSheet(ctx, "StarMap", sheet);
}

void WriteStarMap(const DatagenContext& ctx) {
  std::vector<uint8_t> bytes = BuildStarMap();
  mapcheck::Problems problems = mapcheck::CheckStarMap(bytes);
  for (const auto& problem : problems)
    std::fprintf(stderr, "datagen: %s: %s\n", InDataFolder(kStarMapFile), problem.c_str());
  if (!problems.empty()) std::exit(1);
  WriteDataFile(ctx, InDataFolder(kStarMapFile), bytes);
  WriteStarMapSheet(ctx, bytes);
}

const DatagenRegistration registration("23-starmap", WriteStarMap);

}  // namespace
