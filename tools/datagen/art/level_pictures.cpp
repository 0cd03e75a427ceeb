// The sixteen planet views of the planet screen (208 x 110): each planet's landscape with
// what its mission tells of it.
#include <array>
#include <cmath>

#include "art/art_shared.h"
#include "art/panels.h"
#include "art/picture_file.h"

using namespace art;

namespace {

// The views place much of their scenery with plain numbers such as 96, 100 and 208, so another
// picture size would move the borders and ground fills but not the objects.
constexpr int W = kLevelPicturesPicture.width, H = kLevelPicturesPicture.height;

void Sky(Canvas& c, Rgb top, Rgb horizon, int stars, uint32_t seed) {
  // The gradient covers every pixel, so a view calls this before anything else. The horizon colour
  // is reached only at the bottom row, mostly behind the ground.
  c.VerticalGradient(0, 0, W - 1, H - 1, top, horizon);
  // Stars stay in rows 0 to 60; with a count of 0 the seed has no effect.
  if (stars > 0) DrawStars(c, 0, 0, W - 1, 60, stars, seed, 0.8f);
}

// A ridge line across the picture, filled below with a gradient and lit along its crest.
void Ridge(Canvas& c, float base, float amplitude, float scale, uint32_t seed, Rgb crest, Rgb foot, float sharp = 0) {
  for (int x = 0; x < W; ++x) {
    float n = Fbm(float(x), 0, scale, 4, seed);
    // Folds the noise around 0.5, so that middle values become narrow peaks. The result can pass
    // 1: with sharp 0.5, noise of 0.5 gives 1.25, and the crest then rises a quarter more than the
    // amplitude.
    if (sharp > 0) n = 1 - std::fabs(n * 2 - 1) * sharp + n * (1 - sharp);
    // Rows count downwards, so higher noise gives a smaller row number and a taller ridge.
    float top = base - amplitude * n;
    // Only the sign is used, to choose the bright or the dark crest tint.
    float slope = Fbm(float(x) + 1, 0, scale, 4, seed) - Fbm(float(x) - 1, 0, scale, 4, seed);
    for (int y = std::max(0, int(top)); y < H; ++y) {
      // The fade spans at least 8 rows. A crest at row 104 of 110 therefore gets only part of the
      // way to the foot colour, instead of squeezing the whole gradient into 6 rows.
      float t = Clamp01((float(y) - top) / std::max(8.f, float(H) - top));
      Rgb col = Mix(crest, foot, t);
      if (float(y) - top < 2) col = col * (slope < 0 ? 1.25f : 0.85f);
      // Smooths the crest line: with top at 60.3, row 60 is covered by 0.7 and row 61 fully.
      float cover = Clamp01(float(y) + 1 - top);
      c.Blend(x, y, col * (0.9f + 0.2f * Fbm(float(x), float(y), 6, 3, seed)), cover);
    }
  }
}

// Soft clouds: lit from above, grey underneath, thinning out at their edges.
void Clouds(Canvas& c, int y0, int y1, float cover, Rgb light, Rgb shade, uint32_t seed) {
  c.Each(0, y0, W - 1, y1, [&](int x, int y, Rgb& p) {
    // Stretching y by 2.2 makes the noise change faster downwards than across, which gives long,
    // flat clouds.
    float n = Fbm(float(x), float(y) * 2.2f, 28, 4, seed);
    // More cover lowers both thresholds, so more of the noise turns into cloud: 0.4 gives 0.52 and
    // 0.70.
    float a = Smooth(0.62f - cover * 0.25f, 0.78f - cover * 0.2f, n);
    if (a <= 0) return;
    float below = Fbm(float(x), float(y + 3) * 2.2f, 28, 4, seed);
    Rgb col = Mix(light, shade, Clamp01((below - n) * 6 + 0.4f));
    // Even the thickest cloud lets a tenth of the sky through.
    p = Mix(p, col, a * 0.9f);
  });
}

// A flat-topped mesa with banded cliffs, lit on its left face.
void Mesa(Canvas& c, float x, float w, float top, float ground, Rgb rock) {
  // Each side spreads by a quarter of the height on the way down. A mesa at 150, 46 wide, from row
  // 46 to 96, spreads 12.5 and ends at column 208.5, past the picture, so Canvas::Each has to cope
  // with such bounds. Ground must lie below top, as the difference is a divisor.
  float slope = (ground - top) * 0.25f;
  c.Each(int(x - slope - 1), int(top), int(x + w + slope + 1), int(ground), [&](int px, int py, Rgb& p) {
    float fx = float(px) + 0.5f, fy = float(py) + 0.5f;
    float t = (fy - top) / (ground - top);
    float left = x - slope * t, right = x + w + slope * t;
    if (fx < left || fx > right) return;
    float across = (fx - left) / (right - left);
    // The sine of the row makes level rock layers, and the noise added to its phase bends them.
    float band = std::sin(fy * 1.3f + Fbm(fx, fy, 6, 2, 77) * 3);
    Rgb col = rock * (across < 0.3f ? 1.25f : (across > 0.85f ? 0.65f : 0.9f));
    col = col * (0.9f + 0.12f * band);
    // Replaces the banded colour on the top two rows, so the flat cap stands out as a bright edge.
    if (fy - top < 2) col = rock * 1.45f;
    p = col;
  });
}

void Dome(Canvas& c, float cx, float ground, float r, Rgb colour, bool lit) {
  c.Each(int(cx - r - 1), int(ground - r - 1), int(cx + r + 1), int(ground), [&](int x, int y, Rgb& p) {
    float dx = (float(x) + 0.5f - cx) / r, dy = (float(y) + 0.5f - ground) / r;
    float d2 = dx * dx + dy * dy;
    // Keeps the upper half of the disc. It also guarantees that the square root below gets no
    // negative number.
    if (d2 > 1 || dy > 0) return;
    float nz = std::sqrt(1 - d2);
    // Light comes from the upper left and the front, as on the towers and mesas.
    float light = Clamp01(-0.6f * dx - 0.5f * dy + 0.6f * nz);
    Rgb col = colour * (0.35f + 0.9f * light);
    // Dark seams a quarter of the radius apart, at 1/8, 3/8, 5/8 and 7/8 on both sides of the
    // middle. Adding 8 keeps the fmod argument positive for dx down to -1.
    if (std::fabs(std::fmod(dx * 4 + 8, 1.f) - 0.5f) < 0.06f) col = col * 0.7f;
    // Fades out the last pixel at the rim, so the outline is not jagged.
    p = Mix(p, col, Clamp01((1 - std::sqrt(d2)) * r + 0.5f));
  });
  // Three windows of 2 x 2 pixels, drawn after the shell so that they lie on top of it.
  if (lit)
    for (int i = -1; i <= 1; ++i)
      c.FillRect(int(cx + float(i) * r * 0.45f), int(ground - r * 0.35f), int(cx + float(i) * r * 0.45f) + 1,
                 int(ground - r * 0.35f) + 1, Hex(0xffe080));
}

void Tower(Canvas& c, float x, float ground, float w, float h, Rgb colour, Rgb lights, uint32_t seed) {
  c.Each(int(x), int(ground - h), int(x + w - 1), int(ground - 1), [&](int px, int py, Rgb& p) {
    float t = (float(px) - x) / w;
    Rgb col = colour * (t < 0.35f ? 1.2f : 0.7f);
    // Window places repeat every 3 columns and 4 rows, counted from the tower's own corner; the
    // hash leaves some of them dark. It takes picture coordinates, so two towers with one seed
    // still differ.
    if ((px - int(x)) % 3 == 1 && (py - int(ground - h)) % 4 == 2 && Hash01(px, py, seed) > 0.45f) col = lights;
    p = col;
  });
}

void Ship(Canvas& c, float x, float y, float s, Rgb colour, bool down = true) {
  // Mirrors every vertical offset: with down set, the nose lies 6 * s rows below y and the engine
  // glow above it.
  float d = down ? 1.f : -1.f;
  c.FillPolygon({{x, y + 6 * s * d}, {x + 6 * s, y - 4 * s * d}, {x, y - 1 * s * d}, {x - 6 * s, y - 4 * s * d}},
                colour);
  // A lighter, narrower body shares the nose point and must follow the wings to show.
  c.FillPolygon({{x, y + 6 * s * d}, {x + 2 * s, y - 2 * s * d}, {x - 2 * s, y - 2 * s * d}}, colour * 1.4f);
  c.Glow(x, y - 3 * s * d, 3 * s, Hex(0xff8030), 0.8f);
}

void Smoke(Canvas& c, float x, float y, float height, uint32_t seed) {
  for (int i = 0; i < 14; ++i) {
    float t = float(i) / 13.f;
    // The puffs sway more as they rise and end up 10 pixels further right. The seed only sets the
    // phase of the sway, so the shape has no randomness.
    float px = x + std::sin(t * 3 + float(seed)) * 5 * t + t * 10;
    // Radius grows from 3 to 9 while grey lightens; low opacity lets overlapping puffs build up a
    // dense column.
    c.FillCircle(px, y - t * height, 3 + t * 6, Mix(Hex(0x404040), Hex(0x8a8a8a), t), 0.35f);
  }
}

void Fire(Canvas& c, float x, float y, float s) {
  // Glow, flames and white core go from wide to narrow, each over the one before.
  c.Glow(x, y, 10 * s, Hex(0xff6010), 1.0f);
  for (int i = 0; i < 5; ++i)
    c.FillCircle(x + float(i - 2) * 1.5f * s, y - float(i % 3) * 2 * s, 2.5f * s, Hex(0xffb030), 0.8f);
  c.FillCircle(x, y, 1.5f * s, Hex(0xffffc0));
}

void Pine(Canvas& c, float x, float ground, float h, Rgb colour) {
  c.FillPolygon({{x, ground - h}, {x + h * 0.35f, ground - h * 0.15f}, {x - h * 0.35f, ground - h * 0.15f}}, colour);
  // The lighter left half covers part of the full tree, which leaves the right half in shade.
  c.FillPolygon({{x, ground - h}, {x - h * 0.35f, ground - h * 0.15f}, {x, ground - h * 0.15f}}, colour * 1.35f);
  c.FillRect(int(x), int(ground - h * 0.15f), int(x), int(ground), Hex(0x3a2410));
}

void Lightning(Canvas& c, float x, float y0, float y1, uint32_t seed) {
  // A generator with a fixed seed gives the same bolt on every run.
  Rng rng(seed);
  float px = x, py = y0;
  // Each step goes down by 5 to 10 rows, so the loop ends, though the last piece may run up to 10
  // rows past y1.
  while (py < y1) {
    float nx = px + rng.Range(-6, 6), ny = py + rng.Range(5, 10);
    // The faint wide stroke comes first, as a halo around the thin white one.
    c.Line(px, py, nx, ny, 4, Hex(0xc080ff), 0.3f);
    c.Line(px, py, nx, ny, 1.4f, Hex(0xffffff));
    px = nx, py = ny;
  }
}

void Crystal(Canvas& c, float x, float ground, float w, float h, Rgb colour) {
  c.FillPolygon({{x, ground - h},
                 {x + w, ground - h * 0.7f},
                 {x + w * 0.7f, ground},
                 {x - w * 0.7f, ground},
                 {x - w, ground - h * 0.7f}},
                colour * 0.7f);
  // Repaints the left half brighter than the full outline, so the middle line reads as an edge.
  c.FillPolygon({{x, ground - h}, {x - w, ground - h * 0.7f}, {x - w * 0.7f, ground}, {x, ground}}, colour * 1.25f);
  c.Glow(x, ground - h * 0.5f, w * 2.5f, colour, 0.5f);
}

void SkyPlanet(Canvas& c, int look, float x, float y, float r) { DrawPlanetSphere(c, PlanetLookOf(look), x, y, r); }

// Regulus: the colony under attack
void RegulusView(Canvas& c) {
  // Like the other views this one paints from back to front: a later call covers an earlier one,
  // and moving a line changes what hides what.
  Sky(c, Hex(0x2a5aa8), Hex(0xa8d0f0), 0, 0);
  Clouds(c, 0, 50, 0.35f, Hex(0xffffff), Hex(0x9ab0d0), 1011);
  SkyPlanet(c, 12, 170, 22, 12);
  Ridge(c, 60, 16, 40, 101, Hex(0x6a8ab0), Hex(0x8aa8c0));
  Ridge(c, 80, 14, 30, 102, Hex(0x5a9a3a), Hex(0x2a5a1a));
  Dome(c, 60, 96, 14, Hex(0xc0c8d0), true);
  Dome(c, 88, 98, 9, Hex(0xc0c8d0), true);
  Dome(c, 112, 97, 11, Hex(0xc0c8d0), true);
  Tower(c, 128, 98, 5, 22, Hex(0x8a929c), Hex(0xffe080), 103);
  Smoke(c, 92, 90, 40, 1);
  Fire(c, 90, 92, 1);
  // The four ships alternate between rows 18 and 28.
  for (int i = 0; i < 4; ++i) Ship(c, 40 + float(i) * 30, 18 + float(i % 2) * 10, 1.2f, Hex(0x602020));
  Ridge(c, 104, 4, 20, 104, Hex(0x3a7a2a), Hex(0x1a3a10));
}

// Pyro V: the volcano and the training camp
void PyroVView(Canvas& c) {
  Sky(c, Hex(0x1a0404), Hex(0x8a2a10), 20, 21);
  c.FillPolygon({{60, 96}, {100, 24}, {116, 24}, {160, 96}}, Hex(0x2a1a16));
  c.FillPolygon({{100, 24}, {116, 24}, {108, 40}}, Hex(0xff6010));
  c.Glow(108, 26, 30, Hex(0xff4000), 1.2f);
  // The streams start 2 pixels apart at the crater and end 18 apart at row 96, where the ridge
  // drawn afterwards hides their ends.
  for (int i = 0; i < 3; ++i) c.Line(106.f + float(i) * 2, 30, 84.f + float(i) * 18, 96, 2.5f, Hex(0xff8020));
  Smoke(c, 108, 24, 26, 2);
  Ridge(c, 88, 10, 25, 201, Hex(0x3a2a24), Hex(0x140c0a), 0.5f);
  for (int i = 0; i < 5; ++i) {
    float x = 20 + float(i) * 14;
    c.FillPolygon({{x, 100}, {x + 5, 92}, {x + 10, 100}}, Hex(0x4a4034));
  }
  Tower(c, 170, 100, 6, 26, Hex(0x4a4038), Hex(0xff3020), 202);
  c.Line(0, 104, 208, 100, 3, Hex(0xff5010), 0.6f);
}

// Tau Alpha: a rebel camp in a canyon
void TauAlphaView(Canvas& c) {
  Sky(c, Hex(0xb05a2a), Hex(0xf0c080), 0, 0);
  // Drawn before the ridges, so that hills reaching this high would stand in front of the sun.
  c.FillCircle(50, 30, 12, Hex(0xfff0c0));
  Ridge(c, 56, 22, 35, 301, Hex(0xa05a30), Hex(0xc07a40), 0.7f);
  Ridge(c, 82, 10, 30, 302, Hex(0xd09a58), Hex(0x8a5a2a));
  for (int i = 0; i < 4; ++i) {
    float x = 80 + float(i) * 20;
    c.FillPolygon({{x, 100}, {x + 8, 88}, {x + 16, 100}}, Hex(0x6a7a3a));
    // A darker triangle over the right half gives the tent a shaded side.
    c.FillPolygon({{x + 8, 88}, {x + 16, 100}, {x + 8, 100}}, Hex(0x4a5a2a));
  }
  c.Line(160, 100, 160, 70, 1.5f, Hex(0x303030));
  c.FillCircle(160, 70, 2, Hex(0xff3030));
  Fire(c, 70, 98, 0.8f);
  Ship(c, 150, 30, 1.3f, Hex(0x303a50));
}

// Algenib: the androids' city
void AlgenibView(Canvas& c) {
  Sky(c, Hex(0x0a1028), Hex(0x5a6a9a), 30, 41);
  Ridge(c, 74, 8, 40, 401, Hex(0x3a4a6a), Hex(0x2a3450));
  // Towers 12 wide stand 17 apart, which leaves gaps of 5 columns.
  for (int i = 0; i < 9; ++i) {
    float h = 20 + Hash01(i, 0, 402) * 40;
    Tower(c, 30 + float(i) * 17, 100, 12, h, Hex(0x7a8aa0), Hex(0x60f0ff), 403 + uint32_t(i));
    // A mast two columns wide; it reuses h so that it ends on the roof whatever height the hash
    // gave.
    c.FillRect(30 + i * 17 + 5, int(100 - h) - 4, 30 + i * 17 + 6, int(100 - h), Hex(0xa0b0c0));
  }
  c.FillRect(0, 100, W - 1, H - 1, Hex(0x2a3040));
  // Each line ends 40 columns to the left of where it starts, so the ground seems to recede at a
  // slant. The first ones leave the picture at the left edge.
  for (int x = 0; x < W; x += 8) c.Line(float(x), 100, float(x - 40), 110, 1, Hex(0x40e0ff), 0.5f);
  Ship(c, 40, 26, 1.2f, Hex(0x6a2020));
  Ship(c, 60, 40, 1, Hex(0x6a2020));
}

// Omicron Sigma: Keldor's headquarters
void OmicronSigmaView(Canvas& c) {
  Sky(c, Hex(0x0a0202), Hex(0x5a1010), 40, 51);
  Ridge(c, 70, 14, 30, 501, Hex(0x3a1a18), Hex(0x1a0a08), 0.6f);
  c.FillPolygon({{50, 100}, {70, 60}, {138, 60}, {158, 100}}, Hex(0x3a3034));
  c.FillPolygon({{70, 60}, {90, 60}, {74, 100}, {50, 100}}, Hex(0x5a4a4c));
  Tower(c, 84, 60, 10, 30, Hex(0x4a3c40), Hex(0xff2020), 502);
  Tower(c, 114, 60, 10, 36, Hex(0x4a3c40), Hex(0xff2020), 503);
  // The middle tower is the tallest, with its top at row 16; the glow that follows sits just above
  // it.
  Tower(c, 98, 60, 12, 44, Hex(0x5a4c50), Hex(0xff4020), 504);
  c.Glow(104, 14, 8, Hex(0xff2020), 1);
  Ridge(c, 104, 4, 20, 505, Hex(0x2a1410), Hex(0x100808));
}

// Algol: storms of the Chaos Lords
void AlgolView(Canvas& c) {
  Sky(c, Hex(0x200830), Hex(0x8a3a8a), 0, 0);
  // Circles of radius 18 only 26 apart overlap into one unbroken bank of cloud.
  for (int i = 0; i < 8; ++i) c.FillCircle(20 + float(i) * 26, 14 + float(i % 3) * 6, 18, Hex(0x3a1040), 0.6f);
  // Both bolts are drawn before the ridge, so their lower ends disappear behind it.
  Lightning(c, 60, 10, 90, 61);
  Lightning(c, 150, 20, 84, 62);
  Ridge(c, 82, 12, 25, 601, Hex(0x4a2050), Hex(0x1a0820), 0.8f);
  for (int i = 0; i < 6; ++i) {
    float x = 20 + float(i) * 34, h = 30 + Hash01(i, 1, 602) * 30;
    c.FillPolygon({{x - 6, 100}, {x + 2, 100 - h}, {x + 6, 100}}, Hex(0x2a0a2a));
    // Shares its left foot and tip with the dark spire and covers its left side only, as the lit
    // face.
    c.FillPolygon({{x - 6, 100}, {x + 2, 100 - h}, {x - 1, 100}}, Hex(0x5a2a5a));
  }
  c.FillRect(0, 100, W - 1, H - 1, Hex(0x1a0818));
}

// Mirfak: the outpost in the ice
void MirfakView(Canvas& c) {
  Sky(c, Hex(0x6a8ac0), Hex(0xd8e8f8), 0, 0);
  Ridge(c, 60, 20, 30, 701, Hex(0xe8f0ff), Hex(0x9ab0d0), 0.8f);
  Ridge(c, 86, 8, 40, 702, Hex(0xf4f8ff), Hex(0xc0d0e8));
  c.FillRect(80, 84, 140, 100, Hex(0x5a6270));
  c.FillRect(80, 84, 140, 86, Hex(0x8a929c));
  for (int x = 86; x < 136; x += 10) c.FillRect(x, 90, x + 4, 93, Hex(0xffe080));
  c.Line(150, 100, 156, 70, 1.5f, Hex(0x404048));
  c.FillCircle(158, 68, 7, Hex(0xa0a8b0));
  // A smaller, darker circle one column to the right leaves a rim that is thicker on the left,
  // which turns the disc into a tilted dish.
  c.FillCircle(159, 68, 5, Hex(0x6a7280));
  Ship(c, 40, 28, 1.3f, Hex(0x2a2a40));
}

// Aldebaran: the city without its shield
void AldebaranView(Canvas& c) {
  Sky(c, Hex(0x203a80), Hex(0x80b0e0), 0, 0);
  Ridge(c, 84, 6, 40, 801, Hex(0x4a7a5a), Hex(0x2a4a3a));
  for (int i = 0; i < 8; ++i)
    Tower(c, 50 + float(i) * 14, 100, 10, 14 + Hash01(i, 2, 802) * 26, Hex(0xb0b8c8), Hex(0xffe080), 803 + uint32_t(i));
  // Sixty pieces of 0.0524 radians make half a turn. Starting at pi the sine is negative, so the
  // arc rises above row 100.
  for (int k = 0; k < 60; ++k) {
    float a0 = 3.1416f + float(k) * 0.0524f;
    // Leaves out pieces to show a broken shield: piece 0 has sine 0 and is drawn, piece 1 has sine
    // 0.99 and is skipped.
    if (std::sin(float(k) * 1.7f) > 0.3f) continue;
    c.Line(104 + std::cos(a0) * 70, 100 + std::sin(a0) * 66, 104 + std::cos(a0 + 0.0524f) * 70,
           100 + std::sin(a0 + 0.0524f) * 66, 2, Hex(0x60ffff), 0.7f);
  }
  Ship(c, 50, 20, 1.2f, Hex(0x602020));
  Ship(c, 150, 28, 1.2f, Hex(0x602020));
  c.FillRect(0, 100, W - 1, H - 1, Hex(0x2a3a2a));
}

// Alamak: forests and a few huts
void AlamakView(Canvas& c) {
  Sky(c, Hex(0x5a8ac0), Hex(0xc8e0d0), 0, 0);
  Clouds(c, 0, 44, 0.4f, Hex(0xffffff), Hex(0xa0b0c0), 1012);
  Ridge(c, 64, 14, 40, 901, Hex(0x4a7a4a), Hex(0x3a6a3a));
  Ridge(c, 86, 8, 30, 902, Hex(0x5a8a3a), Hex(0x2a4a1a));
  // Place, foot and height take different hash arguments, so that they vary independently of each
  // other.
  for (int i = 0; i < 22; ++i)
    Pine(c, 4 + float(i) * 9.5f + Hash01(i, 3, 903) * 4, 96 + Hash01(i, 4, 904) * 6, 16 + Hash01(i, 5, 905) * 10,
         Hex(0x1a4a1a));
  // The huts come after the trees and stand in front of them.
  for (int i = 0; i < 3; ++i) {
    float x = 120 + float(i) * 22;
    c.FillRect(int(x), 96, int(x) + 12, 104, Hex(0x7a5a30));
    c.FillPolygon({{x - 2, 96}, {x + 6, 89}, {x + 14, 96}}, Hex(0x8a3a20));
  }
  Ship(c, 70, 24, 1.1f, Hex(0x402030));
  Ship(c, 90, 16, 1.1f, Hex(0x402030));
}

// Mirach II: the sea and its platforms
void MirachIIView(Canvas& c) {
  Sky(c, Hex(0x3a5a8a), Hex(0xb0c8e0), 0, 0);
  Clouds(c, 0, 60, 0.6f, Hex(0xf4f8ff), Hex(0x8a98b0), 1010);
  // Paints over everything from row 66 down, so the platforms and glints must follow.
  c.VerticalGradient(0, 66, W - 1, H - 1, Hex(0x2a6aa0), Hex(0x0a2a5a));
  // Glints lie on every third row only. Adding y to the phase shifts them from row to row, so they
  // form no columns.
  for (int y = 68; y < H; y += 3)
    for (int x = 0; x < W; ++x)
      if (std::sin(float(x) * 0.3f + float(y)) > 0.8f) c.Blend(x, y, Hex(0x9ad0f0), 0.6f);
  // Both towers use one seed, yet their windows can differ because the hash depends on the
  // position.
  for (float x : {50.f, 130.f}) {
    c.FillRect(int(x), 70, int(x) + 30, 76, Hex(0x6a7280));
    c.FillRect(int(x) + 4, 76, int(x) + 6, 88, Hex(0x4a5260));
    c.FillRect(int(x) + 24, 76, int(x) + 26, 88, Hex(0x4a5260));
    Tower(c, x + 10, 70, 8, 14, Hex(0x8a929c), Hex(0xffe080), 1001);
  }
  Ship(c, 100, 30, 1.4f, Hex(0x4a5a2a));
  Ship(c, 170, 40, 1.1f, Hex(0x4a5a2a));
}

// Polaris: half terraformed
void PolarisView(Canvas& c) {
  Sky(c, Hex(0x4a6aa0), Hex(0xc0c8d8), 0, 0);
  Ridge(c, 70, 12, 35, 1101, Hex(0x8a8a8a), Hex(0x6a6a6a));
  c.Each(0, 70, W - 1, H - 1, [&](int x, int y, Rgb& p) {
    // The border between green and bare land swings between columns 90 and 110.
    float edge = 100 + 10 * std::sin(float(y) * 0.3f);
    if (float(x) < edge)
      p = Mix(Hex(0x4a9a3a), Hex(0x2a5a1a), float(y - 70) / 40.f) * (0.9f + 0.2f * Hash01(x, y, 1102));
    else p = Mix(Hex(0x8a8276), Hex(0x5a5248), float(y - 70) / 40.f) * (0.9f + 0.2f * Hash01(x, y, 1103));
  });
  for (int i = 0; i < 6; ++i) Pine(c, 10 + float(i) * 14, 96, 14, Hex(0x1a5a1a));
  Tower(c, 140, 100, 8, 40, Hex(0x9aa0a8), Hex(0x60ff60), 1104);
  Tower(c, 170, 100, 8, 30, Hex(0x9aa0a8), Hex(0x60ff60), 1105);
  // Centred two rows above the top of the 40-pixel tower.
  c.Glow(144, 58, 10, Hex(0x80ff80), 0.8f);
  Ship(c, 120, 24, 1.2f, Hex(0x502020));
}

// Deneb III: a peaceful valley at dawn
void DenebIIIView(Canvas& c) {
  Sky(c, Hex(0x4a6aa8), Hex(0xf0b890), 0, 0);
  c.Glow(40, 64, 40, Hex(0xffd0a0), 0.6f);
  // Centred at row 64, close to the first ridge's base line, so the hills drawn later hide the
  // sun's lower part.
  c.FillCircle(40, 64, 14, Hex(0xfff0c0));
  Clouds(c, 10, 56, 0.3f, Hex(0xffe0d0), Hex(0xa07890), 1013);
  Ridge(c, 66, 14, 40, 1201, Hex(0x6a8a9a), Hex(0x5a7a8a));
  Ridge(c, 84, 8, 30, 1202, Hex(0x7ab08a), Hex(0x3a6a4a));
  for (int i = 0; i < 5; ++i) {
    float x = 60 + float(i) * 24;
    c.FillRect(int(x), 92, int(x) + 12, 100, Hex(0xe0d8c0));
    c.FillPolygon({{x - 2, 92}, {x + 6, 85}, {x + 14, 92}}, Hex(0x3a6aa0));
    c.FillRect(int(x) + 4, 95, int(x) + 6, 97, Hex(0xffe080));
  }
  Ship(c, 150, 20, 1.1f, Hex(0x3a3a3a));
}

// Schedir: crystals in the other dimension
void SchedirView(Canvas& c) {
  Sky(c, Hex(0x0a0418), Hex(0x4a1a6a), 40, 131);
  // Three flattened rings with radii of 30, 44 and 58. Forty steps of 0.157 add up to 6.28, one
  // full turn.
  for (int i = 0; i < 3; ++i) {
    float r = 30 + float(i) * 14;
    for (int k = 0; k < 40; ++k) {
      float a = float(k) * 0.157f;
      c.Line(150 + std::cos(a) * r, 30 + std::sin(a) * r * 0.4f, 150 + std::cos(a + 0.157f) * r,
             30 + std::sin(a + 0.157f) * r * 0.4f, 1.5f, Hex(0xa040ff), 0.4f);
    }
  }
  c.FillRect(0, 96, W - 1, H - 1, Hex(0x1a0828));
  Crystal(c, 40, 100, 10, 50, Hex(0xd060f0));
  Crystal(c, 70, 102, 7, 34, Hex(0x40e0f0));
  Crystal(c, 120, 100, 12, 60, Hex(0xd060f0));
  Crystal(c, 160, 104, 8, 30, Hex(0x40e0f0));
}

// Alcyone: Keldor's main outpost under a ringed giant
void AlcyoneView(Canvas& c) {
  Sky(c, Hex(0x0a0a1a), Hex(0x3a3050), 40, 141);
  SkyPlanet(c, 14, 150, 30, 22);
  Ridge(c, 80, 8, 40, 1401, Hex(0x4a4a5a), Hex(0x2a2a3a));
  c.FillRect(30, 78, 130, 100, Hex(0x5a5a64));
  c.FillRect(30, 78, 130, 80, Hex(0x8a8a94));
  for (int i = 0; i < 3; ++i) {
    float x = 45 + float(i) * 32;
    c.FillCircle(x, 78, 6, Hex(0x6a6a74));
    // The barrel begins at the turret's centre and is drawn over it, pointing up and to the right.
    c.Line(x, 78, x + 14, 62, 3, Hex(0x9a9aa4));
  }
  for (int x = 34; x < 128; x += 8) c.FillRect(x, 88, x + 3, 90, Hex(0xff4030));
  c.FillRect(0, 100, W - 1, H - 1, Hex(0x202028));
}

// Bad Lands: red mesas and the last outpost
void BadLandsView(Canvas& c) {
  Sky(c, Hex(0x8a3a1a), Hex(0xe0a070), 0, 0);
  Clouds(c, 0, 40, 0.25f, Hex(0xf0c090), Hex(0xa06040), 1015);
  Mesa(c, 150, 46, 46, 96, Hex(0x8a3a20));
  Mesa(c, 22, 36, 54, 96, Hex(0x9a4424));
  Mesa(c, 92, 26, 64, 96, Hex(0x7a3018));
  // The floor starts at row 96, where the mesas end, and covers their last row.
  c.FillRect(0, 96, W - 1, H - 1, Hex(0xb07040));
  // Comes after the floor, because its lower rows reach down to 98.
  c.FillRect(120, 88, 146, 98, Hex(0x4a4040));
  c.FillRect(124, 82, 132, 88, Hex(0x5a5050));
  c.FillCircle(128, 80, 2, Hex(0xff3020));
  Smoke(c, 60, 94, 30, 3);
}

// Death Planet: Keldor's home world
void DeathPlanetView(Canvas& c) {
  Sky(c, Hex(0x100000), Hex(0x6a0a04), 30, 161);
  SkyPlanet(c, 5, 40, 24, 10);
  Ridge(c, 72, 18, 25, 1601, Hex(0x2a2424), Hex(0x0c0a0a), 0.8f);
  // the skull mountain
  c.FillPolygon({{74, 100}, {78, 50}, {104, 36}, {130, 50}, {134, 100}}, Hex(0x3a3432));
  c.FillPolygon({{74, 100}, {78, 50}, {104, 36}, {98, 100}}, Hex(0x5a524e));
  c.FillCircle(94, 60, 6, Hex(0x000000));
  c.FillCircle(114, 60, 6, Hex(0x000000));
  // The glow has to follow the black sockets, which would otherwise blot it out.
  c.Glow(94, 60, 6, Hex(0xff2000), 1.2f);
  c.Glow(114, 60, 6, Hex(0xff2000), 1.2f);
  for (int i = 0; i < 5; ++i) c.FillRect(92 + i * 5, 80, 94 + i * 5, 88, Hex(0x0a0808));
  for (int i = 0; i < 6; ++i) Fire(c, 10 + float(i) * 36, 102 + float(i % 2) * 3, 0.8f);
  // Drawn last so that it cuts off the fires at row 104; of those centred at row 105 only the
  // upper flames show.
  c.FillRect(0, 104, W - 1, H - 1, Hex(0x140808));
}

// One drawing per planet, in planet order: frame n - 1 of the pictures shows planet n.
struct PlanetViewDrawing {
  const char* planet;
  void (*draw)(Canvas& c);
};

// The order decides which planet gets which frame. The size is fixed at 16, so removing a row
// would leave a null draw pointer at the end, which Scene would call.
constexpr std::array<PlanetViewDrawing, 16> kPlanetViews{{
    {"Regulus", RegulusView},
    {"Pyro V", PyroVView},
    {"Tau Alpha", TauAlphaView},
    {"Algenib", AlgenibView},
    {"Omicron Sigma", OmicronSigmaView},
    {"Algol", AlgolView},
    {"Mirfak", MirfakView},
    {"Aldebaran", AldebaranView},
    {"Alamak", AlamakView},
    {"Mirach II", MirachIIView},
    {"Polaris", PolarisView},
    {"Deneb III", DenebIIIView},
    {"Schedir", SchedirView},
    {"Alcyone", AlcyoneView},
    {"Bad Lands", BadLandsView},
    {"Death Planet", DeathPlanetView},
}};

// Planets past the sixteenth (and before the first) show Keldor's home world.
const PlanetViewDrawing& ViewOf(int planet) {
  // Planet 1 gives index 0 and planet 16 index 15; 0 and 17 both fall back to index 15.
  return kPlanetViews[planet >= 1 && planet <= int(kPlanetViews.size()) ? size_t(planet - 1) : kPlanetViews.size() - 1];
}

// Both the generated frames and PlanetView come through here, so a preview matches the written
// picture.
Image Scene(const PlanetViewDrawing& view) {
  Canvas c(W, H);
  view.draw(c);
  // a thin dark frame so the view sits in its panel
  c.Each(0, 0, W - 1, H - 1, [&](int x, int y, Rgb& p) {
    // Darkens what the view has drawn, so it has to come after draw and before the colours are
    // reduced to the palette.
    if (x == 0 || y == 0 || x == W - 1 || y == H - 1) p = p * 0.4f;
  });
  Image img = c.Quantise(true);
  // Works on palette indices, so it can only follow Quantise.
  img.AvoidGlassIndex();  // the mission dialog shows these pictures in a window
  return img;
}

}  // namespace

Image art::PlanetView(int planet) { return Scene(ViewOf(planet)); }

namespace {

void GenerateLevelPictures(const DatagenContext& ctx) {
  std::vector<Image> frames;
  for (const PlanetViewDrawing& view : kPlanetViews) frames.push_back(Scene(view));
  WritePicture(ctx, kLevelPicturesPicture, frames);
}

DatagenRegistration registration("13-planet-views", GenerateLevelPictures);

}  // namespace
