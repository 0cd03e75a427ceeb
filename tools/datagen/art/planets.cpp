// Planets: one look per planet, painted as lit spheres for the star map and the cockpit.
#include <algorithm>
#include <cmath>

#include "art/art_shared.h"

namespace art {

namespace {
PlanetLook BaseLook(int number) {
  // deep, mid, light, atmosphere, land, bands, ice, lava, clouds, ring, seed
  switch (number) {
    case 1:  // Regulus: a green and blue colony world
      return {Hex(0x103a80), Hex(0x2a7a3a), Hex(0x8ab060), Hex(0x80c0ff), 0.45f, 0, 0.5f, 0, 0.55f, 0, 11};
    case 2:  // Pyro V: black rock split by lava
      return {Hex(0x140c0a), Hex(0x3a2a24), Hex(0x5a4034), Hex(0xff6020), 0.6f, 0, 0, 0.9f, 0.1f, 0, 12};
    case 3:  // Tau Alpha: dry orange highlands
      return {Hex(0x6a3a1a), Hex(0xb07a40), Hex(0xe0b878), Hex(0xffc080), 0.6f, 0, 0.2f, 0, 0.25f, 0, 13};
    case 4:  // Algenib: the androids' grey machine world
      return {Hex(0x2a3038), Hex(0x5a6674), Hex(0x98a8b8), Hex(0x90e0ff), 0.5f, 0.3f, 0, 0, 0.1f, 0, 14};
    case 5:  // Omicron Sigma: Keldor's dark red fortress world
      return {Hex(0x2a0808), Hex(0x6a1a14), Hex(0xa04a30), Hex(0xff4040), 0.5f, 0, 0, 0.35f, 0.15f, 0, 15};
    case 6:  // Algol: storms of the Chaos Lords
      return {Hex(0x300c40), Hex(0x7a2a6a), Hex(0xd070a0), Hex(0xff80ff), 0.5f, 0.7f, 0, 0, 0.5f, 0, 16};
    case 7:  // Mirfak: an icy outpost
      return {Hex(0x4a6a9a), Hex(0x9ac0e0), Hex(0xf0f8ff), Hex(0xc0e0ff), 0.5f, 0, 0.9f, 0, 0.3f, 0, 17};
    case 8:  // Aldebaran: its broken shield still flickers around it
      return {Hex(0x1a3a6a), Hex(0x3a7a8a), Hex(0xa0c0a0), Hex(0x40ffff), 0.5f, 0, 0.3f, 0, 0.4f, 0, 18};
    case 9:  // Alamak: forests and hills
      return {Hex(0x1a3a14), Hex(0x3a6a24), Hex(0x8a8a40), Hex(0x90d090), 0.55f, 0, 0.25f, 0, 0.35f, 0, 19};
    case 10:  // Mirach II: an ocean world
      return {Hex(0x08205a), Hex(0x1a5aa0), Hex(0x50c0d0), Hex(0x60a0ff), 0.2f, 0, 0.3f, 0, 0.6f, 0, 20};
    case 11:  // Polaris: half terraformed, green on one side and bare on the other
      return {Hex(0x5a4a3a), Hex(0x2a7a34), Hex(0x9a8a6a), Hex(0xa0d0ff), 0.5f, 0, 0.3f, 0, 0.3f, 0, 21};
    case 12:  // Deneb III: a quiet pale green world
      return {Hex(0x1a5a6a), Hex(0x5aa07a), Hex(0xc0e0a0), Hex(0xc0ffe0), 0.5f, 0, 0.4f, 0, 0.45f, 0, 22};
    case 13:  // Schedir: lost in another dimension
      return {Hex(0x18082a), Hex(0x5a1a8a), Hex(0x40e0f0), Hex(0xff60ff), 0.5f, 0.2f, 0, 0.5f, 0.2f, 0, 23};
    case 14:  // Alcyone: a ringed giant, strategic for Keldor
      return {Hex(0x6a4a2a), Hex(0xb08a5a), Hex(0xf0d8a8), Hex(0xffe0a0), 0.5f, 1.0f, 0, 0, 0, 0.35f, 24};
    case 15:  // Bad Lands: cratered red desert
      return {Hex(0x4a1a0a), Hex(0x8a3a1a), Hex(0xc07040), Hex(0xff9060), 0.6f, 0, 0, 0, 0.05f, 0, 25};
    case 16:  // Death Planet: grey ash and red fire
      return {Hex(0x080606), Hex(0x221c1a), Hex(0x4a3e38), Hex(0xff2010), 0.5f, 0, 0, 1.0f, 0, 0, 26};
    default: {
      // Further planets: gas giants, moons and strange worlds.
      Rng rng(uint32_t(number) * 977u);
      static const uint32_t hues[][3] = {{0x201040, 0x6040a0, 0xc0a0ff}, {0x3a2a10, 0x9a7a40, 0xf0e0b0},
                                         {0x0a2a2a, 0x2a8a8a, 0xa0f0e0}, {0x3a0a0a, 0xa03a2a, 0xffb080},
                                         {0x202020, 0x707070, 0xd0d0d0}, {0x0a1a4a, 0x3a6ad0, 0xc0e0ff},
                                         {0x2a3a0a, 0x7a9a2a, 0xe0f0a0}, {0x4a2a3a, 0xb06a8a, 0xffc0e0}};
      const uint32_t* h = hues[number % 8];
      PlanetLook look{Hex(h[0]), Hex(h[1]), Hex(h[2]), Hex(h[2]), rng.Range(0.3f, 0.7f), 0,
                      0,         0,         0,         0,         uint32_t(number) * 31u};
      int kind = number % 4;
      if (kind == 0) look.bands = rng.Range(0.6f, 1.f);
      if (kind == 1) look.clouds = rng.Range(0.3f, 0.6f), look.ice = rng.Range(0, 0.6f);
      if (kind == 2) look.ring = rng.Range(0.25f, 0.45f), look.bands = 0.5f;
      if (kind == 3) look.land = 0.8f;
      if (number % 7 == 0) look.lava = 0.5f;
      return look;
    }
  }
}
}  // namespace

PlanetLook PlanetLookOf(int number) {
  PlanetLook look = BaseLook(number);
  look.number = number;
  return look;
}

namespace {

// Surface colour at a point of the sphere (lon, lat in radians).
Rgb Surface(const PlanetLook& p, int number, float lon, float lat, int octaves, float& emission) {
  emission = 0;
  float u = lon * 8, v = lat * 8;
  float n = Fbm(u, v, 3.2f, octaves, p.seed);
  Rgb c;
  if (p.bands > 0) {
    float b = std::sin(lat * 14 + (Fbm(u, v, 3, octaves, p.seed + 1) - 0.5f) * 6 * p.bands);
    float t = 0.5f + 0.5f * b;
    c = t < 0.5f ? Mix(p.deep, p.mid, t * 2) : Mix(p.mid, p.light, (t - 0.5f) * 2);
    c = Mix(c, Mix(p.mid, p.light, n), 1 - p.bands);
  } else {
    float land = n + (p.land - 0.5f) * 0.5f;
    if (land < 0.5f) c = Mix(p.deep, Mix(p.deep, p.mid, 0.5f), land * 2);
    else c = Mix(p.mid, p.light, Clamp01((land - 0.5f) * 3));
  }
  if (number == 11 && lon > 0.2f) {
    // the unfinished half: bare grey rock
    float k = Smooth(0.2f, 0.5f, lon);
    c = Mix(c, Mix(Hex(0x4a4440), Hex(0x8a8078), n), k);
  }
  if (p.ice > 0 && std::fabs(lat) > 1.5707963f * (1 - p.ice * 0.45f) + (n - 0.5f) * 0.3f)
    c = Mix(c, Hex(0xf0f8ff), 0.9f);
  if (p.lava > 0) {
    float crack = std::fabs(Fbm(u + 50, v, 3.5f, std::min(octaves, 3), p.seed + 7) - 0.5f);
    float width = 0.045f * p.lava;
    if (crack < width) emission = Clamp01(1 - crack / width);
  }
  if (number == 15 || number == 16 || number == 3) {
    // craters
    CellInfo cell = TileVoronoi(u * 4 + 64, v * 4 + 64, 64, 5, p.seed + 9);
    float r = cell.d1 / (2.5f + float(cell.id % 4));
    if (r < 1) c = c * (r < 0.8f ? 0.75f + 0.2f * r : 1.2f);
  }
  if (p.clouds > 0) {
    float cl = Fbm(u * 0.8f + 40, v * 1.1f, 2.5f, octaves, p.seed + 3);
    float a = Smooth(0.58f - p.clouds * 0.2f, 0.8f, cl);
    c = Mix(c, Hex(0xf4f8ff), a * 0.8f);
  }
  return c;
}

}  // namespace

void DrawPlanetSphere(Canvas& c, const PlanetLook& look, float cx, float cy, float r) {
  int number = look.number;
  const float lx = -0.55f, ly = -0.5f, lz = 0.67f;
  auto ring = [&](bool front) {
    if (look.ring <= 0) return;
    c.Each(int(cx - r * 2.2f), int(cy - r * 1.2f), int(cx + r * 2.2f), int(cy + r * 1.2f), [&](int x, int y, Rgb& p) {
      float dx = (float(x) + 0.5f - cx), dy = (float(y) + 0.5f - cy);
      float rx = dx, ry = dy / look.ring;
      float d = std::sqrt(rx * rx + ry * ry) / r;
      if (d < 1.3f || d > 2.05f) return;
      bool isFront = dy > 0;
      if (isFront != front) return;
      if (!front && dx * dx + dy * dy < r * r) return;
      float band = 0.55f + 0.45f * std::sin(d * 40);
      float a = band * Smooth(1.3f, 1.38f, d) * (1 - Smooth(1.95f, 2.05f, d));
      p = Mix(p, Mix(look.mid, look.light, band) * (front ? 1.f : 0.7f), a * 0.85f);
    });
  };
  ring(false);
  c.Each(int(cx - r - 3), int(cy - r - 3), int(cx + r + 3), int(cy + r + 3), [&](int x, int y, Rgb& p) {
    float dx = (float(x) + 0.5f - cx) / r, dy = (float(y) + 0.5f - cy) / r;
    float d2 = dx * dx + dy * dy;
    float d = std::sqrt(d2);
    if (d > 1.12f) return;
    // atmosphere halo on the lit side
    float halo = Clamp01((1.12f - d) / 0.12f) * Clamp01(0.5f - dx * 0.5f - dy * 0.5f);
    if (d >= 1) {
      p = p + look.atmosphere * (halo * halo * 0.5f);
      return;
    }
    float nz = std::sqrt(1 - d2);
    float lon = std::atan2(dx, nz), lat = std::asin(std::clamp(dy, -1.f, 1.f));
    float emission;
    int octaves = std::clamp(int(std::log2(r)) + 1, 3, 8);
    Rgb s = Surface(look, number, lon, lat, octaves, emission);
    float diff = Clamp01(dx * lx + dy * ly + nz * lz);
    float light = 0.06f + 1.05f * std::pow(diff, 0.8f);
    Rgb col = s * light;
    float rim = std::pow(1 - nz, 3.f);
    col = col + look.atmosphere * (rim * 0.6f * Clamp01(diff * 1.5f + 0.2f));
    if (emission > 0) {
      Rgb hot =
          number == 13 ? Mix(Hex(0x8020ff), Hex(0x60ffff), emission) : Mix(Hex(0xff3000), Hex(0xffe070), emission);
      col = Mix(col, hot, emission * 0.9f);
    }
    float cover = Clamp01((1 - d) * r + 0.5f);
    p = Mix(p, col, cover);
  });
  ring(true);
  if (number == 8) {
    // the damaged shield: a broken shell of light
    c.Each(int(cx - r - 6), int(cy - r - 6), int(cx + r + 6), int(cy + r + 6), [&](int x, int y, Rgb& p) {
      float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - cy;
      float d = std::sqrt(dx * dx + dy * dy) / r;
      float a = std::atan2(dy, dx);
      if (d > 1.1f && d < 1.2f && std::sin(a * 5) > -0.2f && std::sin(a * 17) > -0.5f) p = Mix(p, Hex(0x60ffff), 0.7f);
    });
  }
}

void DrawStars(Canvas& c, int x0, int y0, int x1, int y1, int count, uint32_t seed, float brightness) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    int x = rng.Int(x0, x1 + 1), y = rng.Int(y0, y1 + 1);
    float b = rng.Unit();
    float kind = rng.Unit();
    Rgb col = kind < 0.6f ? Hex(0xffffff) : (kind < 0.8f ? Hex(0xa0c0ff) : Hex(0xffe0a0));
    float v = (0.3f + 0.7f * b * b) * brightness;
    c.Blend(x, y, col * v + c.Get(x, y) * (1 - v), 1);
    if (b > 0.85f) {
      for (auto [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
        if (c.In(x + dx, y + dy)) c.Blend(x + dx, y + dy, col * v, 0.45f);
    }
  }
}

}  // namespace art
