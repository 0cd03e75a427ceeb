/*
 * Paints metal fittings, lit solids and backdrops by computing a colour for each pixel straight
 * into a Canvas. Box bounds are inclusive, so the code adds 1 to x1 and y1 wherever it needs the
 * outer edge as a float. Later calls blend over or multiply what earlier ones left, so callers
 * paint from back to front. The sphere and tube share LightOf and ShadeColour with ShadedSdf,
 * which serves the polygon and the round rectangle through a distance function.
 */
#include "art/panels.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "art/art_shared.h"

namespace art {

void MetalPlate(Canvas& c, Box b, Rgb base, int bevel, uint32_t seed, bool screws) {
  c.Each(b.x0, b.y0, b.x1, b.y1, [&](int x, int y, Rgb& p) {
    // brushed: long streaks along x
    float streak = PeriodicNoise(float(x) * 0.05f, float(y) * 0.9f, 1 << 16, seed);
    float grain = Hash01(x, y, seed + 1);
    Rgb col = base * (0.92f + 0.12f * streak + 0.05f * grain);
    int dl = x - b.x0, dt = y - b.y0, dr = b.x1 - x, db = b.y1 - y;
    int edge = std::min({dl, dt, dr, db});
    if (edge < bevel) {
      bool lit = (dl == edge || dt == edge) && !(dr == edge || db == edge);
      // On the two mixed corners both distances equal edge, so the bottom left diagonal comes out
      // dark and the top right one lit.
      if (dl == edge && db == edge) lit = dl < db;
      if (dt == edge && dr == edge) lit = dt <= dr;
      // The outermost ring has the strongest contrast, 1.35 against 0.55, and the next ring in
      // eases to 1.25 against 0.63.
      float k = lit ? 1.35f - 0.1f * float(edge) : 0.55f + 0.08f * float(edge);
      col = col * k;
    }
    p = col;
  });
  if (screws && b.Width() > 24 && b.Height() > 24) {
    // Measured from the outer edges to keep the corners symmetric: with bevel 2 and x from 0 to
    // 99, the centres lie at 6.5 and 93.5.
    float o = float(bevel) + 4.5f;
    Screw(c, float(b.x0) + o, float(b.y0) + o);
    Screw(c, float(b.x1) + 1 - o, float(b.y0) + o);
    Screw(c, float(b.x0) + o, float(b.y1) + 1 - o);
    Screw(c, float(b.x1) + 1 - o, float(b.y1) + 1 - o);
  }
}

// The bevel multiplies the pixels already there, so the surface around the field must be painted
// first. Only pixels at least depth away from the sides take fill.
void Recess(Canvas& c, Box b, Rgb fill, int depth) {
  c.Each(b.x0, b.y0, b.x1, b.y1, [&](int x, int y, Rgb& p) {
    int dl = x - b.x0, dt = y - b.y0, dr = b.x1 - x, db = b.y1 - y;
    int edge = std::min({dl, dt, dr, db});
    if (edge < depth) {
      bool shade = (dl == edge || dt == edge);
      if (dl == edge && db == edge) shade = dl < db;
      if (dt == edge && dr == edge) shade = dt <= dr;
      p = shade ? p * (0.35f + 0.1f * float(edge)) : p * (1.45f - 0.1f * float(edge));
    } else {
      p = fill;
    }
  });
}

void Screw(Canvas& c, float x, float y, float r) {
  c.FillCircle(x + 0.6f, y + 0.6f, r + 0.4f, Hex(0x101010), 0.6f);
  c.Each(int(x - r - 1), int(y - r - 1), int(x + r + 1), int(y + r + 1), [&](int px, int py, Rgb& p) {
    float dx = float(px) + 0.5f - x, dy = float(py) + 0.5f - y;
    float d = std::sqrt(dx * dx + dy * dy);
    if (d > r) return;
    // Runs from 1.2 at the top left rim through 0.95 in the centre to 0.7 at the bottom right.
    float k = 0.7f + 0.5f * Clamp01((-dx - dy) / (2 * r) + 0.5f);
    Rgb col = Hex(0x9a9ea4) * k;
    if (std::fabs(dx - dy) < 0.6f) col = Hex(0x303438);  // the slot
    p = Mix(p, col, Clamp01(r - d + 0.5f));
  });
}

void Engrave(Canvas& c, const TextStyle& style, const std::string& text, Box b, Rgb colour) {
  int w = TextWidth(style, text);
  // The + 1 makes up for the inclusive x1: a box from 10 to 109 with text 40 wide gives 40,
  // leaving 30 pixels on both sides.
  int x = (b.x0 + b.x1 + 1 - w) / 2;
  int y = (b.y0 + b.y1 + 1 + Ascender(style)) / 2;
  // The light and dark copies go down first, one pixel to either side, so that the coloured text
  // covers all but their edges.
  DrawText(c, style, text, x + 1, y + 1, Hex(0xffffff), 0.25f);
  DrawText(c, style, text, x - 1, y - 1, Hex(0x000000), 0.5f);
  DrawText(c, style, text, x, y, colour);
}

void Button(Canvas& c, Box b, const std::string& label, Rgb face, Rgb text, int labelSize) {
  // drop shadow, then a rounded face with a vertical sheen
  c.FillRoundRect(float(b.x0) + 2, float(b.y0) + 2, float(b.x1) + 3, float(b.y1) + 3, 5, Hex(0x000000), 0.5f);
  float x0 = float(b.x0), y0 = float(b.y0), x1 = float(b.x1) + 1, y1 = float(b.y1) + 1;
  c.Each(b.x0, b.y0, b.x1, b.y1, [&](int x, int y, Rgb& p) {
    float px = float(x) + 0.5f, py = float(y) + 0.5f;
    // The sign is flipped so that d counts pixels inwards from the rounded edge.
    float d = -SdBox(px, py, x0, y0, x1, y1, 5);
    if (d <= -0.5f) return;
    float t = (py - y0) / (y1 - y0);
    Rgb col = Mix(face * 1.3f, face * 0.75f, t);
    if (t > 0.45f && t < 0.55f) col = col * 0.95f;
    if (d < 2.5f) {
      // the rim: lit where it faces the top left
      float gx = SdBox(px + 1, py, x0, y0, x1, y1, 5) - SdBox(px - 1, py, x0, y0, x1, y1, 5);
      float gy = SdBox(px, py + 1, x0, y0, x1, y1, 5) - SdBox(px, py - 1, x0, y0, x1, y1, 5);
      // Each difference spans two pixels, hence the half. A straight left edge gives gx = -2 and
      // lit = 1, so the face is scaled by 1.55; a right edge gives 0.45.
      float lit = (-gx - gy) * 0.5f;
      col = face * (1.0f + 0.55f * lit);
      if (d < 1) col = col * 0.55f;
    }
    p = Mix(p, col, Clamp01(d + 0.5f));
  });
  TextStyle st{Face::SansBold, labelSize};
  int w = TextWidth(st, label);
  int x = (b.x0 + b.x1 + 1 - w) / 2;
  int y = (b.y0 + b.y1 + 1 + Ascender(st)) / 2;
  DrawText(c, st, label, x + 1, y + 1, Hex(0x000000), 0.7f);
  DrawText(c, st, label, x, y, text);
}

// Counts lines from the box edge: the first of each pitch is darkened, the second brightened and
// the rest stay as painted. pitch is a divisor and must not be zero.
void Grille(Canvas& c, Box b, int pitch, bool vertical) {
  c.Each(b.x0, b.y0, b.x1, b.y1, [&](int x, int y, Rgb& p) {
    int k = vertical ? (x - b.x0) % pitch : (y - b.y0) % pitch;
    if (k == 0) p = p * 0.3f;
    else if (k == 1) p = p * 1.25f;
  });
}

void WarningStripes(Canvas& c, Box b, int width) {
  c.Each(b.x0, b.y0, b.x1, b.y1, [&](int x, int y, Rgb& p) {
    // x + y is constant along a diagonal, and canvas coordinates keep the stripes continuous
    // across adjoining boxes. With width 6, sums 0 to 5 are yellow and 6 to 11 dark.
    bool yellow = ((x + y) / width) % 2 == 0;
    p = yellow ? Hex(0xd8b020) : Hex(0x202020);
  });
}

void GlowLine(Canvas& c, float x0, float y0, float x1, float y1, Rgb colour, float width) {
  // The faint halo is three times as wide and goes first, so the solid core stays on top.
  c.Line(x0, y0, x1, y1, width * 3, colour, 0.25f);
  c.Line(x0, y0, x1, y1, width, colour, 1.f);
}

namespace {
// Light for a surface normal (nx, ny, nz), from the top left and the front.
float LightOf(float nx, float ny, float nz) { return Clamp01(-0.55f * nx - 0.55f * ny + 0.63f * nz); }
Rgb ShadeColour(Rgb colour, float light, float shine) {
  Rgb c = colour * (0.25f + 1.0f * light);
  // The high power confines the highlight to normals close to the light: 0.9 gives about 0.28
  // before shine, 0.63 only about 0.004.
  float s = std::pow(Clamp01(light), 12.f) * shine;
  return Mix(c, Hex(0xffffff), Clamp01(s));
}
}  // namespace

void ShadedSphere(Canvas& c, float cx, float cy, float r, Rgb colour, float shine) {
  c.Each(int(cx - r - 1), int(cy - r - 1), int(cx + r + 1), int(cy + r + 1), [&](int x, int y, Rgb& p) {
    float dx = (float(x) + 0.5f - cx) / r, dy = (float(y) + 0.5f - cy) / r;
    float d2 = dx * dx + dy * dy;
    float d = std::sqrt(d2);
    if (d > 1 + 1 / r) return;
    // On a unit sphere dx and dy are already the normal's x and y. The antialiased ring reaches
    // past d2 = 1, where the root needs the clamp.
    float nz = std::sqrt(std::max(0.f, 1 - d2));
    p = Mix(p, ShadeColour(colour, LightOf(dx, dy, nz), shine), Clamp01((1 - d) * r + 0.5f));
  });
}

// The ends are cut square at a and b, without caps. The two points must differ, because len
// divides the direction.
void ShadedTube(Canvas& c, float ax, float ay, float bx, float by, float r, Rgb colour, float shine) {
  float len = std::hypot(bx - ax, by - ay);
  float ux = (bx - ax) / len, uy = (by - ay) / len;
  c.Each(int(std::min(ax, bx) - r - 1), int(std::min(ay, by) - r - 1), int(std::max(ax, bx) + r + 1),
         int(std::max(ay, by) + r + 1), [&](int x, int y, Rgb& p) {
           float px = float(x) + 0.5f - ax, py = float(y) + 0.5f - ay;
           float along = px * ux + py * uy;
           if (along < 0 || along > len) return;
           // Signed distance from the axis in radii; times the unit perpendicular it gives the
           // normal's part in the picture plane.
           float across = (-px * uy + py * ux) / r;
           if (std::fabs(across) > 1 + 1 / r) return;
           float nz = std::sqrt(std::max(0.f, 1 - across * across));
           float nx = -uy * across, ny = ux * across;
           p = Mix(p, ShadeColour(colour, LightOf(nx, ny, nz), shine), Clamp01((1 - std::fabs(across)) * r + 0.5f));
         });
}

namespace {
// Expects sdf to be negative inside and measured in pixels, since bevel, outline and edge coverage
// all compare it with pixel widths.
void ShadedSdf(Canvas& c, int x0, int y0, int x1, int y1, const std::function<float(float, float)>& sdf, Rgb colour,
               float bevel) {
  c.Each(x0, y0, x1, y1, [&](int x, int y, Rgb& p) {
    float px = float(x) + 0.5f, py = float(y) + 0.5f;
    float d = sdf(px, py);
    if (d > 0.5f) return;
    float inside = -d;
    float light = LightOf(0, 0, 1);
    if (inside < bevel) {
      float gx = sdf(px + 0.5f, py) - sdf(px - 0.5f, py), gy = sdf(px, py + 0.5f) - sdf(px, py - 0.5f);
      // The floor avoids dividing by zero where the distance field has no slope.
      float gl = std::max(std::hypot(gx, gy), 0.001f);
      // Tilts the normal fully outwards at the edge and upright at the inner end of the bevel.
      // With bevel 3, a depth of 1.5 gives t = 0.5 and nz of about 0.87.
      float t = 1 - inside / bevel;
      float nx = gx / gl * t, ny = gy / gl * t;
      float nz = std::sqrt(std::max(0.f, 1 - nx * nx - ny * ny));
      light = LightOf(nx, ny, nz);
    }
    Rgb col = ShadeColour(colour, light, 0.35f);
    if (inside < 0.8f) col = col * 0.45f;
    p = Mix(p, col, Clamp01(0.5f - d));
  });
}
}  // namespace

void ShadedPolygon(Canvas& c, const std::vector<std::array<float, 2>>& pts, Rgb colour, float bevel) {
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  for (auto& q : pts) {
    minX = std::min(minX, q[0]), maxX = std::max(maxX, q[0]);
    minY = std::min(minY, q[1]), maxY = std::max(maxY, q[1]);
  }
  ShadedSdf(
      c, int(minX) - 1, int(minY) - 1, int(maxX) + 1, int(maxY) + 1,
      [&](float x, float y) { return SdPolygon(x, y, pts); }, colour, bevel);
}

void ShadedRoundRect(Canvas& c, float x0, float y0, float x1, float y1, float radius, Rgb colour, float bevel) {
  ShadedSdf(
      c, int(x0) - 1, int(y0) - 1, int(x1) + 1, int(y1) + 1,
      [&](float x, float y) { return SdBox(x, y, x0, y0, x1, y1, radius); }, colour, bevel);
}

void SpaceBackdrop(Canvas& c, Box b, uint32_t seed, float nebula) {
  c.Each(b.x0, b.y0, b.x1, b.y1, [&](int x, int y, Rgb& p) {
    float fx = float(x), fy = float(y);
    float n = Fbm(fx, fy, 140, 5, seed);
    float m = Fbm(fx + 300, fy, 90, 4, seed + 1);
    // n decides where gas appears and m mixes its hue. Nothing shows up to n = 0.42, and the pink
    // cores start above 0.62.
    float gas = Clamp01((n - 0.42f) * 2.2f) * nebula;
    Rgb col = Mix(Hex(0x02020a), Hex(0x0a0820), Clamp01(fy / 480.f));
    col = col + Mix(Hex(0x401060), Hex(0x1050a0), m) * gas;
    col = col + Hex(0xc04080) * (Clamp01((n - 0.62f) * 4) * 0.5f * nebula);
    p = col;
  });
  int area = b.Width() * b.Height();
  // Stars go on after the fill, which overwrites every pixel. A 640 by 480 box asks for 1024 in
  // the dense layer and 122 in the sparse one.
  DrawStars(c, b.x0, b.y0, b.x1, b.y1, area / 300, seed + 7, 0.9f);
  DrawStars(c, b.x0, b.y0, b.x1, b.y1, area / 2500, seed + 8, 1.2f);
}

void ChromeTitle(Canvas& c, const std::string& text, Face face, int size, int cx, int y, Rgb glow) {
  TextStyle st{face, size};
  int base = 0;
  Mask m = TextMask(st, text, 12, &base).Threshold(0.5f);
  // Takes the mask's margin of 12 back off, so y refers to the lettering and not to the mask.
  int x0 = cx - m.w / 2, y0 = y - 12;
  Mask halo = m.Dilated(3).Blurred(5);
  c.PaintMask(halo, x0, y0, glow, 0.9f);
  c.PaintMask(m.Dilated(2), x0, y0, Hex(0x000000), 1);
  std::vector<float> dist = m.InsideDistance(8);
  int top = 12, bottom = base;
  // Treats the distance from the outline as a height, zero outside the mask and level from 6
  // pixels in, so only the borders of the strokes slope.
  auto H = [&](int x, int yy) {
    if (x < 0 || yy < 0 || x >= m.w || yy >= m.h) return 0.f;
    return std::min(dist[size_t(yy) * m.w + x], 6.f);
  };
  for (int yy = 0; yy < m.h; ++yy)
    for (int x = 0; x < m.w; ++x) {
      if (m.Get(x, yy) < 0.5f) continue;
      float gx = (H(x + 1, yy) - H(x - 1, yy)) * 0.5f, gy = (H(x, yy + 1) - H(x, yy - 1)) * 0.5f;
      float nl = std::sqrt(gx * gx + gy * gy + 1);
      float light = Clamp01((gx * 0.55f + gy * 0.6f) / nl + 0.58f / nl);
      float v = Clamp01(float(yy - top) / float(std::max(1, bottom - top)));
      // The colour jumps at half height from blue to near black, which reads as a horizon
      // reflected in the metal.
      Rgb sky =
          v < 0.5f ? Mix(Hex(0xf4f8ff), Hex(0x5a78c0), v / 0.5f) : Mix(Hex(0x1c1838), Hex(0xe0b070), (v - 0.5f) / 0.5f);
      // Flat parts have light 0.58 and keep the sky colour almost unchanged, at a factor of about
      // 1.0. Strokes too thin to reach 6 are all bevel.
      Rgb col = dist[size_t(yy) * m.w + x] >= 6 ? sky * (0.8f + 0.35f * light)
                                                : Mix(Hex(0x303848), Hex(0xffffff), Clamp01(light * 1.3f - 0.1f));
      c.Blend(x0 + x, y0 + yy, col, 1);
    }
}

void Monitor(Canvas& c, Box b, Rgb tint) {
  c.Each(b.x0, b.y0, b.x1, b.y1, [&](int x, int y, Rgb& p) {
    float dx = (float(x - b.x0) / float(b.Width()) - 0.5f), dy = (float(y - b.y0) / float(b.Height()) - 0.5f);
    // Falls from 1 in the centre to about 0.4 in the corners, so the tint is scaled from 1.1 down
    // to about 0.8.
    float v = 1 - (dx * dx + dy * dy) * 1.2f;
    p = tint * (0.6f + 0.5f * v);
    if (y % 2) p = p * 0.85f;
  });
}

}  // namespace art
