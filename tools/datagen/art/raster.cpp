/*
 * Paints in floating-point RGB and turns the result into indices of the game palette at the end.
 * Shapes are signed distance functions that FillSdf converts to soft-edged coverage, and text is
 * glyph coverage from FreeType, blended straight onto a Canvas or collected in a Mask. Noise and
 * random numbers depend only on coordinates and seeds, so the same input gives the same picture.
 * The nearest-colour table, fonts and glyphs are cached in function statics that are filled on
 * demand without locks, so this code has to run on one thread.
 */
#include "art/raster.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <tuple>

#include "base/game_palette.h"

namespace art {

// ---------------------------------------------------------------- colours and the palette

Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
// Channels run from 0 to 255, not 0 to 1: 0x5a6474 becomes 90, 100, 116. Bits above the low 24 are
// ignored.
Rgb Hex(uint32_t rgb) { return {float((rgb >> 16) & 255), float((rgb >> 8) & 255), float(rgb & 255)}; }
// The weights add up to 1, so a grey keeps its own value.
float Luma(Rgb c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

// The mask wraps the index into the table, so 256 reads entry 0.
Rgb PaletteRgb(int index) {
  const PaletteColour& p = gamePalette[size_t(index & 255)];
  return {float(p.red), float(p.green), float(p.blue)};
}

namespace {

// A squared distance, good only for comparing. Green weighs most: an error of 10 costs 400 in
// green, 300 in blue and 200 in red.
float Distance(Rgb a, Rgb b) {
  float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return 2 * dr * dr + 4 * dg * dg + 3 * db * db;
}

// Nearest colours are looked up in cells of 6 bits per channel, each found once when first asked.
uint8_t NearestCell(int cell) {
  // One entry for each 18-bit cell, with -1 for "not looked up yet"; this is why the entries are
  // int16_t and not bytes.
  static std::vector<int16_t> table(1 << 18, -1);
  int16_t& entry = table[size_t(cell)];
  if (entry < 0) {
    // Compares from the middle of the cell: channel value 10 stands for 40 to 43 and is tested as
    // 42.
    Rgb c{float(((cell >> 12) & 63) * 4 + 2), float(((cell >> 6) & 63) * 4 + 2), float((cell & 63) * 4 + 2)};
    float best = 1e30f;
    int bestIndex = 1;
    // Indices 0 and 63 are never chosen, so quantised paint cannot contain them; a picture that
    // needs them must have them set as indices. On a tie the lower index wins, and Dither relies
    // on that.
    for (int i = 1; i < 256; ++i) {
      if (i == 63) continue;
      float d = Distance(c, PaletteRgb(i));
      if (d < best) {
        best = d;
        bestIndex = i;
      }
    }
    entry = int16_t(bestIndex);
  }
  return uint8_t(entry);
}

// Glow and colour factors can push channels past 255, so the value is clamped before it is cut to
// 6 bits.
int Channel(float v) { return std::clamp(int(v), 0, 255) >> 2; }

}  // namespace

// Red goes in the top six bits, in the order NearestCell unpacks them. The colour 90, 100, 116
// gives 22, 25, 29 and so cell 91741.
uint8_t Nearest(Rgb c) { return NearestCell((Channel(c.r) << 12) | (Channel(c.g) << 6) | Channel(c.b)); }

float Bayer(int x, int y) {
  static const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // The added half keeps thresholds between 1/32 and 31/32, so a share of 0 never takes the second
  // colour and a share of 1 takes it at every pixel.
  return (m[y & 3][x & 3] + 0.5f) / 16.f;
}

// Mixes two palette colours on either side of the wanted one. For a grey of 110 with nearest entry
// 100, the error of 10 is mirrored to 120; if the palette has that, t is 0.5 and 8 of every 16
// pixels take it.
uint8_t Dither(Rgb c, int x, int y) {
  c = {std::clamp(c.r, 0.f, 255.f), std::clamp(c.g, 0.f, 255.f), std::clamp(c.b, 0.f, 255.f)};
  uint8_t a = Nearest(c);
  Rgb pa = PaletteRgb(a);
  Rgb e = c - pa;
  // An error shorter than 2 counts as a match, which keeps flat areas free of dither dots.
  if (e.r * e.r + e.g * e.g + e.b * e.b < 4) return a;
  uint8_t b = Nearest(c + e);
  // The mirrored colour may still be nearest to the same entry, so a longer step is tried once
  // before settling for a flat colour.
  if (b == a) b = Nearest(c + e * 2.5f);
  if (b == a) return a;
  Rgb d = PaletteRgb(b) - pa;
  // Cannot be zero: of equal palette colours NearestCell returns only the lowest index, so
  // different indices here mean different colours.
  float dd = d.r * d.r + d.g * d.g + d.b * d.b;
  float t = ((c.r - pa.r) * d.r + (c.g - pa.g) * d.g + (c.b - pa.b) * d.b) / dd;
  return Bayer(x, y) < t ? b : a;
}

// Rounds to the nearest step: with ten steps, 0.5 lands on 4.5 and gives step 5. The ramp must
// hold at least one step.
uint8_t Ramp::At(float t) const {
  int n = int(steps.size());
  int i = int(std::lround(Clamp01(t) * float(n - 1)));
  return steps[size_t(std::clamp(i, 0, n - 1))];
}

// Takes the step below and lets the Bayer threshold raise some pixels by one. With ten steps and
// 0.5, half the pixels get step 4 and half step 5; the last step has none above it.
uint8_t Ramp::AtDither(float t, int x, int y) const {
  int n = int(steps.size());
  float f = Clamp01(t) * float(n - 1);
  int i = std::min(int(f), n - 1);
  float frac = f - float(i);
  if (i + 1 < n && Bayer(x, y) < frac) ++i;
  return steps[size_t(i)];
}

Ramp IndexRamp(int from, int to) {
  Ramp r;
  int step = from <= to ? 1 : -1;
  // The test sits after the push so that the end index is included. Ramps may run downwards, and
  // equal ends give a single step.
  for (int i = from;; i += step) {
    r.steps.push_back(uint8_t(i));
    if (i == to) break;
  }
  return r;
}

Ramp IndexList(std::initializer_list<int> list) {
  Ramp r;
  for (int i : list) r.steps.push_back(uint8_t(i));
  return r;
}

// Needs at least two stops and two samples, as both counts less one are used in the division and
// the stop lookup.
Ramp ColourRamp(std::initializer_list<Rgb> stops, int samples) {
  std::vector<Rgb> s(stops);
  Ramp r;
  for (int i = 0; i < samples; ++i) {
    float t = float(i) / float(samples - 1) * float(s.size() - 1);
    // The last sample falls exactly on the last stop; the cap makes it the end of the last pair
    // instead of reading past the list.
    int k = std::min(int(t), int(s.size()) - 2);
    uint8_t idx = Nearest(Mix(s[size_t(k)], s[size_t(k) + 1], t - float(k)));
    // An index already in the ramp is dropped, so the result can be shorter than `samples`.
    if (std::find(r.steps.begin(), r.steps.end(), idx) == r.steps.end()) r.steps.push_back(idx);
  }
  return r;
}

namespace ramps {
// Each ramp is built on its first call and lives until the program ends, so callers may keep the
// reference. The order of the list is the order of At: Blue gives index 41 at 0 and index 32 at 1.
const Ramp& Grey() {
  static Ramp r = IndexRamp(2, 31);
  return r;
}
const Ramp& Blue() {
  static Ramp r = IndexRamp(41, 32);
  return r;
}
const Ramp& Red() {
  static Ramp r = IndexList({51, 50, 49, 47, 46, 45, 44, 43, 42});
  return r;
}
const Ramp& Green() {
  static Ramp r = IndexRamp(61, 52);
  return r;
}
const Ramp& Gold() {
  static Ramp r = IndexList({215, 209, 171, 133, 152, 249, 229, 250, 252, 254});
  return r;
}
const Ramp& Orange() {
  static Ramp r = IndexList({247, 209, 203, 197, 165, 125, 93, 92, 216, 217});
  return r;
}
const Ramp& Purple() {
  static Ramp r = IndexList({246, 239, 232, 225, 184, 120, 88, 219});
  return r;
}
const Ramp& Cyan() {
  static Ramp r = IndexList({222, 127, 148, 115, 82, 76, 70, 64});
  return r;
}
const Ramp& Flame() {
  static Ramp r = IndexList({51, 49, 47, 45, 43, 42, 157, 125, 93, 189, 249, 229, 250, 252, 254, 255});
  return r;
}
}  // namespace ramps

// ---------------------------------------------------------------- noise

uint32_t Hash(int x, int y, uint32_t seed) {
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u + 3266489917u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  h *= 2246822519u;
  h ^= h >> 15;
  return h;
}

// Keeps 24 bits, which a float holds exactly, so the result stays below 1; all 32 bits could round
// up to it.
float Hash01(int x, int y, uint32_t seed) { return float(Hash(x, y, seed) >> 8) / 16777216.f; }

namespace {
// Runs from 0 to 1 with zero slope at both ends, so the noise shows no creases along its grid
// lines.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
// The % operator keeps the sign of v, so -1 with period 5 would stay -1; this makes it 4.
int Wrap(int v, int period) {
  int m = v % period;
  return m < 0 ? m + period : m;
}
}  // namespace

// Blends the hashed values of the four surrounding grid corners. Corners are wrapped by the period
// before hashing, so the last cell joins the first without a seam.
float PeriodicNoise(float x, float y, int period, uint32_t seed) {
  float fx = std::floor(x), fy = std::floor(y);
  int ix = int(fx), iy = int(fy);
  float tx = Fade(x - fx), ty = Fade(y - fy);
  int x0 = Wrap(ix, period), x1 = Wrap(ix + 1, period);
  int y0 = Wrap(iy, period), y1 = Wrap(iy + 1, period);
  float a = Hash01(x0, y0, seed), b = Hash01(x1, y0, seed);
  float c = Hash01(x0, y1, seed), d = Hash01(x1, y1, seed);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float TileFbm(float x, float y, int tile, int cells, int octaves, uint32_t seed) {
  float sum = 0, amp = 1, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    // Cells double with each octave and always fit the tile a whole number of times, so moving x
    // by `tile` moves every octave by full periods. With 4 cells on a tile of 64, the third octave
    // has 16 cells of 4 pixels.
    int c = cells << o;
    sum += amp * PeriodicNoise(x * float(c) / float(tile), y * float(c) / float(tile), c, seed + uint32_t(o) * 1013u);
    norm += amp;
    amp *= 0.5f;
  }
  // Dividing by the summed weights (1.75 for three octaves) keeps the result between 0 and 1; at
  // least one octave is required.
  return sum / norm;
}

// `scale` is the cell size of the coarsest octave: 3.2 gives cells of 3.2, 1.6, 0.8 and so on. The
// period of 2^20 cells is there to keep repeats far away; use TileFbm for a pattern that must
// tile.
float Fbm(float x, float y, float scale, int octaves, uint32_t seed) {
  float sum = 0, amp = 1, norm = 0, f = 1.f / scale;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * PeriodicNoise(x * f, y * f, 1 << 20, seed + uint32_t(o) * 7919u);
    norm += amp;
    amp *= 0.5f;
    f *= 2;
  }
  return sum / norm;
}

CellInfo TileVoronoi(float x, float y, int tile, int cells, uint32_t seed) {
  float s = float(tile) / float(cells);
  int cx = int(std::floor(x / s)), cy = int(std::floor(y / s));
  CellInfo info{1e9f, 1e9f, 0, 0, 0};
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      int gx = cx + dx, gy = cy + dy;
      // Hashing uses the wrapped cell, but the point is placed from the unwrapped one. The pattern
      // therefore repeats over the tile while distances across its edge stay right.
      int wx = Wrap(gx, cells), wy = Wrap(gy, cells);
      float px = (float(gx) + 0.15f + 0.7f * Hash01(wx, wy, seed)) * s;
      float py = (float(gy) + 0.15f + 0.7f * Hash01(wx, wy, seed + 77)) * s;
      float d = std::hypot(px - x, py - y);
      if (d < info.d1) {
        // The old nearest point becomes the second nearest, so d1 never exceeds d2.
        info.d2 = info.d1;
        info.d1 = d;
        info.id = Hash(wx, wy, seed + 5);
        info.fx = px;
        info.fy = py;
      } else if (d < info.d2) {
        info.d2 = d;
      }
    }
  return info;
}

// A xorshift step: a state of zero would yield zero for ever, so the state must not be zero.
uint32_t Rng::Next() {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return state;
}
float Rng::Unit() { return float(Next() >> 8) / 16777216.f; }
float Rng::Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
// The upper end is excluded: Int(3, 7) gives 3 to 6. An empty range returns `lo` without drawing a
// number, so the sequence does not advance.
int Rng::Int(int lo, int hi) { return hi <= lo ? lo : lo + int(Next() % uint32_t(hi - lo)); }

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
// The edges must differ, as their difference is the divisor. Halfway between them gives 0.5.
float Smooth(float e0, float e1, float v) {
  float t = Clamp01((v - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

// ---------------------------------------------------------------- pictures

void Image::Fill(int x0, int y0, int x1, int y1, uint8_t c) {
  x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, w - 1), y1 = std::min(y1, h - 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) px[size_t(y) * w + x] = c;
}

void Image::Frame(int x0, int y0, int x1, int y1, uint8_t c) {
  for (int x = x0; x <= x1; ++x) Set(x, y0, c), Set(x, y1, c);
  for (int y = y0; y <= y1; ++y) Set(x0, y, c), Set(x1, y, c);
}

void Image::Blit(const Image& src, int x, int y, bool keyTransparent) {
  for (int sy = 0; sy < src.h; ++sy)
    for (int sx = 0; sx < src.w; ++sx) {
      uint8_t c = src.px[size_t(sy) * src.w + sx];
      if (keyTransparent && c == kKey) continue;
      Set(x + sx, y + sy, c);
    }
}

// Replaces index 20 by its two neighbours on the Grey ramp in a checkerboard, so an area keeps
// about the same tone.
void Image::AvoidGlassIndex() {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (px[size_t(y) * w + x] == 20) px[size_t(y) * w + x] = ((x + y) & 1) ? 19 : 21;
}

Image Image::Crop(int x, int y, int width, int height) const {
  Image out(width, height);
  for (int yy = 0; yy < height; ++yy)
    for (int xx = 0; xx < width; ++xx) out.px[size_t(yy) * width + xx] = Get(x + xx, y + yy);
  return out;
}

Image Image::FlippedX() const {
  Image out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out.px[size_t(y) * w + x] = px[size_t(y) * w + (w - 1 - x)];
  return out;
}

Image Image::FlippedY() const {
  Image out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out.px[size_t(y) * w + x] = px[size_t(h - 1 - y) * w + x];
  return out;
}

// Takes the largest value within a disc. Adding the radius to its square rounds the shape: radius
// 2 allows up to 6, so offset (1, 2) with 5 is in and (2, 2) with 8 is out. The mask does not
// grow, so it needs padding for the spread.
Mask Mask::Dilated(int radius) const {
  Mask out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float m = 0;
      for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
          if (dx * dx + dy * dy <= radius * radius + radius) m = std::max(m, Get(x + dx, y + dy));
      out.At(x, y) = m;
    }
  return out;
}

// Two rounds of a box average, rows then columns, give a soft bell-like falloff that reaches twice
// the radius. The second buffer keeps averaged values out of the sums still being read.
Mask Mask::Blurred(int radius) const {
  Mask a = *this;
  for (int pass = 0; pass < 2; ++pass) {
    Mask b(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        float s = 0;
        for (int d = -radius; d <= radius; ++d) s += a.Get(x + d, y);
        b.At(x, y) = s / float(2 * radius + 1);
      }
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        float s = 0;
        for (int d = -radius; d <= radius; ++d) s += b.Get(x, y + d);
        a.At(x, y) = s / float(2 * radius + 1);
      }
  }
  return a;
}

Mask Mask::Threshold(float t) const {
  Mask out(w, h);
  for (size_t i = 0; i < v.size(); ++i) out.v[i] = v[i] >= t ? 1.f : 0.f;
  return out;
}

std::vector<float> Mask::InsideDistance(int cap) const {
  std::vector<float> d(v.size(), 0.f);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (Get(x, y) < 0.5f) continue;
      float best = float(cap);
      for (int dy = -cap; dy <= cap; ++dy)
        for (int dx = -cap; dx <= cap; ++dx) {
          if (Get(x + dx, y + dy) >= 0.5f) continue;
          // Measures to the edge and not to the centre of the outside pixel, so a pixel right at
          // the border gets 0.5. The search takes (2 * cap + 1) squared reads per inside pixel, so
          // keep `cap` small.
          float dist = std::sqrt(float(dx * dx + dy * dy)) - 0.5f;
          if (dist < best) best = dist;
        }
      d[size_t(y) * w + x] = best;
    }
  return d;
}

// Points outside give the nearest edge pixel, whereas Blend ignores them.
Rgb Canvas::Get(int x, int y) const {
  x = std::clamp(x, 0, w - 1);
  y = std::clamp(y, 0, h - 1);
  return px[size_t(y) * w + x];
}

void Canvas::Blend(int x, int y, Rgb c, float alpha) {
  if (!In(x, y) || alpha <= 0) return;
  Rgb& p = At(x, y);
  p = alpha >= 1 ? c : Mix(p, c, alpha);
}

// Corners are inclusive and clipped to the canvas, so the callback sees only valid pixels, by
// reference, and crossed corners call it for none.
void Canvas::Each(int x0, int y0, int x1, int y1, const std::function<void(int, int, Rgb&)>& f) {
  x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, w - 1), y1 = std::min(y1, h - 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) f(x, y, At(x, y));
}

void Canvas::FillRect(int x0, int y0, int x1, int y1, Rgb c, float alpha) {
  Each(x0, y0, x1, y1, [&](int, int, Rgb& p) { p = Mix(p, c, alpha); });
}

void Canvas::VerticalGradient(int x0, int y0, int x1, int y1, Rgb top, Rgb bottom) {
  // The share is taken from the unclipped rows, so a box that hangs over the canvas edge keeps its
  // colours in place. A single row gets the top colour.
  Each(x0, y0, x1, y1, [&](int, int y, Rgb& p) { p = Mix(top, bottom, y1 > y0 ? float(y - y0) / float(y1 - y0) : 0); });
}

void Canvas::FillSdf(int x0, int y0, int x1, int y1, const std::function<float(float, float)>& sdf, Rgb c,
                     float alpha) {
  Each(x0, y0, x1, y1, [&](int x, int y, Rgb& p) {
    // The distance is taken at the pixel's centre: 0.5 inside gives full cover, on the edge half,
    // 0.5 outside none. The function must therefore measure in pixels, and the box must leave room
    // for the soft edge.
    float cov = Clamp01(0.5f - sdf(float(x) + 0.5f, float(y) + 0.5f));
    if (cov > 0) p = Mix(p, c, cov * alpha);
  });
}

void Canvas::FillCircle(float cx, float cy, float r, Rgb c, float alpha) {
  FillSdf(
      int(cx - r - 2), int(cy - r - 2), int(cx + r + 2), int(cy + r + 2),
      [&](float x, float y) { return SdCircle(x, y, cx, cy, r); }, c, alpha);
}

void Canvas::FillRoundRect(float x0, float y0, float x1, float y1, float radius, Rgb c, float alpha) {
  FillSdf(
      int(x0 - 2), int(y0 - 2), int(x1 + 2), int(y1 + 2),
      [&](float x, float y) { return SdBox(x, y, x0, y0, x1, y1, radius); }, c, alpha);
}

// An empty list leaves the bounds crossed, so nothing is drawn.
void Canvas::FillPolygon(const std::vector<std::array<float, 2>>& pts, Rgb c, float alpha) {
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  for (auto& p : pts) {
    minX = std::min(minX, p[0]), maxX = std::max(maxX, p[0]);
    minY = std::min(minY, p[1]), maxY = std::max(maxY, p[1]);
  }
  FillSdf(
      int(minX - 2), int(minY - 2), int(maxX + 2), int(maxY + 2),
      [&](float x, float y) { return SdPolygon(x, y, pts); }, c, alpha);
}

// Subtracting half the width from the distance to the segment gives round ends that reach that far
// past both points.
void Canvas::Line(float x0, float y0, float x1, float y1, float width, Rgb c, float alpha) {
  float r = width * 0.5f;
  FillSdf(
      int(std::min(x0, x1) - r - 2), int(std::min(y0, y1) - r - 2), int(std::max(x0, x1) + r + 2),
      int(std::max(y0, y1) + r + 2), [&](float x, float y) { return SdSegment(x, y, x0, y0, x1, y1) - r; }, c, alpha);
}

void Canvas::Glow(float cx, float cy, float radius, Rgb c, float strength) {
  Each(int(cx - radius - 1), int(cy - radius - 1), int(cx + radius + 1), int(cy + radius + 1),
       [&](int x, int y, Rgb& p) {
         float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy) / radius;
         if (d >= 1) return;
         // Falls off with the square: halfway out a quarter of the strength is left. The light is
         // added and may pass 255, which Quantise clamps later.
         float k = (1 - d) * (1 - d) * strength;
         p = p + c * k;
       });
}

void Canvas::PaintMask(const Mask& m, int x, int y, Rgb c, float alpha) {
  for (int my = 0; my < m.h; ++my)
    for (int mx = 0; mx < m.w; ++mx) {
      float a = m.v[size_t(my) * m.w + mx];
      if (a > 0) Blend(x + mx, y + my, c, a * alpha);
    }
}

void Canvas::PaintMask(const Mask& m, int x, int y, const std::function<Rgb(int, int)>& colourAt, float alpha) {
  for (int my = 0; my < m.h; ++my)
    for (int mx = 0; mx < m.w; ++mx) {
      float a = m.v[size_t(my) * m.w + mx];
      // The canvas test comes first so that colourAt is called only for pixels that are painted.
      // It receives mask coordinates, not canvas ones.
      if (a > 0 && In(x + mx, y + my)) Blend(x + mx, y + my, colourAt(mx, my), a * alpha);
    }
}

Image Canvas::Quantise(bool dither) const {
  Image out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Rgb c = px[size_t(y) * w + x];
      out.px[size_t(y) * w + x] = dither ? Dither(c, x, y) : Nearest(c);
    }
  return out;
}

float SdCircle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

// Negative inside, zero on the edge. The box is shrunk by the radius and the radius taken off
// again at the end, which rounds the corners. For a box from 0 to 10 with radius 2 the centre
// gives -3 - 2 = -5.
float SdBox(float x, float y, float x0, float y0, float x1, float y1, float radius) {
  float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
  float hx = (x1 - x0) * 0.5f - radius, hy = (y1 - y0) * 0.5f - radius;
  float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
  float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
  return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.f) - radius;
}

float SdSegment(float x, float y, float ax, float ay, float bx, float by) {
  float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
  float len = dx * dx + dy * dy;
  // Clamping limits the nearest point to the segment; with both ends equal it is measured as a
  // point.
  float t = len > 0 ? Clamp01((px * dx + py * dy) / len) : 0;
  return std::hypot(px - dx * t, py - dy * t);
}

float SdPolygon(float x, float y, const std::vector<std::array<float, 2>>& pts) {
  float d = 1e9f;
  bool inside = false;
  size_t n = pts.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const auto& a = pts[i];
    const auto& b = pts[j];
    d = std::min(d, SdSegment(x, y, a[0], a[1], b[0], b[1]));
    // Flips at each edge crossed by a ray to the right, so an odd count means inside. The two y
    // tests count a shared corner once and skip level edges, which would divide by zero.
    if (((a[1] > y) != (b[1] > y)) && (x < (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]) + a[0])) inside = !inside;
  }
  return inside ? -d : d;
}

// ---------------------------------------------------------------- text

namespace {

const char* FacePath(Face f) {
  switch (f) {
    case Face::Sans: return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    case Face::SansBold: return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    case Face::Mono: return "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
    case Face::MonoBold: return "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";
    case Face::Serif: return "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";
    case Face::SerifBold: return "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
  }
  return "";
}

// Opens each font once and keeps it until the program ends. A failure stops the whole run with a
// message, so callers need not test the result.
FT_Face LoadFace(Face f) {
  static FT_Library library = nullptr;
  static std::map<int, FT_Face> faces;
  if (!library && FT_Init_FreeType(&library) != 0) {
    std::fprintf(stderr, "datagen: FreeType does not start\n");
    std::exit(1);
  }
  auto it = faces.find(int(f));
  if (it != faces.end()) return it->second;
  FT_Face face = nullptr;
  if (FT_New_Face(library, FacePath(f), 0, &face) != 0) {
    std::fprintf(stderr, "datagen: cannot open the font %s (install fonts-dejavu-core)\n", FacePath(f));
    std::exit(1);
  }
  faces[int(f)] = face;
  return face;
}

using GlyphKey = std::tuple<int, int, bool, int, uint32_t>;

}  // namespace

const Glyph& GetGlyph(const TextStyle& style, uint32_t code) {
  static std::map<GlyphKey, Glyph> cache;
  // Every style value that changes the rendering must be part of this key, or one style would be
  // handed another's glyphs. Stretch is told apart to a thousandth.
  GlyphKey key{int(style.face), style.size, style.mono, int(std::lround(style.stretchX * 1000)), code};
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  FT_Face face = LoadFace(style.face);
  // All sizes and stretches share one face, so both are set again before every load. A null matrix
  // clears a stretch left by an earlier glyph.
  FT_Set_Pixel_Sizes(face, 0, FT_UInt(style.size));
  // FreeType matrices are 16.16 fixed point: 0x10000 is 1, and a stretch of 1.25 becomes 81920.
  FT_Matrix matrix{FT_Fixed(std::lround(style.stretchX * 65536.0)), 0, 0, 0x10000};
  FT_Set_Transform(face, style.stretchX != 1.0f ? &matrix : nullptr, nullptr);
  FT_Int32 flags = FT_LOAD_RENDER | (style.mono ? (FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) : FT_LOAD_TARGET_NORMAL);
  Glyph g;
  if (FT_Load_Char(face, code, flags) == 0) {
    FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    g.w = int(bm.width);
    g.h = int(bm.rows);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    // The advance is in 64ths of a pixel; adding 32 rounds it, so 672 (10.5 pixels) becomes 11.
    g.advance = int((slot->advance.x + 32) >> 6);
    g.coverage.resize(size_t(g.w) * g.h);
    for (int y = 0; y < g.h; ++y)
      for (int x = 0; x < g.w; ++x) {
        const unsigned char* row = bm.buffer + y * bm.pitch;
        // Mono bitmaps pack eight pixels to a byte, the leftmost in the top bit: x = 10 is bit 5
        // of byte 1. Rows are found by pitch, since they can be padded.
        uint8_t v = bm.pixel_mode == FT_PIXEL_MODE_MONO ? (((row[x >> 3] >> (7 - (x & 7))) & 1) ? 255 : 0) : row[x];
        g.coverage[size_t(y) * g.w + x] = v;
      }
  }
  // A glyph that failed to load is stored as well, so it is not tried again. Map entries do not
  // move, so returned references stay valid as the cache grows.
  return cache.emplace(key, std::move(g)).first->second;
}

int TextWidth(const TextStyle& style, const std::string& text) {
  int w = 0;
  // Each byte is taken as one character code, so UTF-8 sequences are not decoded. The unsigned
  // type keeps codes above 127 from turning negative.
  for (unsigned char ch : text) w += GetGlyph(style, ch).advance;
  return w;
}

int Ascender(const TextStyle& style) { return GetGlyph(style, 'H').top; }

int Descender(const TextStyle& style) {
  const Glyph& g = GetGlyph(style, 'g');
  return g.h - g.top;
}

Mask TextMask(const TextStyle& style, const std::string& text, int pad, int* baseline) {
  // Starting from 'H' and 'g' gives ordinary texts of one style the same height and baseline
  // whatever their letters; taller glyphs enlarge the mask below.
  int top = Ascender(style), bottom = Descender(style);
  int total = 0, right = 0, minLeft = 0;
  for (unsigned char ch : text) {
    const Glyph& g = GetGlyph(style, ch);
    top = std::max(top, g.top);
    bottom = std::max(bottom, g.h - g.top);
    minLeft = std::min(minLeft, total + g.left);
    right = std::max(right, total + g.left + g.w);
    total += g.advance;
  }
  int width = std::max(total, right) - minLeft;
  Mask m(width + 2 * pad, top + bottom + 2 * pad);
  // Moves the pen right when a glyph reaches left of its origin, so that nothing is cut off at the
  // padding.
  int pen = pad - minLeft, base = pad + top;
  for (unsigned char ch : text) {
    const Glyph& g = GetGlyph(style, ch);
    for (int y = 0; y < g.h; ++y)
      for (int x = 0; x < g.w; ++x) {
        int mx = pen + g.left + x, my = base - g.top + y;
        if (mx >= 0 && my >= 0 && mx < m.w && my < m.h)
          m.At(mx, my) = std::max(m.At(mx, my), float(g.coverage[size_t(y) * g.w + x]) / 255.f);
      }
    pen += g.advance;
  }
  if (baseline) *baseline = base;
  return m;
}

// `y` is the baseline, not the top of the text.
void DrawText(Canvas& c, const TextStyle& style, const std::string& text, int x, int y, Rgb colour, float alpha) {
  int pen = x;
  for (unsigned char ch : text) {
    const Glyph& g = GetGlyph(style, ch);
    for (int gy = 0; gy < g.h; ++gy)
      for (int gx = 0; gx < g.w; ++gx) {
        float a = float(g.coverage[size_t(gy) * g.w + gx]) / 255.f;
        if (a > 0) c.Blend(pen + g.left + gx, y - g.top + gy, colour, a * alpha);
      }
    pen += g.advance;
  }
}

void DrawTextCentred(Canvas& c, const TextStyle& style, const std::string& text, int x0, int y0, int x1, int y1,
                     Rgb colour, float alpha) {
  int w = TextWidth(style, text);
  int x = (x0 + x1 + 1 - w) / 2;
  // Centres the height of a capital and ignores descenders. In rows 0 to 19 with capitals 10 high
  // the baseline is 15, so they fill rows 5 to 14 with 5 free on either side.
  int y = (y0 + y1 + 1 + Ascender(style)) / 2;
  DrawText(c, style, text, x, y, colour, alpha);
}

void DrawLabel(Canvas& c, const TextStyle& style, const std::string& text, int x0, int y0, int x1, int y1, Rgb colour,
               Rgb shadow, int shadowOffset) {
  // The shadow has to go first, so that the label lies on top where the two overlap.
  DrawTextCentred(c, style, text, x0 + shadowOffset, y0 + shadowOffset, x1 + shadowOffset, y1 + shadowOffset, shadow,
                  0.85f);
  DrawTextCentred(c, style, text, x0, y0, x1, y1, colour);
}

}  // namespace art
