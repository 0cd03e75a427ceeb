// Composes the sixteen levels. A level is laid out as a grid of corners, 9 across and 256
// along the flight, each either ground or raised terrain; the corner tiles of the level's
// terrain then follow from the four corners of each cell, so every edge joins. The corners
// are drawn by stretches of terrain (fields and woods, rivers of lava, islands, city
// blocks ...) that blend into each other, and the grid repeats every 256 rows, so the
// jump from row 0 back to row 255 shows no seam.
//
// Rows are counted along the flight here: flight row 0 is the bottom edge of the first
// screen, and the ship flies towards higher flight rows. Cell g of the flight lies between
// flight corner rows g and g + 1 and is map row (6 - g) mod 256; map rows 256 to 262, the
// first screen, repeat map rows 0 to 6.
#include "maps/levels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "formats/data_files.h"
#include "generator.h"
#include "maps/campaign.h"
#include "maps/check.h"
#include "maps/preview.h"
#include "maps/random.h"
#include "tile_plan.h"

namespace maplevels {
namespace {

using tileplan::Theme;
constexpr int kRows = kLevelLoopRows;  // flight rows of the loop
constexpr int kCorners = kLevelColumns + 1;
constexpr double kPi = 3.14159265358979323846;

// Value noise on a lattice of about cellX by cellF corners that repeats along the flight.
double Noise(double x, double f, double cellX, double cellF, uint32_t seed) {
  int period = std::max(1, int(std::lround(kRows / cellF)));
  cellF = double(kRows) / period;
  double gx = x / cellX, gf = f / cellF;
  int x0 = int(std::floor(gx)), f0 = int(std::floor(gf));
  double tx = gx - x0, tf = gf - f0;
  auto at = [&](int ix, int jf) {
    return (maprandom::Hash(ix, ((jf % period) + period) % period, seed) & 0xFFFF) / 65535.0;
  };
  auto smooth = [](double t) { return t * t * (3 - 2 * t); };
  double sx = smooth(tx), sf = smooth(tf);
  double a = at(x0, f0) + (at(x0 + 1, f0) - at(x0, f0)) * sx;
  double b = at(x0, f0 + 1) + (at(x0 + 1, f0 + 1) - at(x0, f0 + 1)) * sx;
  return a + (b - a) * sf;
}

// Blobs of about `size` times two or three corners, 0 to 1.
double Blobs(double x, double f, uint32_t seed, double size = 1) {
  return 0.8 * Noise(x, f, 3.2 * size, 4.5 * size, seed) + 0.2 * Noise(x, f, 1.4 * size, 2.0 * size, seed + 7);
}

// The value of Blobs below which the given share of corners lies, measured once per size.
double BlobLevel(double share, double size) {
  static std::vector<std::pair<double, std::vector<double>>> measured;
  auto it = std::find_if(measured.begin(), measured.end(), [&](const auto& m) { return m.first == size; });
  if (it == measured.end()) {
    std::vector<double> values;
    for (uint32_t seed = 1; seed <= 8; ++seed)
      for (int f = 0; f < kRows; ++f)
        for (int x = 0; x < kCorners; ++x) values.push_back(Blobs(x, f, seed * 977, size));
    std::sort(values.begin(), values.end());
    measured.push_back({size, std::move(values)});
    it = measured.end() - 1;
  }
  const auto& values = it->second;
  size_t index = size_t(std::clamp(share, 0.0, 1.0) * double(values.size() - 1));
  return values[index];
}

// A line that winds along the flight: `turns` swings per loop of the level.
double Winding(double f, double middle, double amplitude, int turns, double phase) {
  return middle + amplitude * std::sin(2 * kPi * turns * f / kRows + phase) +
         0.35 * amplitude * std::sin(2 * kPi * (2 * turns + 1) * f / kRows + 2 * phase);
}

double EdgeDistance(double x) { return std::min(x, double(kLevelColumns) - x); }

// A field says for each corner how far into raised terrain it lies, in corners: above 0
// is raised. Noise is scaled to change about as fast, so that stretches blend evenly.
using Field = std::function<double(double x, double f)>;
constexpr double kNoiseScale = 6;

// ---- fields ----

// Raised terrain along both edges, about `width` corners deep, open in the middle.
Field Borders(double width, uint32_t seed) {
  return [=](double x, double f) { return width + 0.5 * kNoiseScale * (Blobs(x, f, seed) - 0.5) - EdgeDistance(x); };
}
// Scattered patches covering about `cover` of the ground.
Field Patches(double cover, uint32_t seed, double size = 1) {
  double level = BlobLevel(1 - cover, size);
  return [=](double x, double f) { return kNoiseScale * (Blobs(x, f, seed, size) - level); };
}
// A river of raised terrain winding along the flight.
Field River(double halfWidth, double amplitude, int turns, double phase) {
  return [=](double x, double f) { return halfWidth - std::abs(x - Winding(f, 4, amplitude, turns, phase)); };
}
// Raised terrain everywhere but a winding channel of ground.
Field Channel(double halfWidth, double amplitude, int turns, double phase) {
  return [=](double x, double f) { return std::abs(x - Winding(f, 4, amplitude, turns, phase)) - halfWidth; };
}
// Raised terrain with holes of ground covering about `open` of it.
Field Holes(double open, uint32_t seed, double size = 1) {
  double level = BlobLevel(1 - open, size);
  return [=](double x, double f) { return kNoiseScale * (level - Blobs(x, f, seed, size)); };
}
Field Either(Field a, Field b) {
  return [=](double x, double f) { return std::max(a(x, f), b(x, f)); };
}
Field Both(Field a, Field b) {
  return [=](double x, double f) { return std::min(a(x, f), b(x, f)); };
}

// Rectangular blocks between streets: the given corner columns stay ground, cross streets
// run every few rows, and some blocks are left out as open squares.
Field Blocks(std::vector<int> streets, int shortest, int longest, double missing, uint32_t seed) {
  std::vector<int> crossing(kRows, 0), block(kRows, 0);
  maprandom::Random random(seed);
  int f = 0, index = 0;
  while (f < kRows) {
    crossing[size_t(f)] = 1;
    int length = random.Range(shortest, longest);
    for (int i = 1; i <= length && f + i < kRows; ++i) block[size_t(f + i)] = index;
    f += length + 1;
    ++index;
  }
  return [=](double x, double fl) {
    int fi = int(std::lround(fl)) % kRows, xi = int(std::lround(x));
    if (crossing[size_t(fi)]) return -1.0;
    int column = 0;
    for (int s : streets) {
      if (xi == s) return -1.0;
      if (xi > s) ++column;
    }
    bool left = (maprandom::Hash(column, block[size_t(fi)], seed) & 0xFFFF) / 65535.0 < missing;
    return left ? -1.0 : 1.0;
  };
}

// Straight conduits along the given corner columns, broken now and then.
Field Conduits(std::vector<int> columns, uint32_t seed) {
  return [=](double x, double f) {
    int xi = int(std::lround(x));
    for (int c : columns)
      if (xi == c && Noise(c * 3.0, f, 1, 16, seed) > 0.3) return 1.0;
    return -1.0;
  };
}

// ---- composition ----

struct Stretch {
  int from;  // first flight row; a stretch runs to the next one's start, the last back to the first
  Field field;
};

struct Runway {
  int column;  // cell column
  int from;    // first flight cell
  int length;
};

struct LevelDesign {
  std::vector<Stretch> stretches;
  std::vector<std::pair<int, Theme>> themes;  // from which flight cell on each terrain is laid
  std::vector<Runway> runways;
  double detail = 0.08;  // share of plain ground cells given another ground tile at first (see ScatterGround)
};

constexpr int kBlend = 24;  // rows over which one stretch turns into the next

// The corners of a level, [flight row][column], true for raised terrain.
using Corners = std::vector<std::array<bool, kCorners>>;

Corners ComposeCorners(const LevelDesign& design) {
  Corners corners(kRows);
  const auto& s = design.stretches;
  for (int f = 0; f < kRows; ++f) {
    // The stretch holding this row and how near it is to the next one.
    size_t i = s.size() - 1;
    for (size_t k = 0; k < s.size(); ++k)
      if (s[k].from <= f) i = k;
    if (f < s.front().from) i = s.size() - 1;
    size_t next = (i + 1) % s.size();
    int end = next == 0 ? s.front().from + kRows : s[next].from;
    int start = s[i].from > f ? s[i].from - kRows : s[i].from;
    double toEnd = end - f, fromStart = f - start;
    for (int x = 0; x < kCorners; ++x) {
      double v = s[i].field(x, f);
      if (toEnd < kBlend / 2.0) {
        double t = 0.5 - toEnd / kBlend;  // 0 to 0.5 towards the boundary
        v = v * (1 - t) + s[next].field(x, f) * t;
      } else if (fromStart < kBlend / 2.0) {
        size_t previous = (i + s.size() - 1) % s.size();
        double t = 0.5 - fromStart / kBlend;
        v = v * (1 - t) + s[previous].field(x, f) * t;
      }
      corners[size_t(f)][size_t(x)] = v > 0;
    }
  }
  // Where the terrain changes, a band of plain ground on both sides.
  if (design.themes.size() > 1)
    for (auto [from, theme] : design.themes)
      for (int f = from - 2; f <= from + 2; ++f) corners[size_t((f + kRows) % kRows)].fill(false);
  // Landing strips lie in the open.
  for (const Runway& r : design.runways)
    for (int f = r.from - 1; f <= r.from + r.length + 1; ++f)
      for (int x = r.column - 1; x <= r.column + 2; ++x)
        if (x >= 0 && x < kCorners) corners[size_t((f + kRows) % kRows)][size_t(x)] = false;
  return corners;
}

Theme ThemeOfCell(const LevelDesign& design, int g) {
  Theme theme = design.themes.back().second;
  for (auto [from, t] : design.themes)
    if (from <= g) theme = t;
  return theme;
}

// The tiles that plain ground of a theme shows besides its own: the ground variant, and on
// the base the seam plate as well.
std::vector<int> GroundAlternatives(Theme theme) {
  std::vector<int> frames = {tileplan::GroundVariantFrame(theme)};
  if (theme == tileplan::kMetalBase) frames.push_back(tileplan::kSpareFrame);
  return frames;
}

// The frames of the loop, [flight cell][column], with what each cell may become.
struct GroundCells {
  std::vector<std::array<int, kLevelColumns>> frame = std::vector<std::array<int, kLevelColumns>>(kRows);
  std::vector<std::array<bool, kLevelColumns>> plain = std::vector<std::array<bool, kLevelColumns>>(kRows);
  std::vector<std::array<bool, kLevelColumns>> other = std::vector<std::array<bool, kLevelColumns>>(kRows);
  std::vector<Theme> theme = std::vector<Theme>(kRows);
};

bool OtherGroundNear(const GroundCells& cells, int g, int c) {
  for (int dg = -1; dg <= 1; ++dg)
    for (int dc = -1; dc <= 1; ++dc) {
      int x = c + dc;
      if (x >= 0 && x < kLevelColumns && cells.other[size_t((g + dg + kRows) % kRows)][size_t(x)]) return true;
    }
  return false;
}

void MakeOtherGround(GroundCells& cells, int g, int c, uint32_t seed) {
  std::vector<int> choices = GroundAlternatives(cells.theme[size_t(g)]);
  cells.frame[size_t(g)][size_t(c)] = choices[maprandom::Hash(c, g, seed + 1) % choices.size()];
  cells.other[size_t(g)][size_t(c)] = true;
}

// Whether the block of three by three cells from (g, c0) shows one tile of plain ground.
bool SingleGroundTile(const GroundCells& cells, int g, int c0) {
  const int first = cells.frame[size_t(g)][size_t(c0)];
  for (int dg = 0; dg < 3; ++dg)
    for (int dc = 0; dc < 3; ++dc) {
      const size_t gg = size_t((g + dg) % kRows), c = size_t(c0 + dc);
      if (!cells.plain[gg][c] || cells.other[gg][c] || cells.frame[gg][c] != first) return false;
    }
  return true;
}

// One tile of plain ground repeated shows its texture as a grid, so the other ground tiles
// are scattered through it: a few at random, then one in every block of three by three
// cells that would still show a single tile. The blocks are visited in a random order and
// the new tile goes to a random cell of the block with no other beside it (if there is
// one), so that the scattered tiles make no pattern of their own. The loop is treated as
// one ring of cells, so the jump back to its start shows no seam.
void ScatterGround(GroundCells& cells, double share, uint32_t seed) {
  for (int g = 0; g < kRows; ++g)
    for (int c = 0; c < kLevelColumns; ++c)
      if (cells.plain[size_t(g)][size_t(c)] && (maprandom::Hash(c, g, seed) & 0xFFFF) / 65535.0 < share &&
          !OtherGroundNear(cells, g, c))
        MakeOtherGround(cells, g, c, seed);
  constexpr int kBlocksAcross = kLevelColumns - 2;
  std::vector<std::pair<uint32_t, int>> blocks;
  for (int g = 0; g < kRows; ++g)
    for (int c0 = 0; c0 < kBlocksAcross; ++c0)
      blocks.push_back({maprandom::Hash(c0, g, seed + 2), g * kBlocksAcross + c0});
  std::sort(blocks.begin(), blocks.end());
  for (auto [hash, block] : blocks) {
    const int g = block / kBlocksAcross, c0 = block % kBlocksAcross;
    if (!SingleGroundTile(cells, g, c0)) continue;
    std::vector<int> apart, all;
    for (int i = 0; i < 9; ++i) {
      all.push_back(i);
      if (!OtherGroundNear(cells, (g + i / 3) % kRows, c0 + i % 3)) apart.push_back(i);
    }
    const std::vector<int>& choices = apart.empty() ? all : apart;
    const int pick = choices[(hash >> 8) % choices.size()];
    MakeOtherGround(cells, (g + pick / 3) % kRows, c0 + pick % 3, seed);
  }
}

std::vector<uint8_t> Compose(const LevelDesign& design, uint32_t seed) {
  using namespace tileplan;
  Corners corners = ComposeCorners(design);
  std::vector<std::array<bool, kLevelColumns>> runway(kRows);
  for (const Runway& r : design.runways)
    for (int g = r.from; g < r.from + r.length; ++g) runway[size_t(g % kRows)][size_t(r.column)] = true;
  GroundCells cells;
  for (int g = 0; g < kRows; ++g) {
    Theme theme = ThemeOfCell(design, g);
    cells.theme[size_t(g)] = theme;
    const auto& bottom = corners[size_t(g)];
    const auto& top = corners[size_t((g + 1) % kRows)];
    for (int c = 0; c < kLevelColumns; ++c) {
      int mask = (top[size_t(c)] ? 1 : 0) | (top[size_t(c) + 1] ? 2 : 0) | (bottom[size_t(c)] ? 4 : 0) |
                 (bottom[size_t(c) + 1] ? 8 : 0);
      int frame = CornerFrame(theme, mask);
      if (mask == 0 && runway[size_t(g)][size_t(c)]) frame = kLightsFrame;
      cells.frame[size_t(g)][size_t(c)] = frame;
      cells.plain[size_t(g)][size_t(c)] = mask == 0 && !runway[size_t(g)][size_t(c)];
    }
  }
  ScatterGround(cells, design.detail, seed);
  std::vector<uint8_t> bytes(static_cast<size_t>(kLevelGridBytes));
  for (int g = 0; g < kRows; ++g) {
    int row = ((6 - g) % kRows + kRows) % kRows;
    for (int c = 0; c < kLevelColumns; ++c)
      bytes[size_t(row * kLevelColumns + c)] = uint8_t(LevelByte(cells.frame[size_t(g)][size_t(c)]));
  }
  for (int row = kRows; row < kLevelRows; ++row)
    for (int c = 0; c < kLevelColumns; ++c)
      bytes[size_t(row * kLevelColumns + c)] = bytes[size_t((row - kRows) * kLevelColumns + c)];
  return bytes;
}

// ---- the sixteen levels ----

LevelDesign Design(int level) {
  using namespace tileplan;
  uint32_t s = uint32_t(level * 100);
  LevelDesign d;
  switch (level) {
    case 1:  // Regulus: the colony's fields with woods along the edges, groves, a forest road
      d.themes = {{0, kColony}};
      d.stretches = {{0, Borders(1.2, s)},
                     {40, Either(Borders(0.8, s + 1), Patches(0.35, s + 2))},
                     {100, Channel(1.7, 1.6, 3, 0.5)},
                     {150, Holes(0.5, s + 3)},
                     {205, Borders(1.4, s + 4)}};
      break;
    case 2:  // Pyro V: basalt and rivers of lava, a braided stretch, a lava lake
      d.themes = {{0, kVolcano}};
      d.stretches = {{0, Either(Borders(0.9, s), Patches(0.15, s + 1))},
                     {30, River(1.0, 2.0, 2, 0.0)},
                     {95, Either(River(0.8, 2.4, 3, 1.0), River(0.7, 2.0, 2, 3.5))},
                     {160, Holes(0.55, s + 2, 1.3)},
                     {215, Either(Borders(1.0, s + 3), Patches(0.2, s + 4))}};
      break;
    case 3:  // Tau Alpha: sand with mesas, a canyon through the rock, dunes
      d.themes = {{0, kDesert}};
      d.stretches = {{0, Patches(0.3, s, 1.3)},
                     {55, Channel(1.5, 1.8, 2, 2.0)},
                     {125, Either(Borders(1.3, s + 1), Patches(0.2, s + 2))},
                     {185, Patches(0.45, s + 3, 1.5)},
                     {230, Patches(0.3, s + 4, 1.3)}};
      break;
    case 4:  // Algenib: the androids' base, machinery blocks, conduits and landing strips
      d.themes = {{0, kMetalBase}};
      d.stretches = {{0, Either(Borders(0.7, s), Conduits({4}, s + 1))},
                     {40, Blocks({4}, 5, 9, 0.2, s + 2)},
                     {110, Either(Borders(1.0, s + 3), Conduits({2, 6}, s + 4))},
                     {160, Blocks({2, 6}, 3, 6, 0.3, s + 5)},
                     {220, Either(Borders(0.7, s + 6), Conduits({4}, s + 7))}};
      d.runways = {{3, 118, 24}, {4, 16, 14}};
      break;
    case 5:  // Omicron Sigma: city blocks around Keldor's headquarters, a base in the middle
      d.themes = {{0, kCity}, {96, kMetalBase}, {176, kCity}};
      d.stretches = {{0, Blocks({3, 6}, 2, 4, 0.15, s)},
                     {60, Blocks({2, 5}, 3, 5, 0.35, s + 1)},
                     {100, Blocks({4}, 5, 9, 0.15, s + 2)},
                     {140, Either(Borders(1.0, s + 3), Conduits({4}, s + 4))},
                     {180, Blocks({2, 6}, 2, 4, 0.25, s + 5)}};
      d.runways = {{1, 146, 20}};
      break;
    case 6:  // Algol: a sea of islands, a large island, open water
      d.themes = {{0, kOcean}};
      d.stretches = {{0, Patches(0.3, s)},
                     {50, Patches(0.6, s + 1, 2.0)},
                     {110, Patches(0.15, s + 2)},
                     {160, Either(Borders(1.1, s + 3), Patches(0.2, s + 4))},
                     {210, Patches(0.3, s + 5)}};
      break;
    case 7:  // Mirfak: snow fields with frozen lakes, a frozen river, an ice sheet with ridges
      d.themes = {{0, kIce}};
      d.stretches = {{0, Patches(0.3, s)},
                     {50, River(1.1, 1.8, 2, 1.2)},
                     {120, Holes(0.45, s + 1)},
                     {180, Either(Borders(1.2, s + 2), Patches(0.2, s + 3))},
                     {230, Patches(0.3, s)}};
      break;
    case 8:  // Aldebaran: the shield city, downtown blocks, squares, broad avenues
      d.themes = {{0, kCity}};
      d.stretches = {{0, Blocks({2, 5}, 2, 4, 0.2, s)},
                     {70, Blocks({3, 6}, 3, 5, 0.45, s + 1)},
                     {130, Blocks({1, 4, 7}, 1, 3, 0.1, s + 2)},
                     {190, Blocks({3, 5}, 4, 7, 0.3, s + 3)}};
      d.runways = {{3, 80, 12}};
      break;
    case 9:  // Alamak: frozen plains, wide ice sheets and cracks of snow
      d.themes = {{0, kIce}};
      d.stretches = {{0, Patches(0.2, s, 1.5)},
                     {60, Holes(0.35, s + 1, 1.5)},
                     {130, Either(River(0.9, 2.5, 3, 0.3), Patches(0.15, s + 2))},
                     {200, Patches(0.25, s + 3, 1.5)}};
      break;
    case 10:  // Mirach II: the open sea, an island chain, reefs
      d.themes = {{0, kOcean}};
      d.stretches = {{0, Patches(0.12, s)},
                     {60, River(1.0, 2.2, 2, 2.5)},
                     {120, Patches(0.4, s + 1, 0.8)},
                     {180, Borders(1.0, s + 2)},
                     {230, Patches(0.12, s)}};
      break;
    case 11:  // Polaris: the terraforming works, pipelines, plants and open plating
      d.themes = {{0, kMetalBase}};
      d.stretches = {{0, Conduits({2, 6}, s)},
                     {50, Either(Conduits({1, 4, 7}, s + 1), Blocks({3, 6}, 3, 4, 0.6, s + 2))},
                     {120, Blocks({2, 6}, 2, 3, 0.3, s + 3)},
                     {170, Either(Conduits({4}, s + 4), Patches(0.2, s + 5))},
                     {220, Conduits({2, 6}, s + 6)}};
      d.runways = {{3, 184, 16}};
      break;
    case 12:  // Deneb III: deep forest with clearings and winding tracks
      d.themes = {{0, kColony}};
      d.stretches = {{0, Holes(0.7, s)},
                     {50, Holes(0.4, s + 1)},
                     {110, Channel(1.4, 2.0, 3, 1.7)},
                     {170, Holes(0.55, s + 2, 1.4)},
                     {225, Holes(0.7, s)}};
      break;
    case 13:  // Schedir: the dark void, veins of crystal, clusters and crystal walls
      d.themes = {{0, kDimension}};
      d.stretches = {{0, Patches(0.2, s)},
                     {40, Either(River(0.6, 2.6, 3, 0.0), River(0.5, 2.2, 4, 2.0))},
                     {110, Patches(0.45, s + 1, 0.8)},
                     {170, Channel(1.6, 1.8, 2, 4.0)},
                     {225, Patches(0.2, s)}};
      break;
    case 14:  // Alcyone: Keldor's main outpost, fortress blocks and runways, then its town
      d.themes = {{0, kMetalBase}, {150, kCity}, {230, kMetalBase}};
      d.stretches = {{0, Blocks({2, 6}, 4, 8, 0.25, s)},
                     {60, Either(Borders(1.0, s + 1), Conduits({4}, s + 2))},
                     {100, Blocks({3, 5}, 5, 9, 0.2, s + 3)},
                     {150, Blocks({2, 4, 6}, 2, 3, 0.25, s + 4)},
                     {228, Blocks({2, 6}, 4, 8, 0.25, s)}};
      d.runways = {{1, 66, 26}, {6, 70, 18}};
      break;
    case 15:  // Bad Lands: canyon lands, rock with branching canyons
      d.themes = {{0, kDesert}};
      d.stretches = {{0, Holes(0.6, s, 1.2)},
                     {45, Both(Channel(1.2, 2.0, 2, 0.7), Channel(0.9, 2.2, 3, 3.9))},
                     {120, Holes(0.45, s + 1, 1.2)},
                     {175, Channel(1.3, 2.3, 3, 5.0)},
                     {235, Holes(0.6, s, 1.2)}};
      break;
    case 16:  // Death Planet: lava seas, the dark beyond, and lava again
      d.themes = {{0, kVolcano}, {110, kDimension}, {200, kVolcano}};
      d.stretches = {{0, Holes(0.6, s, 1.3)},
                     {50, Either(River(1.3, 2.0, 3, 0.4), Patches(0.25, s + 1))},
                     {110, Either(River(0.6, 2.4, 4, 1.0), Patches(0.3, s + 2))},
                     {160, Channel(1.5, 2.0, 3, 2.2)},
                     {200, Holes(0.55, s + 3, 1.3)}};
      break;
  }
  return d;
}

// ---- contact sheets ----

// Flat colours per terrain (ground, raised) for a schematic when the tile pictures are missing.
constexpr int kSchematic[tileplan::kThemeCount][2][3] = {
    {{96, 160, 64}, {24, 88, 32}},    {{64, 56, 56}, {255, 96, 0}},     {{232, 236, 244}, {120, 176, 230}},
    {{220, 190, 120}, {170, 72, 40}}, {{32, 72, 170}, {200, 180, 110}}, {{130, 130, 136}, {80, 70, 90}},
    {{110, 120, 130}, {60, 70, 80}},  {{40, 16, 60}, {190, 90, 255}}};

// Each cell drawn `cell` pixels square: from the tile pictures when there, else schematic.
void DrawLevel(mappreview::Canvas& canvas, int left, const std::vector<uint8_t>& bytes, int cell,
               const std::optional<mappreview::RawPicture>& tiles) {
  std::array<std::array<uint8_t, 2>, tileplan::kThemeCount> flat{};
  for (int t = 0; t < tileplan::kThemeCount; ++t)
    for (int k = 0; k < 2; ++k)
      flat[size_t(t)][size_t(k)] =
          mappreview::NearestColour(kSchematic[t][k][0], kSchematic[t][k][1], kSchematic[t][k][2]);
  uint8_t lights = mappreview::NearestColour(255, 240, 80);
  for (int row = 0; row < kLevelRows; ++row)
    for (int c = 0; c < kLevelColumns; ++c) {
      uint8_t byte = bytes[size_t(row * kLevelColumns + c)];
      for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x) {
          uint8_t colour;
          if (tiles) {
            colour = tiles->At(TileFrameOfByte(byte), x * 64 / cell, y * 64 / cell);
          } else {
            mapcheck::LevelTile tile = mapcheck::DescribeLevelByte(byte);
            double u = (x + 0.5) / cell, v = (y + 0.5) / cell;
            auto bit = [&](int b) { return (tile.mask >> b) & 1; };
            double height = (1 - u) * (1 - v) * bit(0) + u * (1 - v) * bit(1) + (1 - u) * v * bit(2) + u * v * bit(3);
            colour = flat[size_t(tile.theme)][height > 0.5 ? 1 : 0];
            if (tile.runway && (x + y) % 4 == 0 && x == cell / 2) colour = lights;
          }
          canvas.Put(left + c * cell + x, row * cell + y, colour);
        }
    }
}

void WriteLevelSheets(const DatagenContext& ctx, const std::vector<std::vector<uint8_t>>& levels) {
  auto tiles = mappreview::LoadPicture(ctx.dataDir, kTilesPicture);
  uint8_t background = mappreview::NearestColour(0, 0, 0), mark = mappreview::NearestColour(255, 255, 255),
          loop = mappreview::NearestColour(255, 0, 0);
  // One strip per level at a quarter of the size, row numbers every 32 rows, a red line
  // where the map jumps back from row 0 to row 255 (above row 256, the first screen).
  constexpr int kCell = 16, kMargin = 20;
  for (size_t i = 0; i < levels.size(); ++i) {
    mappreview::Canvas strip(kMargin + kLevelColumns * kCell, kLevelRows * kCell, background);
    DrawLevel(strip, kMargin, levels[i], kCell, tiles);
    for (int row = 0; row < kLevelRows; row += 32) {
      strip.Line(0, row * kCell, kMargin - 2, row * kCell, mark);
      strip.Text(1, row * kCell + 2, std::to_string(row), mark);
    }
    strip.Line(0, kLevelLoopRows * kCell - 1, strip.width - 1, kLevelLoopRows * kCell - 1, loop);
    char name[32];
    std::snprintf(name, sizeof name, "Level%02zu", i + 1);
    mappreview::WriteSheet(ctx, name, strip);
  }
  // All sixteen side by side at an eighth of the size.
  constexpr int kSmall = 8, kGap = 8;
  mappreview::Canvas all(int(levels.size()) * (kLevelColumns * kSmall + kGap), kLevelRows * kSmall, background);
  for (size_t i = 0; i < levels.size(); ++i)
    DrawLevel(all, int(i) * (kLevelColumns * kSmall + kGap), levels[i], kSmall, tiles);
  mappreview::WriteSheet(ctx, "levels", all);
}

void WriteLevels(const DatagenContext& ctx) {
  std::vector<std::vector<uint8_t>> levels;
  for (int level = 1; level <= campaignplan::kPlanetCount; ++level) {
    std::vector<uint8_t> bytes = BuildLevel(level);
    const NumberedFileName file = LevelMapFile(level);
    const char* name = file.InData();
    mapcheck::Problems problems = mapcheck::CheckLevel(bytes, campaignplan::kLevelTerrain[size_t(level - 1)]);
    for (auto& problem : mapcheck::CheckGroundRepeats(bytes)) problems.push_back(std::move(problem));
    for (const auto& problem : problems) std::fprintf(stderr, "datagen: %s: %s\n", name, problem.c_str());
    if (!problems.empty()) std::exit(1);
    WriteDataFile(ctx, name, bytes);
    levels.push_back(std::move(bytes));
  }
  WriteLevelSheets(ctx, levels);
}

const DatagenRegistration registration("22-levels", WriteLevels);

}  // namespace

std::vector<uint8_t> BuildLevel(int level) { return Compose(Design(level), uint32_t(level * 7919)); }

}  // namespace maplevels
