// The sixteen enemy ships, two frames each (lights blink, engines flicker). They are modelled
// nose up like the player's ship and turned to face down the screen before they are lit.
#include <cmath>
#include <functional>

#include "art/picture_file.h"
#include "art/shaded_model.h"

using namespace art;

namespace {

// Builds sixteen ships from simple shapes and renders each into frames. GenerateEnemies walks a
// table that pairs a drawing function with its ramps; for each frame it makes a fresh Kit, whose
// constructor registers the materials in its Model, lets the design add its parts, and renders the
// result. The frame number counts from 1 and drives flame length, lamps and small movements; the
// designs keep no state between frames. The ramps made here are statics because materials and
// table hold only their addresses, so they must outlive each Kit.
const Ramp& DarkMetal() {
  static Ramp r = IndexRamp(2, 20);
  return r;
}
const Ramp& Olive() {
  static Ramp r = IndexList({223, 181, 183, 145, 143, 105, 104, 99, 98});
  return r;
}
const Ramp& Teal() {
  static Ramp r = IndexList({222, 127, 181, 149, 148, 116, 115, 109, 103, 70});
  return r;
}
const Ramp& Violet() {
  static Ramp r = IndexList({244, 238, 206, 205, 199, 198, 166, 160, 128, 96});
  return r;
}
const Ramp& Bronze() {
  static Ramp r = IndexList({247, 209, 171, 170, 133, 132, 131, 216, 217});
  return r;
}
const Ramp& Crystal() {
  static Ramp r = IndexList({41, 38, 36, 205, 172, 134, 96, 64, 255});
  return r;
}

// Materials shared by the designs.
struct Kit {
  Model m;
  int hull, dark, paint, paint2, glass, lamp, flame;
  // The model is square, size by size. The ramps are kept by address, so the caller's must live as
  // long as the Kit.
  Kit(int size, const Ramp& paintRamp, const Ramp& paint2Ramp, const Ramp& glassRamp, const Ramp& lampRamp)
      : m(size, size) {
    Material metal;
    metal.ramp = &ramps::Grey();
    metal.texture = 0.05f;
    hull = m.AddMaterial(metal);
    Material d;
    d.ramp = &DarkMetal();
    d.specular = 0.25f;
    dark = m.AddMaterial(d);
    Material p;
    p.ramp = &paintRamp;
    p.ambient = 0.24f;
    p.specular = 0.35f;
    p.texture = 0.04f;
    p.seed = 3;
    paint = m.AddMaterial(p);
    // The same settings are registered a second time with only the ramp changed, so both paints
    // share ambient, specular, texture and seed.
    p.ramp = &paint2Ramp;
    paint2 = m.AddMaterial(p);
    Material g;
    g.ramp = &glassRamp;
    g.specular = 1.1f;
    g.shininess = 30;
    g.ambient = 0.15f;
    glass = m.AddMaterial(g);
    Material l;
    l.ramp = &lampRamp;
    l.emissive = true;
    l.outline = false;
    lamp = m.AddMaterial(l);
    l.ramp = &ramps::Flame();
    flame = m.AddMaterial(l);
  }
};

void Flame(Model& m, int mat, float cx, float top, float length, float halfWidth) {
  // Rows past the bottom are cut off here: the Gunship's middle flame starts at 57 and is 8 long
  // in frame 1, which would run to row 65 of a 64-row model.
  for (int y = int(top); y <= int(top + length) && y < m.h; ++y)
    for (int x = int(cx - halfWidth - 1); x <= int(cx + halfWidth + 1); ++x) {
      // Runs from 0 at the nozzle to 1 at the tip, measured at the pixel's centre. The length must
      // not be zero.
      float t = (float(y) + 0.5f - top) / length;
      if (t < 0 || t > 1) continue;
      // The flame narrows with the square of t, so slowly at first. With length 9 and half width
      // 3, the fifth row has t 0.5 and a half width of 3 * 0.75 + 0.3 = 2.55.
      float hw = halfWidth * (1 - t * t) + 0.3f;
      float across = std::fabs(float(x) + 0.5f - cx);
      if (across > hw) continue;
      // The shade falls along the flame and towards its sides: in that same row, half a pixel off
      // the axis, it is 1.05 - 0.4 - 0.08, about 0.57.
      m.Put(x, y, mat, Clamp01(1.05f - t * 0.8f - across / (halfWidth + 0.5f) * 0.55f));
    }
}

// A lamp that is lit in one frame and dark in the other.
void Lamp(Kit& k, float x, float y, float r, bool on) {
  // An unlit lamp is still built, as a low dark dome added to the surface, so the fitting stays in
  // place between blinks.
  if (on) k.m.Glow(x, y, r, r, k.lamp, 0.55f, 1.f);
  else k.m.Ellipsoid(x, y, r, r, 1.f, k.dark, Op::Add);
}

using Design = std::function<void(Kit&, int frame)>;

// ---- the designs, nose up, 64 x 64 unless said otherwise

// A light interceptor: a dart with red delta wings.
void Dart(Kit& k, int f) {
  Model& m = k.m;
  // The flame begins at row 50, inside the hull, which reaches down to 52, so no gap opens between
  // them.
  Flame(m, k.flame, 32, 50, f == 1 ? 9.f : 6.f, 3);
  // Only the left half is given; the points are mirrored about x 32, so {12, 46} also yields {52,
  // 46}.
  m.MirroredPolygon({{32, 22}, {12, 46}, {12, 50}, {32, 44}}, 32, 2.5f, 3.5f, k.paint);
  m.MirroredPolygon({{14, 42}, {10, 52}, {13, 53}, {18, 46}}, 32, 1.5f, 2.5f, k.dark, Op::Over, 1);
  m.MirroredPolygon({{32, 5}, {28, 20}, {27, 40}, {28, 51}, {32, 52}}, 32, 4, 6, k.hull, Op::Over, 1);
  m.Ellipsoid(32, 24, 2.5f, 6, 3, k.glass, Op::Add);
  m.Groove(28, 34, 36, 34);
  m.Groove(28, 42, 36, 42);
  // Grooves are not mirrored, so each side is written out: x 18 on the left becomes 64 - 18 = 46
  // on the right.
  m.Groove(18, 44, 27, 34);
  m.Groove(46, 44, 37, 34);
  m.Groove(16, 48, 27, 44);
  m.Groove(48, 48, 37, 44);
  Lamp(k, 13, 49, 1.2f, f == 1);
  Lamp(k, 51, 49, 1.2f, f == 2);
}

// A flying saucer with a ring of running lights.
void Saucer(Kit& k, int f) {
  Model& m = k.m;
  m.Ellipsoid(32, 32, 27, 24, 7, k.paint);
  m.Ellipsoid(32, 32, 21, 18, 4, k.hull, Op::Add);
  m.Ellipsoid(32, 31, 9, 8, 5, k.glass, Op::Add);
  // Twelve lamps, 30 degrees apart. Frame 1 lights the odd ones and frame 2 the even ones, so the
  // lights seem to run. The number must stay even, or the first and last lamp would blink alike
  // side by side.
  for (int i = 0; i < 12; ++i) {
    float a = float(i) * 0.5235988f;
    Lamp(k, 32 + std::cos(a) * 24, 32 + std::sin(a) * 21, 1.3f, (i + f) % 2 == 0);
  }
  for (int i = 0; i < 6; ++i) {
    float a = float(i) * 1.0471976f + 0.5f;
    m.Groove(32 + std::cos(a) * 11, 32 + std::sin(a) * 10, 32 + std::cos(a) * 19, 32 + std::sin(a) * 17);
  }
  // A ring of 36 straight pieces, 10 degrees each, which closes after a full turn. At 21.5 by 18.5
  // it lies just outside the raised hull of 21 by 18.
  for (int i = 0; i < 36; ++i) {
    float a0 = float(i) * 0.1745f, a1 = a0 + 0.1745f;
    m.Groove(32 + std::cos(a0) * 21.5f, 32 + std::sin(a0) * 18.5f, 32 + std::cos(a1) * 21.5f, 32 + std::sin(a1) * 18.5f,
             1);
  }
}

// A fighter with forward-swept blue wings and twin engines.
void ForwardSwept(Kit& k, int f) {
  Model& m = k.m;
  float len = f == 1 ? 8.f : 5.f;
  Flame(m, k.flame, 27, 52, len, 2.2f);
  Flame(m, k.flame, 37, 52, len, 2.2f);
  m.MirroredPolygon({{30, 38}, {8, 16}, {4, 18}, {6, 24}, {26, 46}}, 32, 2.5f, 3.5f, k.paint);
  m.MirroredPolygon({{8, 16}, {4, 18}, {5, 22}, {9, 21}}, 32, 1, 3.8f, k.hull, Op::Over, 0.5f);
  m.MirroredPolygon({{30, 44}, {20, 54}, {22, 56}, {30, 52}}, 32, 1.5f, 3, k.paint);
  m.Tube(27, 30, 27, 53, 3, 4, k.hull, Op::Over, 1.5f);
  m.Tube(37, 30, 37, 53, 3, 4, k.hull, Op::Over, 1.5f);
  m.MirroredPolygon({{32, 4}, {29, 14}, {28, 36}, {32, 40}}, 32, 3, 6.5f, k.hull, Op::Over, 1);
  m.Ellipsoid(32, 20, 2.2f, 5, 3, k.glass, Op::Add);
  Lamp(k, 5, 19, 1.3f, f == 1);
  Lamp(k, 58, 19, 1.3f, f == 1);
}

// A heavy gunship: a broad armoured hull, side sponsons with twin cannons.
void Gunship(Kit& k, int f) {
  Model& m = k.m;
  float len = f == 1 ? 7.f : 4.5f;
  Flame(m, k.flame, 22, 56, len, 2.6f);
  Flame(m, k.flame, 32, 57, len + 1, 3.2f);
  Flame(m, k.flame, 42, 56, len, 2.6f);
  m.MirroredPolygon({{32, 14}, {14, 20}, {3, 34}, {3, 50}, {12, 56}, {32, 58}}, 32, 5, 7, k.paint);
  m.Box(5, 30, 13, 52, 3, 4, k.dark, Op::Add);
  m.Box(51, 30, 59, 52, 3, 4, k.dark, Op::Add);
  m.Tube(7, 12, 7, 34, 1.5f, 2.5f, k.hull, Op::Over, 8);
  m.Tube(11, 12, 11, 34, 1.5f, 2.5f, k.hull, Op::Over, 8);
  m.Tube(53, 12, 53, 34, 1.5f, 2.5f, k.hull, Op::Over, 8);
  m.Tube(57, 12, 57, 34, 1.5f, 2.5f, k.hull, Op::Over, 8);
  m.MirroredPolygon({{32, 6}, {24, 12}, {20, 30}, {20, 54}, {32, 56}}, 32, 5, 6, k.hull, Op::Add);
  m.Box(26, 16, 38, 24, 2, 3, k.glass, Op::Add);
  for (int y = 30; y <= 50; y += 5) m.Groove(21, float(y), 43, float(y));
  m.Groove(32, 26, 32, 54);
  Lamp(k, 8, 54, 1.4f, f == 1);
  Lamp(k, 56, 54, 1.4f, f == 1);
  Lamp(k, 32, 28, 1.4f, f == 2);
}

// A heavy twin-boom bomber.
void TwinBoom(Kit& k, int f) {
  Model& m = k.m;
  float len = f == 1 ? 8.f : 5.f;
  Flame(m, k.flame, 16, 54, len, 3);
  Flame(m, k.flame, 48, 54, len, 3);
  m.MirroredPolygon({{32, 24}, {2, 30}, {2, 40}, {32, 44}}, 32, 3, 4.5f, k.paint);
  m.Tube(16, 8, 16, 54, 5.5f, 7, k.hull, Op::Over, 1);
  m.Tube(48, 8, 48, 54, 5.5f, 7, k.hull, Op::Over, 1);
  m.Ellipsoid(16, 12, 3, 5, 2.5f, k.paint2, Op::Add);
  m.Ellipsoid(48, 12, 3, 5, 2.5f, k.paint2, Op::Add);
  m.Ellipsoid(32, 30, 8, 12, 8, k.hull, Op::Over, 2);
  m.Ellipsoid(32, 26, 4, 6, 3, k.glass, Op::Add);
  m.Box(12, 50, 20, 56, 1, 2, k.dark, Op::Over, 5);
  m.Box(44, 50, 52, 56, 1, 2, k.dark, Op::Over, 5);
  for (int y = 18; y <= 46; y += 7) {
    m.Groove(12, float(y), 20, float(y));
    m.Groove(44, float(y), 52, float(y));
  }
  Lamp(k, 3, 35, 1.4f, f == 1);
  Lamp(k, 60, 35, 1.4f, f == 2);
}

// An insect-like craft: a segmented green shell with mandibles and glowing eyes.
void Insect(Kit& k, int f) {
  Model& m = k.m;
  // wings, half open
  float open = f == 1 ? 0.f : 2.f;
  // The shift applies to the two outermost points only, so in frame 2 the tips move 2 pixels
  // outwards while the root stays put, and the wings seem to beat.
  m.MirroredPolygon({{28, 26}, {6 - open, 34}, {4 - open, 46}, {10, 50}, {28, 40}}, 32, 2, 2.5f, k.glass);
  // legs
  for (int i = 0; i < 3; ++i) {
    float y = 28 + float(i) * 7;
    m.Tube(22, y, 14, y + 4, 1.2f, 1.5f, k.dark, Op::Over, 2);
    m.Tube(42, y, 50, y + 4, 1.2f, 1.5f, k.dark, Op::Over, 2);
  }
  m.Ellipsoid(32, 40, 10, 16, 8, k.paint);
  for (int i = 0; i < 4; ++i) m.Groove(24, 32 + float(i) * 6, 40, 32 + float(i) * 6);
  m.Groove(32, 26, 32, 55);
  m.Ellipsoid(32, 20, 8, 7, 6, k.paint2);
  // mandibles
  m.Polygon({{26, 16}, {22, 6}, {25, 4}, {29, 14}}, 1, 2.5f, k.dark);
  m.Polygon({{38, 16}, {42, 6}, {39, 4}, {35, 14}}, 1, 2.5f, k.dark);
  Lamp(k, 28, 17, 1.6f, true);
  Lamp(k, 36, 17, 1.6f, true);
  // The eyes are lit in both frames; the extra pixel in frame 2 is what makes them flicker.
  if (f == 2) {
    m.Pixel(28, 17, 255);
    m.Pixel(36, 17, 255);
  }
}

// A crescent wing around a central pod.
void Crescent(Kit& k, int f) {
  Model& m = k.m;
  m.Shape(
      0, 0, 63, 63,
      [](float x, float y) {
        float outer = std::hypot(x - 32, (y - 38) * 1.05f) - 28;
        float inner = std::hypot(x - 32, (y - 30) * 1.05f) - 22;
        // A point belongs to the wing when it is within the large ellipse and outside the small
        // one, that is, when this value is negative. The small one sits 8 rows nearer the nose, so
        // it cuts away the front and leaves two horns. At (32, 60) the two values are -4.9 and
        // -9.5, and the point is in; at (32, 30) -inner is 22, and it is out.
        return std::max(outer, -inner);
      },
      [](float d) { return std::min(d, 4.f) * 1.1f; }, k.paint, Op::Over, 0);
  m.Ellipsoid(32, 40, 8, 13, 8, k.hull, Op::Over, 1);
  m.Ellipsoid(32, 36, 3.5f, 5, 3, k.glass, Op::Add);
  m.Groove(32, 46, 32, 52);
  Flame(m, k.flame, 32, 53, f == 1 ? 8.f : 5.f, 2.5f);
  // The angles run from 0.5 to 2.62, nearly even about a quarter turn, so the mirrored lamp i
  // lands almost on lamp 4 - i. Both indices are odd or both even, so the two light up together.
  for (int i = 0; i < 5; ++i) {
    float a = 0.5f + float(i) * 0.53f;
    Lamp(k, 32 + std::cos(a) * 25.5f, 38 + std::sin(a) * 24, 1.2f, (i + f) % 2 == 0);
    Lamp(k, 32 - std::cos(a) * 25.5f, 38 + std::sin(a) * 24, 1.2f, (i + f) % 2 == 0);
  }
}

// A big delta with twin tails.
void TwinTailDelta(Kit& k, int f) {
  Model& m = k.m;
  float len = f == 1 ? 8.f : 5.f;
  Flame(m, k.flame, 28, 52, len, 2.5f);
  Flame(m, k.flame, 36, 52, len, 2.5f);
  m.MirroredPolygon({{32, 8}, {4, 50}, {6, 53}, {32, 50}}, 32, 4, 5, k.paint);
  m.MirroredPolygon({{22, 38}, {19, 50}, {21, 56}, {24, 50}}, 32, 1.5f, 3, k.hull, Op::Over, 4);
  m.MirroredPolygon({{32, 4}, {28, 18}, {26, 48}, {32, 52}}, 32, 4, 6, k.hull, Op::Over, 2);
  m.Ellipsoid(32, 22, 2.5f, 6, 3, k.glass, Op::Add);
  // The wing lines stop at the hull, at (28, 30) and (36, 30), and the short grooves further down
  // carry them across it.
  m.Groove(12, 46, 28, 30);
  m.Groove(52, 46, 36, 30);
  m.Groove(18, 48, 27, 40);
  m.Groove(46, 48, 37, 40);
  m.Groove(8, 49, 26, 49);
  m.Groove(38, 49, 56, 49);
  m.Groove(28, 30, 36, 30);
  m.Groove(27, 40, 37, 40);
  Lamp(k, 6, 51, 1.3f, f == 1);
  Lamp(k, 57, 51, 1.3f, f == 1);
}

// 32 x 32: a scout drone, a ball with a red eye and two fins.
void Drone(Kit& k, int f) {
  Model& m = k.m;
  // The model is 32 pixels wide here, so the mirror axis is 16.
  m.MirroredPolygon({{12, 14}, {2, 22}, {3, 27}, {12, 22}}, 16, 1.5f, 2.5f, k.paint);
  m.Ellipsoid(16, 15, 10, 10, 9, k.hull);
  m.Groove(7, 15, 25, 15);
  m.Ellipsoid(16, 9, 4, 3.5f, 2.5f, k.dark, Op::Add);
  Lamp(k, 16, 9, 2.2f, f == 1);
  Flame(m, k.flame, 16, 25, f == 1 ? 6.f : 4.f, 2);
}

// 32 x 32: a spiked mine with blinking lamps.
void SpikeMine(Kit& k, int f) {
  Model& m = k.m;
  for (int i = 0; i < 8; ++i) {
    // Spikes stand 45 degrees apart and frame 2 turns them by 0.39, about half a step, so they
    // appear in the former gaps and the mine seems to spin.
    float a = float(i) * 0.7853982f + (f == 1 ? 0.f : 0.39f);
    float ca = std::cos(a), sa = std::sin(a);
    // The tip lies 14 from the centre, the base 6 out and 3 to either side: for i 0 in frame 1
    // that is (30, 16), (22, 19) and (22, 13). The base corners are 6.7 from the centre, within
    // the ball of radius 8, so the spikes join it without a gap.
    m.Polygon({{16 + ca * 14, 16 + sa * 14},
               {16 - sa * 3 + ca * 6, 16 + ca * 3 + sa * 6},
               {16 + sa * 3 + ca * 6, 16 - ca * 3 + sa * 6}},
              1, 3, k.hull);
  }
  m.Ellipsoid(16, 16, 8, 8, 8, k.paint);
  m.Groove(9, 16, 23, 16);
  m.Groove(16, 9, 16, 23);
  Lamp(k, 12, 12, 1.3f, f == 1);
  Lamp(k, 20, 20, 1.3f, f == 1);
  Lamp(k, 20, 12, 1.3f, f == 2);
  Lamp(k, 12, 20, 1.3f, f == 2);
}

// The golden flagship: a crowned hull with a great pulsing crystal core.
void GoldenFlagship(Kit& k, int f) {
  Model& m = k.m;
  float len = f == 1 ? 7.f : 5.f;
  Flame(m, k.flame, 24, 54, len, 2.2f);
  Flame(m, k.flame, 40, 54, len, 2.2f);
  m.MirroredPolygon({{32, 14}, {20, 16}, {2, 4}, {4, 26}, {10, 44}, {2, 58}, {20, 52}, {32, 56}}, 32, 4, 6, k.paint);
  m.MirroredPolygon({{32, 2}, {26, 12}, {22, 40}, {26, 54}, {32, 56}}, 32, 4, 6, k.paint2, Op::Add);
  m.Ellipsoid(32, 32, 9, 11, 4, k.paint, Op::Add);
  m.Polygon({{32, 22}, {38, 32}, {32, 42}, {26, 32}}, 3, 4, k.glass, Op::Add);
  // Only frame 1 has the glow; frame 2 leaves the bare crystal, and so the core pulses.
  if (f == 1) m.Glow(32, 32, 3, 5, k.lamp, 0.7f, 1);
  for (auto [x, y] : {std::pair{4.f, 8.f}, std::pair{60.f, 8.f}, std::pair{4.f, 55.f}, std::pair{60.f, 55.f}})
    Lamp(k, x, y, 1.4f, true);
  m.Groove(14, 20, 22, 30);
  m.Groove(50, 20, 42, 30);
  m.Groove(12, 46, 22, 44);
  m.Groove(52, 46, 42, 44);
  m.Groove(6, 10, 16, 18);
  m.Groove(57, 10, 47, 18);
  m.Groove(6, 54, 16, 48);
  m.Groove(57, 54, 47, 48);
  for (float y : {12.f, 20.f, 44.f, 50.f}) m.Groove(28, y, 36, y);
  // jewels set in the wings
  m.Ellipsoid(11, 32, 2.5f, 2.5f, 2, k.glass, Op::Add);
  m.Ellipsoid(52, 32, 2.5f, 2.5f, 2, k.glass, Op::Add);
}

// An X-winged fighter.
void XWing(Kit& k, int f) {
  Model& m = k.m;
  // The wing pairs cross: this one runs from tips at rows 14 to 18 back to the hull, the next from
  // rows 48 to 52 forward, and their roots overlap.
  m.MirroredPolygon({{30, 30}, {5, 14}, {3, 18}, {28, 36}}, 32, 1.5f, 3, k.paint);
  m.MirroredPolygon({{30, 38}, {5, 52}, {3, 48}, {28, 32}}, 32, 1.5f, 3, k.paint2);
  m.Tube(4, 12, 4, 26, 1.3f, 2, k.dark, Op::Over, 3);
  m.Tube(60, 12, 60, 26, 1.3f, 2, k.dark, Op::Over, 3);
  m.MirroredPolygon({{32, 4}, {29, 16}, {27, 50}, {32, 52}}, 32, 3, 6, k.hull, Op::Over, 1);
  m.Ellipsoid(32, 20, 2.2f, 4.5f, 3, k.glass, Op::Add);
  Flame(m, k.flame, 32, 52, f == 1 ? 9.f : 6.f, 3);
  Lamp(k, 3, 16, 1.2f, f == 1);
  Lamp(k, 60, 16, 1.2f, f == 2);
}

// A manta: one wide curved wing, a teal back and a tail.
void Manta(Kit& k, int f) {
  Model& m = k.m;
  m.Shape(
      0, 0, 63, 63,
      [](float x, float y) {
        float dx = std::fabs(x - 32);
        float front = 18 + dx * dx * 0.022f;
        float back = 44 - dx * 0.35f;
        // Negative only behind the front edge, ahead of the back edge and less than 30 from the
        // middle. At dx 0 the wing covers rows 18 to 44, at dx 20 rows 26.8 to 37, and the edges
        // meet near dx 27, before the limit of 30 matters.
        return std::max({front - y, y - back, dx - 30});
      },
      [](float d) { return std::min(d, 6.f) * 0.9f; }, k.paint, Op::Over, 0);
  m.Ellipsoid(32, 32, 8, 14, 5, k.paint2, Op::Add);
  m.Tube(32, 40, 32, 60, 1.5f, 2, k.paint2);
  m.Ellipsoid(32, 24, 3, 4, 2.5f, k.glass, Op::Add);
  m.Groove(10, 30, 24, 32);
  m.Groove(54, 30, 40, 32);
  Lamp(k, 4, 28, 1.3f, f == 1);
  Lamp(k, 59, 28, 1.3f, f == 1);
  Lamp(k, 32, 60, 1.2f, f == 2);
}

// An arrowhead with two weapon pods.
void Arrowhead(Kit& k, int f) {
  Model& m = k.m;
  Flame(m, k.flame, 14, 50, f == 1 ? 7.f : 4.f, 2);
  Flame(m, k.flame, 50, 50, f == 1 ? 7.f : 4.f, 2);
  m.MirroredPolygon({{32, 6}, {8, 46}, {20, 44}, {32, 50}}, 32, 3, 5, k.paint);
  m.Tube(14, 24, 14, 50, 3.5f, 5, k.hull, Op::Over, 1);
  m.Tube(50, 24, 50, 50, 3.5f, 5, k.hull, Op::Over, 1);
  m.Ellipsoid(14, 24, 3.5f, 5, 5, k.paint2, Op::Over, 1);
  m.Ellipsoid(50, 24, 3.5f, 5, 5, k.paint2, Op::Over, 1);
  m.Polygon({{32, 18}, {36, 30}, {32, 34}, {28, 30}}, 2, 3, k.glass, Op::Add);
  m.Groove(20, 36, 26, 26);
  m.Groove(44, 36, 38, 26);
  m.Groove(19, 44, 45, 44);
  m.Groove(32, 36, 32, 48);
  m.Groove(14, 32, 14, 46);
  m.Groove(50, 32, 50, 46);
  Lamp(k, 32, 44, 1.5f, f == 1);
}

// The crystal star: a six-pointed star of glassy crystal around a pulsing heart.
void CrystalStar(Kit& k, int f) {
  Model& m = k.m;
  for (int i = 0; i < 6; ++i) {
    float a = float(i) * 1.0471976f - 1.5707963f + 0.5235988f * float(i % 2 == 0 ? 0 : 0);
    float ca = std::cos(a), sa = std::sin(a);
    // Points 0 and 3 face nose and tail and are 30 long, the other four 26.
    float len = i % 3 == 0 ? 30.f : 26.f;
    // A long triangle whose base passes through the centre, 6 to either side, so all six overlap
    // there. Alternating paints set neighbours apart.
    m.Polygon({{32 + ca * len, 32 + sa * len}, {32 - sa * 6, 32 + ca * 6}, {32 + sa * 6, 32 - ca * 6}}, 3, 6,
              i % 2 ? k.paint : k.paint2);
    m.Groove(32 + ca * 6, 32 + sa * 6, 32 + ca * (len - 4), 32 + sa * (len - 4), 0.8f);
  }
  m.Polygon({{32, 20}, {42, 26}, {42, 38}, {32, 44}, {22, 38}, {22, 26}}, 4, 5, k.hull, Op::Add);
  m.Ellipsoid(32, 32, 6, 6, 3, k.glass, Op::Add);
  // Drawn in both frames, with radius 5 and then 3, so the heart pulses without going out.
  m.Glow(32, 32, f == 1 ? 5.f : 3.f, f == 1 ? 5.f : 3.f, k.lamp, 0.6f, 1);
  for (int i = 0; i < 6; ++i) {
    float a = float(i) * 1.0471976f - 1.5707963f;
    float len = i % 3 == 0 ? 28.f : 24.f;
    // Each lamp sits 2 pixels short of its tip. Unlit ones are left out rather than drawn dark, so
    // frame 1 shows lamps 1, 3 and 5 and frame 2 shows 0, 2 and 4.
    if ((i + f) % 2 == 0) Lamp(k, 32 + std::cos(a) * len, 32 + std::sin(a) * len, 1.2f, true);
  }
}

// A heavy cruiser: a long armoured prow, turrets along the back.
void HeavyCruiser(Kit& k, int f) {
  Model& m = k.m;
  float len = f == 1 ? 6.f : 4.f;
  Flame(m, k.flame, 24, 57, len, 2.5f);
  Flame(m, k.flame, 40, 57, len, 2.5f);
  m.MirroredPolygon({{32, 2}, {22, 14}, {10, 30}, {8, 48}, {16, 58}, {32, 58}}, 32, 6, 8, k.paint);
  m.MirroredPolygon({{10, 34}, {2, 40}, {2, 52}, {9, 50}}, 32, 2, 4, k.dark);
  m.MirroredPolygon({{32, 10}, {26, 18}, {24, 54}, {32, 56}}, 32, 3, 4, k.hull, Op::Add);
  for (int i = 0; i < 3; ++i) {
    float y = 24 + float(i) * 11;
    // Turrets stand at rows 24, 35 and 46, each with a barrel reaching 7 rows towards the nose.
    m.Ellipsoid(32, y, 4, 4, 3, k.dark, Op::Add);
    m.Tube(32, y, 32, y - 7, 0.9f, 1.2f, k.hull, Op::Add);
  }
  m.Groove(16, 30, 24, 30);
  m.Groove(48, 30, 40, 30);
  m.Groove(12, 44, 24, 44);
  m.Groove(52, 44, 40, 44);
  Lamp(k, 3, 46, 1.3f, f == 1);
  Lamp(k, 60, 46, 1.3f, f == 1);
  Lamp(k, 20, 20, 1.1f, f == 2);
  Lamp(k, 44, 20, 1.1f, f == 2);
}

// One row of the table in GenerateEnemies. The ramps are borrowed, not owned.
struct EnemyDesign {
  int file;  // enemy N of kEnemyPictures
  Design draw;
  const Ramp* paint;
  const Ramp* paint2;
  const Ramp* glass;
  const Ramp* lamp;
};

void GenerateEnemies(const DatagenContext& ctx) {
  static Ramp lampRed = IndexList({47, 45, 43, 42, 156, 123, 90, 255});
  static Ramp lampGreen = IndexList({57, 55, 53, 52, 86, 79, 72, 255});
  static Ramp lampAmber = IndexList({203, 165, 125, 93, 249, 229, 253, 255});
  static Ramp lampCyan = IndexList({127, 115, 82, 76, 70, 64, 255});
  static Ramp lampMagenta = IndexList({232, 225, 184, 120, 88, 219, 255});
  const EnemyDesign designs[] = {
      {1, Dart, &ramps::Red(), &ramps::Red(), &ramps::Cyan(), &lampRed},
      {2, Saucer, &ramps::Green(), &ramps::Green(), &ramps::Cyan(), &lampAmber},
      {3, ForwardSwept, &ramps::Blue(), &ramps::Blue(), &ramps::Gold(), &lampRed},
      {4, Gunship, &Olive(), &Olive(), &ramps::Orange(), &lampAmber},
      {5, TwinBoom, &Violet(), &ramps::Purple(), &ramps::Red(), &lampMagenta},
      {6, Insect, &ramps::Green(), &Olive(), &Teal(), &lampRed},
      {7, Crescent, &Teal(), &Teal(), &ramps::Blue(), &lampCyan},
      {8, TwinTailDelta, &ramps::Gold(), &ramps::Gold(), &ramps::Red(), &lampGreen},
      {9, Drone, &ramps::Red(), &ramps::Red(), &ramps::Blue(), &lampRed},
      {10, SpikeMine, &ramps::Orange(), &ramps::Orange(), &ramps::Blue(), &lampGreen},
      {11, GoldenFlagship, &ramps::Gold(), &Bronze(), &ramps::Purple(), &lampMagenta},
      {12, XWing, &ramps::Red(), &ramps::Grey(), &ramps::Blue(), &lampAmber},
      {13, Manta, &Teal(), &ramps::Blue(), &ramps::Gold(), &lampCyan},
      {14, Arrowhead, &Bronze(), &ramps::Red(), &ramps::Cyan(), &lampGreen},
      {15, CrystalStar, &Crystal(), &ramps::Cyan(), &ramps::Purple(), &lampMagenta},
      {16, HeavyCruiser, &ramps::Red(), &ramps::Red(), &ramps::Cyan(), &lampAmber},
  };
  std::vector<Image> gallery;
  for (const auto& d : designs) {
    std::vector<Image> frames;
    const PictureGeometry& picture = kEnemyPictures[size_t(d.file - 1)];
    for (int f = 1; f <= picture.frames; ++f) {
      // Each frame needs a new Kit, or the parts of frame 1 would still be in the model when frame
      // 2 is drawn. The picture's width sets both sides of the model, so enemy pictures have to be
      // square.
      Kit k(picture.width, *d.paint, *d.paint2, *d.glass, *d.lamp);
      k.m.upsideDown = true;  // nose down the screen
      d.draw(k, f);
      frames.push_back(k.m.Render());
    }
    WritePicture(ctx, picture, frames);
    // Added ship by ship, so the frames of one ship stay next to each other in the gallery.
    gallery.insert(gallery.end(), frames.begin(), frames.end());
  }
  WriteGallery(ctx, "Gallery_Enemies", gallery, 2, 8);
}

DatagenRegistration registration("11-enemy-sprites", GenerateEnemies);

}  // namespace
