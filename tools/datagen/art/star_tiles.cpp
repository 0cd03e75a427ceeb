// The 62 star-map tiles: star fields, nebula corner tiles that join like the level tiles,
// asteroids, a space station and the planets (see tile_plan.h for the numbering).
#include <cmath>

#include "art/art_shared.h"
#include "art/picture_file.h"
#include "art/terrain_field.h"
#include "tile_plan.h"

using namespace art;

namespace {

// Stars keep three pixels away from the tile's edges so that any two tiles join.
void TileStars(Canvas& c, int count, uint32_t seed, float brightness = 1) {
  DrawStars(c, 3, 3, 60, 60, count, seed, brightness);
}

// Density 0 gives 3 bright stars and no faint ones; density 5 gives 23 bright and 25 faint. The
// two passes use different seeds so that they do not share one pattern.
Image StarField(int density) {
  Canvas c(kStarTilesPicture.width, kStarTilesPicture.height, Hex(0x000000));
  // denser fields add many faint stars to the bright ones
  TileStars(c, 3 + density * 4, 500 + uint32_t(density), 0.75f + 0.03f * float(density));
  TileStars(c, density * density, 540 + uint32_t(density), 0.35f);
  return c.Quantise(true);
}

Image Nebula(int mask) {
  TerrainField f;
  f.mask = mask;
  // The seed is the same for every mask, so neighbouring tiles bend their shared border with the
  // same noise.
  f.seed = 77;
  // Prepare stores values computed from mask and seed, so both must be set before it; a later
  // change would leave stale values in the grid.
  f.Prepare();
  Canvas c(kStarTilesPicture.width, kStarTilesPicture.height, Hex(0x000000));
  TileStars(c, 10, 600 + uint32_t(mask), 0.8f);
  c.Each(0, 0, 63, 63, [&](int x, int y, Rgb& p) {
    // Pixel centres are the points Prepare has stored. Other coordinates would make Distance
    // compute the field again.
    float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
    float d = f.Distance(fx, fy);
    float n = TileFbm(fx, fy, 64, 4, 4, 610);
    float m = TileFbm(fx + 17, fy, 64, 8, 2, 611);
    // Noise moves the border by up to 8 pixels either way. Plain ground at distance -20 reaches at
    // most -12, still below -11, so it gets no gas at all.
    float density = Smooth(-11, 10, d + (n - 0.5f) * 16) * (0.55f + 0.6f * n);
    Rgb gas = Mix(Hex(0x301060), Hex(0xc04090), Clamp01(n * 1.2f - 0.2f));
    gas = Mix(gas, Hex(0x4080d0), Clamp01(m - 0.45f) * 1.5f);
    // Density can reach 1.15, hence the clamp before mixing. The pink highlight starts above 0.85,
    // so it shows only in the thickest gas, with a weight of at most 0.18.
    p = Mix(p, gas, Clamp01(density)) + Hex(0xffc0e0) * (Clamp01(density - 0.85f) * 0.6f);
  });
  return c.Quantise(true);
}

void Asteroid(Canvas& c, float cx, float cy, float r, uint32_t seed) {
  c.Each(int(cx - r * 1.4f), int(cy - r * 1.4f), int(cx + r * 1.4f), int(cy + r * 1.4f), [&](int x, int y, Rgb& p) {
    float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - cy;
    float a = std::atan2(dy, dx);
    // The outline varies with the angle between about 0.8 and 1.05 times the radius, well inside
    // the 1.4 radius area being visited.
    float edge = r * (0.8f + 0.25f * PeriodicNoise(a * 2.f + 10, 0.5f, 13, seed));
    float d = std::sqrt(dx * dx + dy * dy);
    if (d > edge) return;
    // Treats the rock as a ball: this is the part of the surface direction facing the viewer, 1 in
    // the middle and 0 at the outline.
    float nz = std::sqrt(std::max(0.f, 1 - (d / edge) * (d / edge)));
    float light = Clamp01((-dx * 0.6f - dy * 0.6f) / edge + nz * 0.7f);
    float n = Fbm(float(x) * 2, float(y) * 2, 4, 3, seed + 1);
    CellInfo crater = TileVoronoi(float(x) * 2 + 64, float(y) * 2 + 64, 64, 6, seed + 2);
    // Coordinates are doubled, so a crater reaches about 1.75 pixels from its centre. Its left
    // side is darkened and its right side brightened, as in a hollow lit from the left.
    if (crater.d1 < 3.5f) light *= crater.fx - float(x) * 2 - 64 > 0 ? 0.6f : 1.2f;
    Rgb col = Mix(Hex(0x3a3430), Hex(0xa89888), Clamp01(light * (0.7f + 0.5f * n)));
    // Softens the rim: half coverage right at the outline, full coverage from half a pixel inside.
    p = Mix(p, col, Clamp01(edge - d + 0.5f));
  });
}

// Values other than 0, 1 and 2 would give a tile with stars only.
Image Asteroids(int which) {
  Canvas c(kStarTilesPicture.width, kStarTilesPicture.height, Hex(0x000000));
  TileStars(c, 12, 700 + uint32_t(which), 0.8f);
  if (which == 0) Asteroid(c, 32, 31, 22, 710);
  if (which == 1) {
    Asteroid(c, 22, 24, 14, 711);
    Asteroid(c, 44, 40, 12, 712);
    Asteroid(c, 20, 48, 6, 713);
  }
  if (which == 2) {
    Rng rng(720);
    for (int i = 0; i < 9; ++i)
      Asteroid(c, rng.Range(10, 54), rng.Range(10, 54), rng.Range(3, 6.5f), 721 + uint32_t(i));
  }
  return c.Quantise(true);
}

Image Station() {
  Canvas c(kStarTilesPicture.width, kStarTilesPicture.height, Hex(0x000000));
  TileStars(c, 12, 730, 0.8f);
  // solar panels
  for (float s : {-1.f, 1.f}) {
    c.FillRect(int(32 + s * 14 - 4), 6, int(32 + s * 14 + 4), 58, Hex(0x1a2a6a));
    for (int y = 6; y <= 58; y += 4) c.Line(32 + s * 14 - 4, float(y), 32 + s * 14 + 4, float(y), 1, Hex(0x4a6ab0));
    c.Line(32 + s * 14, 6, 32 + s * 14, 58, 1, Hex(0x8090a0));
  }
  // the ring and its spokes
  c.Each(0, 0, 63, 63, [&](int x, int y, Rgb& p) {
    float dx = float(x) + 0.5f - 32, dy = float(y) + 0.5f - 32;
    float d = std::sqrt(dx * dx + dy * dy);
    float light = Clamp01(0.6f + (-dx - dy) / 40);
    if (d > 17 && d < 23) {
      // Runs from -1 at the inner edge to 1 at the outer edge, so the ring is brightest along its
      // middle like a tube.
      float across = (d - 20) / 3;
      float k = 0.5f + 0.5f * (1 - across * across) + (-dx - dy) / 60 * across;
      p = Mix(Hex(0x404854), Hex(0xd0d8e0), Clamp01(k * light + 0.1f));
      // The sine crosses zero 16 times in a full turn, which places 16 lit windows evenly around
      // the ring.
      if (std::fabs(std::sin(std::atan2(dy, dx) * 8)) < 0.15f) p = Hex(0xffe080);
    }
    for (int k = 0; k < 4; ++k) {
      float a = float(k) * 1.5707963f + 0.3f;
      float across = std::fabs(-dx * std::sin(a) + dy * std::cos(a));
      float along = dx * std::cos(a) + dy * std::sin(a);
      // Requiring a positive distance along the direction gives one arm for each k. The arm starts
      // inside the hub's radius of 7 and ends past the ring's inner edge at 17, so no gap shows.
      if (across < 1.5f && along > 5 && along < 18) p = Mix(Hex(0x505864), Hex(0xa0a8b0), light);
    }
    if (d < 7) {
      float nz = std::sqrt(1 - (d / 7) * (d / 7));
      p = Mix(Hex(0x303840), Hex(0xe8f0f8), Clamp01(nz * 0.6f + (-dx - dy) / 14 * 0.5f));
      if (d < 2) p = Hex(0x80ffff);
    }
  });
  return c.Quantise(true);
}

Image PlanetTile(int number) {
  Canvas c(kStarTilesPicture.width, kStarTilesPicture.height, Hex(0x000000));
  TileStars(c, 8, 800 + uint32_t(number), 0.7f);
  PlanetLook look = PlanetLookOf(number);
  // A planet with a ring gets a smaller ball so that the ring has room in the tile.
  float r = look.ring > 0 ? 17.f : 25.f;
  DrawPlanetSphere(c, look, 32, 32, r);
  return c.Quantise(true);
}

void GenerateStarTiles(const DatagenContext& ctx) {
  std::vector<Image> frames(tileplan::kStarTiles);
  for (int i = 0; i < tileplan::kStarFieldCount; ++i) frames[size_t(tileplan::kStarFieldFirst + i)] = StarField(i);
  for (int mask = 0; mask < 16; ++mask) frames[size_t(tileplan::kNebulaFirst + mask)] = Nebula(mask);
  for (int i = 0; i < 3; ++i) frames[size_t(tileplan::kAsteroidFirst + i)] = Asteroids(i);
  frames[tileplan::kStationTile] = Station();
  // Planet numbers start at 1 while frames count from 0, so planet 1 lands exactly on the first
  // planet frame.
  for (int p = 1; p <= 32; ++p) frames[size_t(tileplan::kPlanetFirst + p - 1)] = PlanetTile(p);
  WritePicture(ctx, kStarTilesPicture, frames);
  std::vector<Image> planets(frames.begin() + tileplan::kPlanetFirst, frames.begin() + tileplan::kPlanetFirst + 16);
  WriteGallery(ctx, "Gallery_CampaignPlanets", planets, 3, 8);
}

DatagenRegistration registration("12-star-tiles", GenerateStarTiles);

}  // namespace
