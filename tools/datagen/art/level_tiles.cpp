// The 150 level tiles: eight terrain themes of sixteen corner tiles and a ground variant each,
// the animated fills, the runway lights, a black tile and a seam plate (see tile_plan.h).
// Every texture repeats every 64 pixels and every border follows the corner field, so any grid
// of corner values joins without seams. Light falls from the top left.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <tuple>

#include "art/picture_file.h"
#include "art/terrain_field.h"
#include "tile_plan.h"

using namespace art;
using tileplan::Theme;

namespace {

constexpr float kTwoPi = 6.2831853f;

Rgb Lit(Rgb c, float k) { return c * k; }

// Brightness of a slope whose height rises towards (nx, ny) (unit vector): lit when it faces
// the top left.
float SlopeLight(float nx, float ny) { return -(nx * -0.7071f + ny * -0.7071f); }

// Shading of a bumpy surface of height h (0..1): brighter where it rises towards the top left.
template <class F>
float Relief(F h, float x, float y, float strength) {
  // The two samples lie one pixel up-left and one pixel down-right, so a flat surface gives
  // exactly 1. With strength 4 and a height difference of 0.05 the factor is 1.2. Nothing clamps
  // the result.
  return 1 + strength * (h(x - 1, y - 1) - h(x + 1, y + 1));
}

// Thin winding lines where a noise crosses its middle: cracks, veins, hedges.
float RidgeLine(float x, float y, int cells, uint32_t seed, float width) {
  // The line is strongest where the noise equals 0.5 and fades linearly to 0 at a distance of
  // width in noise units, not pixels. With width 0.035, a noise of 0.52 gives about 0.43, which
  // callers use as a blend weight.
  float n = TileFbm(x, y, 64, cells, 3, seed);
  return Clamp01(1 - std::fabs(n - 0.5f) / width);
}

// Forest canopy: round crowns lit from the top left. Returns the crown's height 0..1.
float Canopy(float x, float y, int cells, uint32_t seed, Rgb& colour, Rgb dark, Rgb light) {
  CellInfo v = TileVoronoi(x, y, 64, cells, seed);
  // A crown reaches 0.72 of a cell's width, about 6.6 pixels with 7 cells, so close neighbours
  // overlap and are cut off where the other centre is nearer.
  float radius = 64.f / float(cells) * 0.72f;
  float r = v.d1 / radius;
  // The height is that of a half sphere. Outside the radius it is 0, which also keeps the root
  // from getting a negative argument; callers read a height near 0 as the gap between crowns.
  float hgt = r < 1 ? std::sqrt(1 - r * r) : 0;
  float lx = (v.fx - x) / radius, ly = (v.fy - y) / radius;  // towards the crown's middle
  // The vector points at the crown's middle, so it is positive on the upper left side. With lx =
  // ly = 0.5 the height is 0.71 and the lightness 1.05, which is clamped to 1; with both at -0.5
  // it drops to 0.56.
  float lightness = 0.45f + 0.5f * hgt + 0.35f * (lx * -0.7f + ly * -0.7f) * -1.f;
  float tint = float(v.id % 7) / 6.f - 0.5f;
  Rgb c = Mix(dark, light, Clamp01(lightness));
  c = c + Rgb{tint * 14, tint * 6, -tint * 8};
  c = c * (0.9f + 0.2f * TileFbm(x, y, 64, 16, 1, seed + 3));
  colour = c;
  return hgt;
}

// ---------------------------------------------------------------- colony: fields and forest

Rgb ColonyGround(float x, float y, bool variant) {
  // A meadow: patches of lighter and darker grass, tufts, a few flowers and bushes.
  auto h = [](float u, float v) { return TileFbm(u, v, 64, 4, 3, 102); };
  float n = h(x, y);
  float fine = TileFbm(x, y, 64, 16, 2, 104);
  Rgb c = Mix(Hex(0x3a7424), Hex(0x6a9c38), Clamp01(n * 1.1f - 0.05f)) * (0.93f + 0.14f * fine);
  c = c * Relief(h, x, y, 1.5f);
  // The hash is taken per whole pixel, so a tuft or flower is a single dot. The high end of the
  // range gives dark tufts and the low end is split between yellow and white flowers, so one draw
  // decides among all three.
  float tuft = Hash01(int(x), int(y), 106);
  if (tuft > 0.97f) c = c * 0.8f;
  else if (tuft < 0.012f) c = Hex(0xf0e070);
  else if (tuft < 0.02f) c = Hex(0xf0f0f0);
  // The shadows are painted in a loop of their own, 2.5 pixels down and right, and the bushes
  // after them, so a bush covers the part of the shadow that lies beneath it. Both loops must list
  // the same bushes.
  for (auto [bx, by, br] : {std::tuple{14.f, 20.f, 3.5f}, std::tuple{47.f, 44.f, 4.f}, std::tuple{38.f, 12.f, 2.5f}}) {
    if (std::hypot(x - bx - 2.5f, y - by - 2.5f) < br) c = c * 0.6f;
  }
  for (auto [bx, by, br] : {std::tuple{14.f, 20.f, 3.5f}, std::tuple{47.f, 44.f, 4.f}, std::tuple{38.f, 12.f, 2.5f}}) {
    float r = std::hypot(x - bx, y - by);
    if (r < br) c = Mix(Hex(0x1c4410), Hex(0x5a9430), Clamp01(0.9f - r / br + (bx - x + by - y) / (br * 2.5f)));
  }
  // The layers paint over each other in order: fields, yard, path, shadows, buildings, tree.
  // Shadows have to follow the ground layers they darken and come before the buildings, or the
  // house and barn would be darkened too.
  if (variant) {
    // A farmstead among its fields: a house with a red gabled roof, a barn, a yard, a path.
    float fields = SdBox(x, y, 5, 5, 59, 59, 3);
    if (fields < 0) {
      // Wheat fills the upper left and lower right quarters, ploughed earth the other two. The
      // furrows repeat every 4 pixels, across x in the wheat and across y in the earth, so
      // neighbouring fields run at right angles.
      bool wheat = (x < 32) == (y < 32);
      float s = std::sin(kTwoPi * (wheat ? x : y) / 4.f);
      c = (wheat ? Hex(0xc0a448) : Hex(0x7a5834)) * (0.9f + 0.1f * s + 0.1f * n);
      if (std::fabs(x - 32) < 1 || std::fabs(y - 32) < 1) c = Hex(0x2a5a1c);
    }
    float yard = SdBox(x, y, 14, 16, 50, 48, 4);
    if (yard < 0) c = Mix(Hex(0x8c7a54), Hex(0x9c8a64), n);
    if (SdBox(x, y, 29, 48, 33, 57, 2) < 0 && y < 48.5f) c = Hex(0x8c7a54);
    // shadows
    if (SdBox(x - 3, y - 3, 18, 20, 34, 32, 0) < 0 || SdBox(x - 3, y - 3, 36, 30, 48, 44, 0) < 0) c = c * 0.55f;
    if (SdBox(x, y, 18, 20, 34, 32, 0) < 0) {
      bool top = y < 26;
      c = top ? Hex(0xc04830) : Hex(0x8a2a1c);
      if (std::fmod(x, 3.f) < 1) c = c * 0.85f;
    }
    if (SdBox(x, y, 36, 30, 48, 44, 0) < 0) {
      c = x < 42 ? Hex(0x9a9a90) : Hex(0x6a6a64);
      if (std::fmod(y, 3.f) < 1) c = c * 0.9f;
    }
    if (SdCircle(x, y, 22, 40, 4) < 0) {
      Rgb crown;
      // The tree borrows the forest's shading with small cells and takes just the colour; the
      // outline comes from the circle test, not from the returned height.
      Canopy(x, y, 16, 104, crown, Hex(0x1c4012), Hex(0x5c9a34));
      c = crown;
    }
  }
  return c;
}

Rgb Colony(const TerrainField& f, float x, float y, bool variant) {
  Rgb forest;
  float crown = Canopy(x, y, 7, 110, forest, Hex(0x143a10), Hex(0x5a9a2c));
  // The crown height moves the border by up to 1.5 pixels either way, so the forest ends along
  // round crowns rather than a smooth curve. A crown's middle counts as forest 1.5 pixels outside
  // the border, while a gap must lie 1.5 pixels inside it.
  float d = f.Distance(x, y) + 3.f * (crown - 0.5f);
  if (d > 0) {
    if (crown <= 0.01f) forest = Hex(0x0c240a);
    return forest;
  }
  Rgb g = ColonyGround(x, y, variant && f.mask == 0);
  Rgb dummy;
  // The shadow repeats the forest test at the point 4 pixels up and left. Cell count, seed and the
  // factor 3 must match the test above, or the shadow would no longer have the outline of the
  // trees; the colour is thrown away.
  float crownS = Canopy(x - 4, y - 4, 7, 110, dummy, Hex(0), Hex(0));
  if (f.Distance(x - 4, y - 4) + 3.f * (crownS - 0.5f) > 0) g = g * 0.55f;
  return g;
}

// ---------------------------------------------------------------- volcano: basalt and lava

Rgb Basalt(float x, float y) {
  auto h = [](float u, float v) { return TileFbm(u, v, 64, 6, 3, 201); };
  float n = h(x, y);
  Rgb c = Mix(Hex(0x1e1a1a), Hex(0x544a44), n) * Relief(h, x, y, 4.f);
  float crack = RidgeLine(x, y, 3, 202, 0.035f);
  if (crack > 0) {
    // A second, much coarser noise decides where a crack glows. Above 0.55 it runs from dull red
    // to orange, reaching full orange near 0.72; elsewhere the crack is almost black. Its strength
    // then serves as the blend weight.
    float hot = TileFbm(x, y, 64, 2, 2, 203);
    Rgb line = hot > 0.55f ? Mix(Hex(0x901808), Hex(0xff6010), Clamp01((hot - 0.55f) * 6)) : Hex(0x0a0808);
    c = Mix(c, line, crack);
  }
  return c;
}

Rgb LavaAt(float x, float y, int phase) {
  // The flow churns round a small circle over the three frames, so the cycle closes.
  float a = kTwoPi * float(phase) / 3.f;
  // The offsets for phases 0, 1 and 2 are (5, 0), (-2.5, 4.3) and (-2.5, -4.3), a third of a turn
  // apart. The finer noise below uses (-oy, ox), a quarter turn ahead, so the two layers do not
  // slide as one sheet.
  float ox = std::cos(a) * 5.f, oy = std::sin(a) * 5.f;
  float warp = TileFbm(x, y, 64, 4, 2, 215) - 0.5f;
  float n = TileFbm(x + ox + warp * 10, y + oy, 64, 4, 3, 211);
  float m = TileFbm(x - oy, y + ox, 64, 8, 2, 212);
  float heat = Clamp01(0.2f + n * 0.95f + (m - 0.5f) * 0.5f + 0.06f * std::sin(a + x * 0.2f));
  Rgb c =
      heat < 0.5f ? Mix(Hex(0x801008), Hex(0xf04808), heat * 2) : Mix(Hex(0xf04808), Hex(0xffe878), (heat - 0.5f) * 2);
  // floating crust where the lava has cooled, cut by glowing veins
  float crust = TileFbm(x + ox * 0.6f, y + oy * 0.6f, 64, 4, 3, 213);
  if (crust < 0.36f) {
    float vein = RidgeLine(x + ox * 0.6f, y + oy * 0.6f, 8, 214, 0.09f);
    Rgb rock = Mix(Hex(0x2a1410), Hex(0x5a2418), Clamp01((0.36f - crust) * 4));
    c = Mix(rock, Hex(0xff7020), vein * 0.8f);
  }
  return c;
}

Rgb Lava(float x, float y, int phase) {
  Rgb still = LavaAt(x, y, 0);
  if (phase == 0) return still;
  // The moving picture is blended over the phase 0 one by InteriorWindow, because the lava tiles
  // with a bank are drawn with phase 0 alone. A border that moved with the phase would stop
  // matching them.
  return Mix(still, LavaAt(x, y, phase), InteriorWindow(x, y, 12));
}

Rgb Volcano(const TerrainField& f, float x, float y, bool variant, int phase) {
  float d = f.Distance(x, y);
  if (d > 1.5f) return Lava(x, y, phase);
  if (d > 0) return Mix(Hex(0x2a1410), Hex(0x902008), d / 1.5f);  // cooling crust at the bank
  Rgb c = Basalt(x, y);
  if (variant && f.mask == 0) {
    // A cinder cone with a glowing vent.
    float r = std::hypot(x - 32, y - 32);
    if (r < 20) {
      // The slope is 0 at the vent's rim, 6 pixels out, and 1 at the foot, 20 pixels out. The
      // directional light is scaled by 1 - slope, so the cone is shaded most strongly near the top
      // and evens out at its foot.
      float slope = (r - 6) / 14;
      float light = ((x - 32) * -0.7f + (y - 32) * -0.7f) / std::max(r, 1.f);
      if (r > 6) c = Lit(Mix(Hex(0x3c3030), Hex(0x20181a), slope), 0.8f + 0.5f * light * (1 - slope));
      else c = r < 4 ? Mix(Hex(0xffe060), Hex(0xf04808), r / 4) : Hex(0x601008);
    }
  }
  // The glow of nearby lava on the rock.
  if (d > -10) {
    // The glow is 1 at the bank and 0 ten pixels away, and squaring keeps it close to the lava. At
    // d = -5, g is 0.5 and the added colour is scaled by 0.15, about 22 in red and 6 in green.
    float g = (1 - (-d) / 10.f);
    c = c + Rgb{150, 40, 0} * (g * g * 0.6f);
  }
  return c;
}

// ---------------------------------------------------------------- ice: snow and ice sheet

Rgb Snow(float x, float y, bool variant) {
  float n = TileFbm(x, y, 64, 4, 3, 301);
  // The ripples make 2 whole cycles across the tile and 5 down it, so they meet at the borders; a
  // fraction in place of 2 or 5 would break the pattern there. The noise bends the lines and
  // repeats with the tile itself.
  float s = std::sin(kTwoPi * (x * 2 + y * 5) / 64.f + n * 5);
  Rgb c = Mix(Hex(0xb8c8e0), Hex(0xf8fcff), Clamp01(n * 0.8f + 0.2f + s * 0.08f));
  if (Hash01(int(x), int(y), 302) > 0.994f) c = Hex(0xffffff);
  if (variant) {
    // A research dome with an antenna and a trodden path.
    if (SdBox(x, y, 30, 40, 34, 57, 2) < 0) c = c * 0.86f;
    if (SdCircle(x - 4, y - 4, 32, 30, 11) < 0) c = c * 0.7f;
    float r = std::hypot(x - 32, y - 30);
    if (r < 11) {
      // The dome is shaded as a half sphere: h is the height and nx, ny the sideways lean of its
      // surface. At the middle the light is about 0.55 + 0.45 * 0.5 = 0.775. The test on r keeps
      // the root's argument positive.
      float h = std::sqrt(1 - (r / 11) * (r / 11));
      float nx = (x - 32) / 11, ny = (y - 30) / 11;
      float light = 0.55f + 0.45f * (-nx * 0.6f - ny * 0.6f + h * 0.5f);
      c = Lit(Hex(0xc8ccd4), Clamp01(light) * 1.1f);
      if (std::fabs(y - 30) < 1 && x > 22 && x < 42) c = c * 0.7f;
      if (SdBox(x, y, 29, 36, 35, 41, 1) < 0) c = Hex(0x4060a0);
    }
    if (SdSegment(x, y, 42, 18, 48, 10) < 0.7f) c = Hex(0x404048);
    if (SdCircle(x, y, 48, 10, 1.2f) < 0) c = Hex(0xff3030);
  }
  return c;
}

Rgb IceSheet(float x, float y) {
  auto h = [](float u, float v) { return TileFbm(u, v, 64, 4, 3, 311); };
  float n = h(x, y);
  Rgb c = Mix(Hex(0x3868b0), Hex(0x9cd4f4), n) * Relief(h, x, y, 2.5f);
  // Two whole cycles in each direction keep the diagonal sheen continuous across borders. Just the
  // crests above 0.85 show, blended to at most 0.6.
  float sheen = std::sin(kTwoPi * (x + y) / 64.f * 2 + n * 2);
  if (sheen > 0.85f) c = Mix(c, Hex(0xe0f4ff), (sheen - 0.85f) * 4);
  float crack = RidgeLine(x, y, 2, 312, 0.03f);
  float fine = RidgeLine(x, y, 6, 313, 0.025f);
  // Dark wide cracks go on first and the pale hairlines after them at 60 percent, so where they
  // cross the hairline stays visible over the crack.
  c = Mix(c, Hex(0x1c4a88), crack);
  c = Mix(c, Hex(0xd8f0ff), fine * 0.6f);
  return c;
}

Rgb Ice(const TerrainField& f, float x, float y, bool variant) {
  float d = f.Distance(x, y);
  if (d > 0) {
    Rgb top = IceSheet(x, y);
    if (d < 3) {
      // The cliff: light on the sides facing the top left.
      float gx = f.Distance(x + 1, y) - f.Distance(x - 1, y), gy = f.Distance(x, y + 1) - f.Distance(x, y - 1);
      // The distance grows inwards, so its gradient points the way the ground rises, as SlopeLight
      // expects. The lower bound on the length avoids a division by zero where the field is flat.
      float gl = std::max(std::hypot(gx, gy), 0.01f);
      float light = SlopeLight(gx / gl, gy / gl);
      return Lit(Mix(Hex(0x5a90d0), Hex(0xe8f8ff), 0.5f + 0.5f * light), 0.95f);
    }
    return top;
  }
  Rgb c = Snow(x, y, variant && f.mask == 0);
  // The ground is in shadow when the point 4 pixels up and left belongs to the sheet. The factor
  // keeps more blue than red, which gives the shadow on snow a cold tint.
  if (f.Distance(x - 4, y - 4) > 0) c = c * Rgb{180, 195, 230};
  return c;
}

// ---------------------------------------------------------------- desert: dunes and mesas

Rgb Sand(float x, float y, bool variant) {
  float n = TileFbm(x, y, 64, 2, 3, 401);
  // The factor 2 doubles both terms, giving 6 whole cycles across and 2 down, so the dune ripples
  // wrap at the borders. The noise shifts the phase by up to 7 radians and turns straight lines
  // into winding ones.
  float r = std::sin(kTwoPi * (x * 3 + y * 1) / 64.f * 2 + n * 7);
  Rgb c = Mix(Hex(0xb88a4c), Hex(0xf0d090), Clamp01(0.35f + n * 0.6f + r * 0.12f));
  if (variant) {
    // An oasis: a pond among palms.
    float pond = SdCircle(x, y, 30, 34, 9) + 2.5f * (TileFbm(x, y, 64, 8, 1, 402) - 0.5f);
    if (pond < 3) c = Mix(c, Hex(0x6a8c40), Clamp01(1 - pond / 3));
    if (pond < 0) c = Mix(Hex(0x2a70a0), Hex(0x60a8d0), Clamp01(-pond / 6 + (x - 30) * -0.02f));
    for (auto [px, py] : {std::pair{18.f, 24.f}, std::pair{44.f, 28.f}, std::pair{36.f, 48.f}}) {
      float dx = x - px, dy = y - py, rr = std::hypot(dx, dy);
      float a = std::atan2(dy, dx);
      // The absolute cosine of three times the angle has six peaks, so the crown has six fronds,
      // 6.5 pixels long at the tips and 3.9 between them. The palms stand far enough apart that no
      // shadow reaches another palm, so one loop can draw both.
      float frond = 6.5f * (0.6f + 0.4f * std::fabs(std::cos(a * 3)));
      if (std::hypot(x - px - 3, y - py - 3) < frond) c = c * 0.7f;
      if (rr < frond) c = Mix(Hex(0x2a5a18), Hex(0x6ca040), Clamp01(0.8f - rr / frond + (dx + dy) * -0.04f));
    }
  }
  return c;
}

Rgb MesaTop(float x, float y) {
  auto h = [](float u, float v) { return TileFbm(u, v, 64, 4, 3, 411); };
  float n = h(x, y);
  Rgb c = Mix(Hex(0x80381e), Hex(0xc0643a), n) * Relief(h, x, y, 3.f);
  c = Mix(c, Hex(0x4a1c0e), RidgeLine(x, y, 3, 412, 0.03f));
  if (Hash01(int(x), int(y), 413) > 0.985f) c = c * 0.75f;  // loose stones
  return c;
}

Rgb Desert(const TerrainField& f, float x, float y, bool variant) {
  float d = f.Distance(x, y);
  if (d > 0) {
    if (d < 5) {
      float gx = f.Distance(x + 1, y) - f.Distance(x - 1, y), gy = f.Distance(x, y + 1) - f.Distance(x, y - 1);
      float gl = std::max(std::hypot(gx, gy), 0.01f);
      float light = SlopeLight(gx / gl, gy / gl);
      static const Rgb strata[4] = {Hex(0x9a4a2a), Hex(0xc87a4c), Hex(0x7a3420), Hex(0xb0603a)};
      // Each rock band is about 0.83 pixels wide. At d = 3 the index is int(3.6) = 3, the last
      // colour, and from d = 3.34 the bands start again. The index cannot be negative, because d
      // is above 0 here.
      Rgb s = strata[int(d * 1.2f) % 4];
      return Lit(s, 0.75f + 0.45f * light);
    }
    return MesaTop(x, y);
  }
  Rgb c = Sand(x, y, variant && f.mask == 0);
  // The larger of two shifted distances joins two shadows into one, so ground that the 5 pixel
  // step misses beside a narrow part of the mesa can still be caught by the 3 pixel step.
  float sh = std::max(f.Distance(x - 5, y - 5), f.Distance(x - 3, y - 3));
  if (sh > 0) c = c * Rgb{150, 130, 120};
  return c;
}

// ---------------------------------------------------------------- ocean: water and islands

Rgb WaterAt(float x, float y, int phase) {
  float ox = phase ? 2.f : 0.f, oy = phase ? -1.f : 0.f;
  float n = TileFbm(x + ox, y + oy, 64, 4, 3, 501);
  Rgb c = Mix(Hex(0x0e3a78), Hex(0x2a64a8), n);
  // The wave makes 2 cycles across and 8 down, so it wraps. Phase 1 adds half a cycle, which puts
  // crests where the troughs were; only values above 0.88 are drawn, as thin light lines.
  float w = std::sin(kTwoPi * (x * 1 + y * 4) / 64.f * 2 + n * 6 + float(phase) * 3.1416f);
  if (w > 0.88f) c = Mix(c, Hex(0xa0d4f4), Clamp01((w - 0.88f) * 10));
  if (Hash01(int(x), int(y), 502 + uint32_t(phase)) > 0.993f) c = Hex(0xe0f4ff);
  return c;
}

Rgb Water(float x, float y, int phase) {
  Rgb still = WaterAt(x, y, 0);
  if (phase == 0) return still;
  // As with lava, the second phase is faded in by the window, since the coast tiles show phase 0
  // water and their shared border must not change with the animation.
  return Mix(still, WaterAt(x, y, phase), InteriorWindow(x, y, 10));
}

Rgb Ocean(const TerrainField& f, float x, float y, bool variant, int phase) {
  float d = f.Distance(x, y);
  if (d > 0) {
    Rgb jungle;
    float crown = Canopy(x, y, 8, 510, jungle, Hex(0x1a4a14), Hex(0x6cb038));
    // The jungle begins 2.75 pixels inland under the middle of a crown and 5.25 pixels inland in a
    // gap, so its edge is scalloped. Land that fails the test becomes beach, which leaves a strip
    // of sand along the whole shore.
    if (d + 2.5f * (crown - 0.5f) > 4) return jungle;
    float n = TileFbm(x, y, 64, 16, 1, 511);
    return Mix(Hex(0xc8a868), Hex(0xf0dca0), n);  // beach
  }
  Rgb c = Water(x, y, phase);
  if (variant && f.mask == 0) {
    float reef = SdCircle(x, y, 32, 32, 13) + 6 * (TileFbm(x, y, 64, 8, 2, 520) - 0.5f);
    if (reef < 0) c = Mix(c, Hex(0x30a0a8), Clamp01(-reef / 5));
    // Halving the coordinates before the hash makes coral patches of 2 by 2 pixels, and the limit
    // of -3 keeps them away from the reef's rim.
    if (reef < -3 && Hash01(int(x / 2), int(y / 2), 521) > 0.7f) c = Mix(c, Hex(0xd07060), 0.6f);
    float rock = SdCircle(x, y, 36, 30, 3.5f);
    if (rock < 1.5f && rock >= 0) c = Hex(0xe8f8ff);
    if (rock < 0) c = Lit(Hex(0x786a5a), 0.8f + 0.15f * (30 - y + 36 - x) / 3.5f);
  }
  if (d > -7) {
    // Squaring t gathers the shallow water near the land: at d = -3.5, t is 0.5 and the blend is
    // 0.2, against 0.8 at the shoreline. Foam is added last and broken up by fine noise, so it
    // does not form a closed ring.
    float t = 1 + d / 7;  // 0 far .. 1 at the shore
    c = Mix(c, Hex(0x3cb0b8), t * t * 0.8f);
    float foam = TileFbm(x, y, 64, 16, 1, 530);
    if (d > -1.6f && foam > 0.35f) c = Mix(c, Hex(0xe8f8f8), 0.8f);
  }
  return c;
}

// ---------------------------------------------------------------- city: streets and rooftops

Rgb Streets(float x, float y, bool variant) {
  float dx = std::fabs(x - 32), dy = std::fabs(y - 32);
  float n = TileFbm(x, y, 64, 16, 2, 601);
  // The distance to the nearer centre line decides between road, kerb and plaza. Both roads run
  // through the tile's middle, so they leave at the middle of each side and meet the roads of the
  // neighbouring tiles.
  float road = std::min(dx, dy);
  if (variant) {
    // A park with a fountain in a roundabout.
    float r = std::hypot(x - 32, y - 32);
    // The rings are tested from the inside out, each returning at once. Outside 13.5 pixels the
    // lawn skips the road arms and a 3 pixel border; those pixels fall through to the plain street
    // code, so the park still joins ordinary tiles.
    if (r < 5) return Mix(Hex(0x4078c0), Hex(0x90c8f0), Clamp01((32 - x + 32 - y) / 10 + 0.5f));
    if (r < 6.5f) return Hex(0xb0b0a8);
    if (r < 12) return Mix(Hex(0x38383c), Hex(0x4a4a50), n);
    if (r < 13.5f) return Hex(0x9a9aa0);
    if (road >= 8 && std::min({x, y, 64 - x, 64 - y}) > 3) {
      Rgb lawn = Mix(Hex(0x3c7a2a), Hex(0x5a9a38), n);
      for (auto [px, py] :
           {std::pair{14.f, 14.f}, std::pair{50.f, 14.f}, std::pair{14.f, 50.f}, std::pair{50.f, 50.f}}) {
        float rr = std::hypot(x - px, y - py);
        if (std::hypot(x - px - 3, y - py - 3) < 6) lawn = lawn * 0.65f;
        if (rr < 6) lawn = Mix(Hex(0x1c4a14), Hex(0x6ca83c), Clamp01(0.9f - rr / 6 + (px - x + py - y) * 0.05f));
      }
      return lawn;
    }
  }
  if (road < 6) {
    Rgb c = Mix(Hex(0x34343a), Hex(0x4a4a52), n);
    // The centre line stops 8 pixels from the crossing's middle, leaving the junction free of
    // dashes. A dash and its gap take 8 pixels together, which divides 64, so the dashes carry on
    // in the next tile.
    bool vertical = dx < 6 && dy >= 8, horizontal = dy < 6 && dx >= 8;
    if (vertical && dx < 0.8f && std::fmod(y, 8.f) < 4) c = Hex(0xe0d070);
    if (horizontal && dy < 0.8f && std::fmod(x, 8.f) < 4) c = Hex(0xe0d070);
    if (dx < 6 && dy < 6) {
      // crossing with zebra stripes
      if ((dx > 4 || dy > 4) && std::fmod(dx > 4 ? x : y, 3.f) < 1.5f) c = Hex(0xd8d8d8);
    }
    return c;
  }
  if (road < 8) return road < 6.7f ? Hex(0xc8c8cc) : Hex(0x8a8a90);  // kerb
  // paved plaza
  float gx = std::fmod(x, 8.f), gy = std::fmod(y, 8.f);
  // The paving is a chequerboard of 8 pixel slabs. Eight slabs fit across a tile, an even number,
  // so the colours still alternate over the border.
  Rgb c = ((int(x / 8) + int(y / 8)) & 1) ? Hex(0xc8bca4) : Hex(0xb8ac94);
  c = c * (0.92f + 0.16f * n);
  if (gx < 0.8f || gy < 0.8f) c = c * 0.8f;
  return c;
}

Rgb Rooftop(float x, float y, float edge) {
  // A block stands around a corner; each quarter of it (one per tile) is its own building.
  float u = x < 32 ? x : x - 64, v = y < 32 ? y : y - 64;
  float n = TileFbm(x, y, 64, 16, 2, 611);
  // Negative u means left of the shared corner and negative v above it. The pixel (50, 50) has u =
  // v = -14 and gets quarter 0, the upper left building, even though it lies in the lower right of
  // its own tile.
  int quarter = (u < 0 ? 0 : 1) + (v < 0 ? 0 : 2);
  static const Rgb roofs[4] = {Hex(0x4a4a50), Hex(0x6a7a88), Hex(0xa8a49a), Hex(0x8a4a38)};
  Rgb c = roofs[quarter] * (0.9f + 0.2f * n);
  float au = std::fabs(u), av = std::fabs(v);
  // the narrow gap between the four buildings runs along the tile's edges
  if (au < 1 || av < 1) return Hex(0x18181c);
  if (au < 2 || av < 2) return roofs[quarter] * ((u > 0 && au < 2) || (v > 0 && av < 2) ? 0.55f : 1.35f);
  if (edge < 2.5f) {
    // parapet on the outside: bright on the sides facing the light
    bool lit = (u < 0 && au > av) || (v < 0 && av >= au);
    return roofs[quarter] * (lit ? 1.45f : 0.5f);
  }
  switch (quarter) {
    case 0: {  // tar roof with an air-conditioning unit
      float b = SdBox(u, v, -18, -18, -8, -8, 1);
      if (SdBox(u - 2, v - 2, -18, -18, -8, -8, 1) < 0 && b >= 0) c = c * 0.6f;
      if (b < 0) {
        c = b > -1 ? Hex(0xb8b8c0) : Hex(0x8a8a92);
        float fan = std::hypot(u + 13, v + 13);
        // Adding 10 keeps the value positive over the whole turn. Without it, the conversion to
        // int would round towards zero from both sides and make one double-width blade at angle 0.
        if (fan < 3.5f) c = (int(std::atan2(v + 13, u + 13) * 2.5f + 10) % 2) ? Hex(0x2a2a30) : Hex(0x5a5a62);
      }
      if (std::fabs(u + 20) < 1.5f && v > -14 && v < -4) c = Hex(0x707078);
      break;
    }
    case 1:  // glass roof in frames
      if (u > 5 && u < 21 && v > -21 && v < -5) {
        // In this quarter v is negative, so it is negated before the remainder; fmod keeps the
        // sign of its argument, and a negative remainder would be below 1 everywhere and turn the
        // whole pane into frame.
        bool bar = std::fmod(u, 4.f) < 1 || std::fmod(-v, 8.f) < 1;
        c = bar ? Hex(0x8a929c) : Mix(Hex(0x30507a), Hex(0x9ac0e8), Clamp01((u - v) / 40 - 0.1f));
      }
      break;
    case 2: {  // concrete roof with a helipad
      float r = std::hypot(u + 12, v - 12);
      if (r < 8.5f) c = r > 7 ? Hex(0xe8d040) : Hex(0x5a5a5e);
      // The letter is a box of 6 by 8 pixels in which only the outer sides and a thin middle bar
      // pass the second condition, giving an H.
      if (std::fabs(u + 12) < 3 && std::fabs(v - 12) < 4 && (std::fabs(u + 12) > 1.8f || std::fabs(v - 12) < 0.8f))
        c = Hex(0xf0f0f0);
      break;
    }
    default: {  // brick roof with a water tank
      if (std::fmod(u + v * 0.0f, 4.f) < 0.7f) c = c * 0.85f;
      float r = std::hypot(u - 12, v - 12);
      if (std::hypot(u - 14, v - 14) < 6 && r >= 6) c = c * 0.55f;
      if (r < 6) c = Mix(Hex(0x5a5a60), Hex(0xc8c8d0), Clamp01((12 - u + 12 - v) / 12 + 0.5f));
      break;
    }
  }
  return c;
}

Rgb City(const TerrainField& f, float x, float y, bool variant) {
  float d = f.Distance(x, y);
  if (d > 0) return Rooftop(x, y, d);
  Rgb c = Streets(x, y, variant && f.mask == 0);
  if (f.Distance(x - 5, y - 5) > 0) c = c * 0.5f;
  return c;
}

// ---------------------------------------------------------------- metal base: hull and machinery

Rgb HullPlates(float x, float y, bool variant) {
  int px = int(x / 32), py = int(y / 32);
  float lx = std::fmod(x, 32.f), ly = std::fmod(y, 32.f);
  float n = TileFbm(x, y, 64, 16, 2, 701);
  float tint = Hash01(px, py, 702) * 0.12f;
  Rgb c = Mix(Hex(0x5c636c), Hex(0x7a828c), n * 0.6f + tint);
  // The seam lies on the left and upper side of a plate alone, so plates that touch, also across a
  // tile border, share one line one pixel wide. Returning here keeps the later layers off it.
  if (lx < 1 || ly < 1) return Hex(0x2c3036);  // seam
  if (lx < 2 || ly < 2) c = c * 1.25f;         // lit plate edge
  if (lx > 31 || ly > 31) c = c * 0.75f;
  // Testing each pair in both orders puts eight rivets round a plate, with the corners found
  // twice. The shading uses the sum of both offsets, which is the same in either order, so it
  // holds for both tests.
  for (float r : {4.f, 28.f})
    for (float s : {4.f, 16.f, 28.f}) {
      if (std::hypot(lx - r, ly - s) < 1.1f || std::hypot(lx - s, ly - r) < 1.1f)
        c = (lx - r + ly - s < 0) ? Hex(0xb8c0c8) : Hex(0x3a3e44);
    }
  if (px == 1 && py == 0 && lx > 8 && lx < 24 && ly > 8 && ly < 24 && std::fmod(ly, 3.f) < 1.5f) c = Hex(0x22262a);
  if (variant) {
    // A landing pad: a ring with an H.
    float r = std::hypot(x - 32, y - 32);
    if (r < 20) c = Mix(Hex(0x40444a), Hex(0x4c5058), n);
    // The offset of 4 is more than pi, so the sector number stays positive and the stripes, each a
    // quarter radian wide, keep alternating through angle 0.
    if (r > 17 && r < 19.5f) c = (int((std::atan2(y - 32, x - 32) + 4) * 4) % 2) ? Hex(0xe0c020) : Hex(0x202020);
    if (std::fabs(x - 32) < 7 && std::fabs(y - 32) < 9 && (std::fabs(x - 32) > 4.5f || std::fabs(y - 32) < 1.3f))
      c = Hex(0xe8e8e8);
  }
  return c;
}

Rgb Machinery(float x, float y, float edge, int phase, bool animated) {
  float u = x < 32 ? x : x - 64, v = y < 32 ? y : y - 64;
  float n = TileFbm(x, y, 64, 16, 2, 711);
  Rgb c = Mix(Hex(0x3c4048), Hex(0x545a64), n);
  if (edge < 2) {
    bool lit = (u < 0 && std::fabs(u) > std::fabs(v)) || (v < 0 && std::fabs(v) >= std::fabs(u));
    return lit ? Hex(0x9aa2ae) : Hex(0x22262c);
  }
  // pipes running across the block
  for (float pv : {-14.f, -9.f}) {
    float dd = std::fabs(v - pv);
    if (dd < 2) return Lit(Hex(0x8a7a5a), 1.1f - dd * 0.25f + (v < pv ? 0.2f : -0.2f));
  }
  for (float pu : {10.f, 15.f}) {
    float dd = std::fabs(u - pu);
    if (dd < 2) return Lit(Hex(0x6a7a8a), 1.1f - dd * 0.25f + (u < pu ? 0.2f : -0.2f));
  }
  // grilles
  if (u < -4 && v > 4 && u > -22 && v < 22 && std::fmod(u + 40, 3.f) < 1) c = Hex(0x1c2024);
  // boxes with lamps
  for (auto [bu, bv] : {std::pair{-16.f, -20.f}, std::pair{4.f, -20.f}, std::pair{6.f, 6.f}, std::pair{-20.f, -4.f}}) {
    float b = SdBox(u, v, bu, bv, bu + 12, bv + 6, 1);
    if (b < 0) {
      c = b > -1 ? Hex(0x70787e) : Hex(0x5a626a);
      for (int k = 0; k < 3; ++k) {
        float lu = bu + 2.5f + float(k) * 3.5f, lv = bv + 3;
        float lr = std::hypot(u - lu, v - lv);
        if (lr < 1.6f) {
          // Lamp pixels near the tile's border never blink, so the animated fill keeps agreeing
          // with still neighbours there.
          bool inside = InteriorWindow(x, y, 4) > 0.99f;
          // The hash of the lamp's place gives it a fixed state: 0 is dark in all frames, 1 and 2
          // are lit in still tiles. In the animated fill, state 2 shines in phase 0 and state 1 in
          // phase 1, so the two groups take turns.
          int state = int(Hash(int(bu) + k, int(bv), 712) % 3);
          bool on = state != 0;
          if (animated && inside && state == 2) on = phase == 0;
          if (animated && inside && state == 1) on = phase == 1;
          Rgb lamp = k == 0 ? Hex(0xff3020) : (k == 1 ? Hex(0x30ff40) : Hex(0xffd020));
          c = on ? (lr < 0.8f ? Mix(lamp, Hex(0xffffff), 0.6f) : lamp) : lamp * 0.25f;
        }
      }
    }
  }
  return c;
}

Rgb MetalBase(const TerrainField& f, float x, float y, bool variant, int phase, bool animated) {
  float d = f.Distance(x, y);
  if (d > 0) return Machinery(x, y, d, phase, animated);
  Rgb c = HullPlates(x, y, variant && f.mask == 0);
  if (f.Distance(x - 4, y - 4) > 0) c = c * 0.5f;
  return c;
}

// ---------------------------------------------------------------- the other dimension

Rgb Void(float x, float y, bool variant) {
  float n = TileFbm(x, y, 64, 2, 4, 801);
  // The sampling point is shifted by the first noise, which makes swirls. That noise repeats with
  // the tile, so the shifted one does as well.
  float m = TileFbm(x + n * 20, y - n * 10, 64, 4, 2, 802);
  Rgb c = Mix(Hex(0x0c0418), Hex(0x301048), Clamp01(n * 0.8f + m * 0.4f - 0.2f));
  c = c + Rgb{0, 10, 30} * m;
  if (Hash01(int(x), int(y), 803) > 0.992f) c = Hex(0xc0a0ff);
  if (variant) {
    // A glowing ring of runes.
    float r = std::hypot(x - 32, y - 32);
    float a = std::atan2(y - 32, x - 32);
    // The multiples of the angle here and below must be whole numbers, or the rings would show a
    // break on the left, where atan2 jumps from pi to -pi.
    if (r > 14 && r < 17) c = Mix(Hex(0x8020c0), Hex(0xf080ff), 0.5f + 0.5f * std::sin(a * 12));
    if (r > 9 && r < 12 && std::sin(a * 8) > 0.3f) c = Hex(0x40e0f0);
    if (r < 14 && r > 5) c = c + Rgb{40, 0, 60} * (1 - std::fabs(r - 10) / 5);
  }
  return c;
}

// Crystal growth: every cell is a crystal seen from above, a pyramid of six flat facets lit
// from the top left, with bright edges.
Rgb Crystals(float x, float y, float d, int phase) {
  // Cell count and seed have to equal those in Dimension, which shapes the border around the same
  // crystals. With different values the outline would cut through them.
  CellInfo v = TileVoronoi(x, y, 64, 5, 811);
  float dx = x - v.fx, dy = y - v.fy;
  float a = std::atan2(dy, dx) + float(v.id % 6) * 0.17f;
  // The angle includes a turn of up to 0.85 radians that varies between crystals. Adding 6 before
  // the floor keeps the facet number from going negative; the turn is taken off again below to
  // find where the facet really faces. Without a turn, facet 3 faces 210 degrees and gets light
  // 0.985, facet 0 only 0.115.
  int facet = int(std::floor(a / (kTwoPi / 6) + 6)) % 6;
  float fa = (float(facet) + 0.5f) * kTwoPi / 6 - float(v.id % 6) * 0.17f;
  float light = 0.55f + 0.45f * (std::cos(fa) * -0.7071f + std::sin(fa) * -0.7071f);
  float edgeOfFacet = std::fabs(std::fmod(a / (kTwoPi / 6) + 6, 1.f) - 0.5f);
  int hue = int(v.id % 3);
  static const Rgb dark[3] = {Hex(0x3a0858), Hex(0x083a5a), Hex(0x28106a)};
  static const Rgb bright[3] = {Hex(0xf070ff), Hex(0x60f0ff), Hex(0xb090ff)};
  Rgb c = Mix(dark[hue], bright[hue], Clamp01(light));
  if (edgeOfFacet > 0.46f && v.d1 > 1.5f) c = Mix(c, Hex(0xffe0ff), 0.6f);
  // The order matters: the cleft overwrites facet edges that run into it, and the white tip goes
  // on last.
  if (v.d2 - v.d1 < 1.2f) c = dark[hue] * 0.6f;  // the cleft between two crystals
  if (v.d1 < 1.5f) c = Hex(0xffffff);            // the tip
  float inner = Clamp01((d - 2) / 8);
  float pulse = phase == 1 ? 1.f : 0.f;
  // The glow starts 2 pixels inside the growth and is full at 10. A steady part of 0.2 is present
  // in both phases; phase 1 adds up to 0.5, limited by the window so that the border does not
  // pulse.
  float glow = inner * (0.2f + 0.5f * pulse * InteriorWindow(x, y, 10));
  return c + Rgb{90, 40, 120} * glow;
}

Rgb Dimension(const TerrainField& f, float x, float y, bool variant, int phase) {
  CellInfo v = TileVoronoi(x, y, 64, 5, 811);
  float facet = Clamp01(v.d1 / 7.f);
  // The border moves outwards by 1.5 pixels at a crystal's tip and inwards by 1.5 at 7 or more
  // pixels from it, so the growth ends in separate points. The shifted distance is passed on and
  // also drives the glow on the ground.
  float d = f.Distance(x, y) - 3.f * (facet - 0.5f);
  if (d > 0) return Crystals(x, y, d, phase);
  Rgb c = Void(x, y, variant && f.mask == 0);
  if (d > -8) c = c + Rgb{90, 10, 110} * ((1 + d / 8) * (1 + d / 8) * 0.7f);
  return c;
}

// ---------------------------------------------------------------- special tiles

Rgb Runway(float x, float y, int phase) {
  Rgb c = HullPlates(x, y, false);
  if (x < 14 || x >= 50) return c;
  float n = TileFbm(x, y, 64, 16, 2, 901);
  c = Mix(Hex(0x26262a), Hex(0x34343a), n);
  if (x < 15 || x >= 49) c = Hex(0xd0c040);  // edge lines
  if (std::fabs(x - 32) < 1 && std::fmod(y, 16.f) < 8) c = Hex(0xe8e8e8);
  for (int i = 0; i < 6; ++i) {
    // The lamps are 64 / 6, about 10.7, pixels apart: 5, 15.7 and so on to 58.3. The next tile's
    // first lamp follows at 69, the same step. The glow of 3.5 pixels stays inside the tile.
    float ly = 5.f + float(i) * 64.f / 6.f;
    for (float lx : {18.f, 46.f}) {
      float r = std::hypot(x - lx, y - ly);
      // One lamp in three is lit. Phase 0 lights numbers 0 and 3, phase 1 lights 2 and 5, phase 2
      // lights 1 and 4, so the light runs up the screen. Six is a multiple of three, which keeps
      // the pattern unbroken from tile to tile.
      bool on = (i + phase) % 3 == 0;
      if (r < 1.8f) c = on ? (r < 0.9f ? Hex(0xffffff) : Hex(0xffe060)) : Hex(0x705820);
      else if (on && r < 3.5f) c = c + Rgb{120, 90, 20} * (1 - r / 3.5f);
    }
  }
  return c;
}

Rgb SeamPlate(float x, float y) {
  Rgb c = HullPlates(x, y, false);
  if (y > 26 && y < 38) {
    bool stripe = std::fmod(x + y + 64, 12.f) < 6;
    c = stripe ? Hex(0xd8b020) : Hex(0x202024);
    if (y < 27.5f) c = Hex(0xa0a8b0);
    if (y > 36.5f) c = Hex(0x181818);
  }
  return c;
}

TerrainField FieldFor(Theme theme, int mask) {
  TerrainField f;
  f.mask = mask;
  // The seed depends on the theme and not on the mask, so the sixteen corner tiles of one theme
  // share the same border shape and can meet each other.
  f.seed = 1000 + uint32_t(theme);
  if (theme == tileplan::kCity) {
    f.blocks = true;
    f.blockHalf = 25;
    f.blockRadius = 2;
  } else if (theme == tileplan::kMetalBase) {
    f.blocks = true;
    f.blockHalf = 27;
    f.blockRadius = 4;
  }
  return f;
}

Image RenderTile(const std::function<Rgb(float, float)>& pixel) {
  Canvas c(kTilesPicture.width, kTilesPicture.height);
  // Pixels are sampled at their centres, so int(x) is the column and a test such as x < 1 covers
  // exactly one pixel. The loops are fixed at 64, so the picture format must be at least that
  // large.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) c.At(x, y) = pixel(float(x) + 0.5f, float(y) + 0.5f);
  Image img = c.Quantise(true);
  return img;
}

Image ThemeTile(Theme theme, int mask, bool variant, int phase, bool animated) {
  TerrainField f = FieldFor(theme, mask);
  // The mask, seed and block settings are complete before Prepare is called, and the drawing
  // functions ask for distances only after it. The lambda may hold references to locals because
  // RenderTile finishes all its calls before returning.
  f.Prepare();
  return RenderTile([&](float x, float y) -> Rgb {
    switch (theme) {
      case tileplan::kColony: return Colony(f, x, y, variant);
      case tileplan::kVolcano: return Volcano(f, x, y, variant, phase);
      case tileplan::kIce: return Ice(f, x, y, variant);
      case tileplan::kDesert: return Desert(f, x, y, variant);
      case tileplan::kOcean: return Ocean(f, x, y, variant, phase);
      case tileplan::kCity: return City(f, x, y, variant);
      case tileplan::kMetalBase: return MetalBase(f, x, y, variant, phase, animated);
      case tileplan::kDimension: return Dimension(f, x, y, variant, phase);
      default: return {};
    }
  });
}

// A preview of each theme composed from random corners, to see that the tiles join.
void WriteThemeMosaics(const DatagenContext& ctx, const std::vector<Image>& frames) {
  std::vector<Image> mosaics;
  for (int t = 0; t < tileplan::kThemeCount; ++t) {
    // The seed depends on the theme number alone, so a preview stays the same from run to run and
    // can be compared.
    Rng rng(uint32_t(t) * 7 + 3);
    const int cols = 8, rows = 5;
    // There is one more row and column of corners than of tiles, because neighbouring tiles share
    // the corners between them.
    int corner[rows + 1][cols + 1];
    for (auto& row : corner)
      for (int& c : row) c = rng.Unit() < 0.45f ? 1 : 0;
    Image mosaic(cols * 64, rows * 64);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        // Bit 0 is the upper left corner, bit 1 the upper right, bit 2 the lower left and bit 3
        // the lower right. If just the two right corners are set, the mask is 2 + 8 = 10.
        int mask = corner[r][c] | corner[r][c + 1] << 1 | corner[r + 1][c] << 2 | corner[r + 1][c + 1] << 3;
        int frame = tileplan::CornerFrame(Theme(t), mask);
        if (mask == 0 && (r * 3 + c) % 7 == 3) frame = tileplan::GroundVariantFrame(Theme(t));
        // This comes after the variant choice and overrides it, so plain hull in column 3 becomes
        // runway and shows how its pieces join from top to bottom.
        if (t == tileplan::kMetalBase && c == 3 && mask == 0) frame = tileplan::kLightsFrame;
        // Frame numbers start at 1 and the vector at 0, hence the subtraction here and wherever
        // frames are stored.
        mosaic.Blit(frames[size_t(frame - 1)], c * 64, r * 64, false);
      }
    mosaics.push_back(mosaic);
  }
  WriteGallery(ctx, "Gallery_TileThemes", mosaics, 1, 2);
  std::vector<Image> animated;
  for (int f : tileplan::kAnimatedFrames) animated.push_back(frames[size_t(f - 1)]);
  WriteGallery(ctx, "Gallery_Tiles_Animated", animated, 2, 6);
  // The names are picked by theme number, so their order must follow the Theme values, and a new
  // theme needs an entry here.
  static const char* names[] = {"Colony", "Volcano", "Ice", "Desert", "Ocean", "City", "MetalBase", "Dimension"};
  for (int t = 0; t < tileplan::kThemeCount; ++t) {
    std::vector<Image> set;
    for (int mask = 0; mask < 16; ++mask) set.push_back(frames[size_t(tileplan::StillCornerFrame(Theme(t), mask) - 1)]);
    set.push_back(frames[size_t(tileplan::GroundVariantFrame(Theme(t)) - 1)]);
    WriteGallery(ctx, std::string("Gallery_Tiles_") + names[t], set, 2, 6);
  }
}

void GenerateLevelTiles(const DatagenContext& ctx) {
  std::vector<Image> frames(tileplan::kLevelFrames);
  for (int t = 0; t < tileplan::kThemeCount; ++t) {
    Theme theme = Theme(t);
    for (int mask = 0; mask < 16; ++mask) {
      // The animated fills are drawn below; here every mask gets its still frame.
      frames[size_t(tileplan::StillCornerFrame(theme, mask) - 1)] = ThemeTile(theme, mask, false, 0, false);
    }
    frames[size_t(tileplan::GroundVariantFrame(theme) - 1)] = ThemeTile(theme, 0, true, 0, false);
  }
  for (int k = 0; k < 3; ++k)
    frames[size_t(tileplan::kLavaFrame + k - 1)] = ThemeTile(tileplan::kVolcano, 15, false, k, true);
  // the runway: byte 50 and then bytes 118 and 119
  frames[size_t(tileplan::kLightsFrame - 1)] = RenderTile([](float x, float y) { return Runway(x, y, 0); });
  frames[size_t(99 - 1)] = RenderTile([](float x, float y) { return Runway(x, y, 1); });
  frames[size_t(100 - 1)] = RenderTile([](float x, float y) { return Runway(x, y, 2); });
  for (int k = 0; k < 2; ++k) {
    // Water is the low ground of its theme and therefore uses mask 0, while the lamps and
    // crystals, like the lava above, fill the raised terrain and use mask 15.
    frames[size_t(tileplan::kWaterFrame + k - 1)] = ThemeTile(tileplan::kOcean, 0, false, k, true);
    frames[size_t(tileplan::kBlinkFrame + k - 1)] = ThemeTile(tileplan::kMetalBase, 15, false, k, true);
    frames[size_t(tileplan::kPulseFrame + k - 1)] = ThemeTile(tileplan::kDimension, 15, false, k, true);
  }
  frames[size_t(tileplan::kBlackFrame - 1)] = Image(kTilesPicture.width, kTilesPicture.height, 1);
  frames[size_t(tileplan::kSpareFrame - 1)] = RenderTile(SeamPlate);
  // A slot that nothing was drawn into does not have the width of 64. The check ends the program
  // with an error before anything is written, so a gap in the frame plan cannot reach the picture.
  for (size_t i = 0; i < frames.size(); ++i)
    if (frames[i].w != 64) {
      std::fprintf(stderr, "datagen: level tile frame %zu was not drawn\n", i + 1);
      std::exit(1);
    }
  WritePicture(ctx, kTilesPicture, frames);
  WriteThemeMosaics(ctx, frames);
}

DatagenRegistration registration("12-level-tiles", GenerateLevelTiles);

}  // namespace
