// The shop's fifteen items (large pictures for the shop's display, small icons for its slots
// and the cockpit) and the cockpit's eight status icons.
#include <array>
#include <cmath>
#include <functional>

#include "art/art_shared.h"
#include "art/panels.h"
#include "art/picture_file.h"

using namespace art;

namespace {

using Pts = std::vector<std::array<float, 2>>;

// Centres the text on cx and stands it on the given baseline. The mask has a border of 3 pixels,
// which leaves room for the black outline that grows it by 2, and x - 3 takes that border back
// out.
void BigText(Canvas& c, const std::string& text, float cx, float baseline, int size, Rgb colour) {
  TextStyle st{Face::SansBold, size};
  int w = TextWidth(st, text);
  int x = int(cx) - w / 2;
  Mask m = TextMask(st, text, 3);
  int base = 0;
  // Asks for the same mask again just to learn the row of its baseline, from which the top edge
  // follows.
  TextMask(st, text, 3, &base);
  int top = int(baseline) - base;
  c.PaintMask(m.Dilated(2), x - 3, top, Hex(0x000000), 0.9f);
  // Fades from 1.4 times the colour at the top to 0.7 at the bottom. It has to come after the
  // outline, which also covers the letters themselves.
  c.PaintMask(m, x - 3, top, [&](int, int my) { return Mix(colour * 1.4f, colour * 0.7f, float(my) / float(m.h)); });
}

void Flame(Canvas& c, float x, float y, float dx, float dy, float len, float width, Rgb hot, Rgb cool) {
  // Runs from the tip back to the root, so the hotter and wider circles land on top of the cooler
  // ones. The radius shrinks to a fifth of width at the tip. For len to be the true length, (dx,
  // dy) must have length 1.
  for (int i = 12; i >= 0; --i) {
    float t = float(i) / 12.f;
    float cx = x + dx * len * t, cy = y + dy * len * t;
    c.FillCircle(cx, cy, width * (1 - t * 0.8f), Mix(hot, cool, t), 0.8f);
  }
  c.FillCircle(x, y, width * 0.6f, Hex(0xffffff), 0.9f);
}

void Rocket(Canvas& c, float x, float y, float angle, float s, Rgb colour) {
  // An angle of 0 points up and positive angles lean to the right, because y grows downwards.
  float ux = std::sin(angle), uy = -std::cos(angle);  // towards the nose
  float px = -uy, py = ux;
  // Maps rocket coordinates to the canvas: a runs along the axis towards the nose, b sideways,
  // both in units of s. With angle 0 and s = 1, P(28, 0) is 28 above (x, y), and P(-14, 4) is 14
  // below and 4 to the right.
  auto P = [&](float a, float b) {
    return std::array<float, 2>{x + ux * a * s + px * b * s, y + uy * a * s + py * b * s};
  };
  // Starts at the tail and uses the reversed nose direction, so the flame trails behind. It is
  // drawn first so that fins and body cover its root.
  Flame(c, P(-22, 0)[0], P(-22, 0)[1], -ux, -uy, 16 * s, 5 * s, Hex(0xffe080), Hex(0xc02000));
  ShadedPolygon(c, {P(-14, -4), P(-24, -11), P(-24, -3)}, colour, 2);
  ShadedPolygon(c, {P(-14, 4), P(-24, 11), P(-24, 3)}, colour, 2);
  ShadedTube(c, P(-20, 0)[0], P(-20, 0)[1], P(14, 0)[0], P(14, 0)[1], 6 * s, Hex(0xd8dce0));
  ShadedPolygon(c, {P(14, -6), P(28, 0), P(14, 6)}, colour, 3 * s);
  ShadedTube(c, P(2, 0)[0], P(2, 0)[1], P(6, 0)[0], P(6, 0)[1], 6.2f * s, colour);
}

void Laser(Canvas& c, Rgb beam) {
  // the beam first, so the cannon sits over its root
  c.Line(70, 58, 114, 14, 18, beam, 0.25f);
  c.Line(70, 58, 114, 14, 9, beam, 0.8f);
  c.Line(70, 58, 114, 14, 3, Hex(0xffffff), 1);
  ShadedRoundRect(c, 12, 86, 58, 116, 6, Hex(0x5a6270), 4);
  // Barrel, both collars, muzzle glow and beam all lie on the line x + y = 128. Move one of them
  // and the others have to follow along that line.
  ShadedTube(c, 30, 98, 78, 50, 10, Hex(0xa0a8b4));
  ShadedTube(c, 64, 64, 72, 56, 12.5f, Hex(0x606874));
  ShadedTube(c, 38, 90, 46, 82, 12, Hex(0x606874));
  c.Glow(76, 52, 16, beam, 1.2f);
  c.FillCircle(76, 52, 4, Hex(0xffffff));
  for (int i = 0; i < 4; ++i) Screw(c, 18 + float(i) * 11, 110);
}

// ARMOR +10: a riveted shield
void Armor(Canvas& c) {
  Pts shield{{64, 8}, {112, 22}, {106, 76}, {64, 120}, {22, 76}, {16, 22}};
  ShadedPolygon(c, shield, Hex(0x98a2ae), 9);
  ShadedPolygon(c, {{64, 22}, {98, 32}, {94, 72}, {64, 104}, {34, 72}, {30, 32}}, Hex(0x4a6a98), 4);
  for (auto [x, y] : {std::pair{64.f, 14.f}, std::pair{104.f, 27.f}, std::pair{24.f, 27.f}, std::pair{96.f, 82.f},
                      std::pair{32.f, 82.f}, std::pair{64.f, 112.f}})
    ShadedSphere(c, x, y, 3.2f, Hex(0xc0c4c8));
  BigText(c, "+10", 64, 78, 34, Hex(0xf0c040));
}

// REFLECTOR WALL: two side cannons and the arcs they throw
void ReflectorWall(Canvas& c) {
  for (float x : {16.f, 92.f}) {
    ShadedRoundRect(c, x, 28, x + 20, 106, 6, Hex(0xa8acb4), 4);
    // The red strip sits on the outer side of each plate: 2 to 8 from the left edge of the left
    // one, 12 to 18 for the right one.
    ShadedRoundRect(c, x + (x < 64 ? 2 : 12), 34, x + (x < 64 ? 8 : 18), 96, 2, Hex(0xc02020), 2);
    ShadedTube(c, x + 10, 10, x + 10, 34, 3.5f, Hex(0x505860));
    ShadedSphere(c, x + 10, 70, 5, Hex(0x40d0f0), 1);
  }
  ShadedPolygon(c, {{64, 40}, {78, 92}, {64, 86}, {50, 92}}, Hex(0x8a9098), 3);
  for (int i = 0; i < 3; ++i) {
    // Three arcs with radii 30, 38 and 46, fading from 0.6 to 0.3. Each is eight short lines from
    // -0.6 to 0.6 radians, and s mirrors it to the other side.
    float r = 30 + float(i) * 8;
    for (float s : {-1.f, 1.f})
      for (int k = 0; k < 8; ++k) {
        float a0 = -0.6f + float(k) * 0.15f;
        c.Line(64 + s * std::cos(a0) * r, 66 + std::sin(a0) * r, 64 + s * std::cos(a0 + 0.15f) * r,
               66 + std::sin(a0 + 0.15f) * r, 2, Hex(0x60f0ff), 0.6f - float(i) * 0.15f);
      }
  }
}

// SATELLITE WALL: three satellites on an orbit around the ship
void SatelliteWall(Canvas& c) {
  // 64 steps of a 64th of a turn close the ellipse. The upper half, where the sine is negative, is
  // fainter so that it seems to pass behind the ship.
  for (int k = 0; k < 64; ++k) {
    float a0 = float(k) * 0.0981748f, a1 = a0 + 0.0981748f;
    bool back = std::sin(a0) < 0;
    c.Line(64 + std::cos(a0) * 50, 64 + std::sin(a0) * 22, 64 + std::cos(a1) * 50, 64 + std::sin(a1) * 22, 2.5f,
           Hex(0x50c0ff), back ? 0.35f : 0.8f);
  }
  ShadedPolygon(c, {{64, 42}, {80, 86}, {64, 78}, {48, 86}}, Hex(0x8a9098), 3);
  for (int i = 0; i < 3; ++i) {
    // Spaces the three satellites 120 degrees apart on the same 50 by 22 ellipse as the line.
    // Change the radii in both places, or they leave their orbit.
    float a = float(i) * 2.0943951f + 0.6f;
    float x = 64 + std::cos(a) * 50, y = 64 + std::sin(a) * 22;
    c.Glow(x, y, 22, Hex(0x2060a0), 0.8f);
    ShadedSphere(c, x, y, 11, Hex(0xb8c0c8), 0.8f);
    ShadedSphere(c, x - 1, y - 1, 4.5f, Hex(0x3080ff), 1);
  }
}

// Small wrappers like this one fix the extra argument, because the drawing table takes functions
// of a Canvas alone.
void RedLaser(Canvas& c) { Laser(c, Hex(0xff3020)); }
void GreenLaser(Canvas& c) { Laser(c, Hex(0x30ff40)); }

// Rockets come in pairs; the colour tells the kind.
void RocketPair(Canvas& c, Rgb colour) {
  Rocket(c, 44, 70, 0.35f, 1.55f, colour);
  Rocket(c, 86, 64, 0.35f, 1.55f, colour);
}

void BlueRockets(Canvas& c) { RocketPair(c, Hex(0x2050e0)); }
void GreenRockets(Canvas& c) { RocketPair(c, Hex(0x20c030)); }
void RedRockets(Canvas& c) { RocketPair(c, Hex(0xe02020)); }

// NUCLEAR BLASER: the radiation sign on a glowing sphere
void NuclearBlaser(Canvas& c) {
  c.Glow(64, 64, 60, Hex(0x40ff40), 0.9f);
  ShadedSphere(c, 64, 64, 40, Hex(0xe0d020), 0.7f);
  for (int k = 0; k < 3; ++k) {
    // The blades point straight up and to the lower right and lower left, each one radian wide.
    float a = float(k) * 2.0943951f - 1.5707963f;
    Pts blade;
    for (int s = 0; s <= 8; ++s) {
      float b = a - 0.5f + float(s) * 0.125f;
      blade.push_back({64 + std::cos(b) * 34, 64 + std::sin(b) * 34});
    }
    // Walks the inner arc backwards, so that the outline goes out along one side and returns along
    // the other. In the same direction as the outer arc, the edges would cross.
    for (int s = 8; s >= 0; --s) {
      float b = a - 0.5f + float(s) * 0.125f;
      blade.push_back({64 + std::cos(b) * 12, 64 + std::sin(b) * 12});
    }
    c.FillPolygon(blade, Hex(0x181818));
  }
  c.FillCircle(64, 64, 7, Hex(0x181818));
  c.FillCircle(62, 62, 3, Hex(0x50ff50));
}

// SHIELD BATTERY: a charged cell under a shield arc
void ShieldBattery(Canvas& c) {
  for (int i = 0; i < 3; ++i) {
    float r = 52 - float(i) * 5;
    for (int k = 0; k < 24; ++k) {
      // Starts just past the left end and covers 24 * 0.12 = 2.88 radians. Between pi and two pi
      // the sine is negative, which is up on the canvas, so the arc stands over the cell.
      float a0 = 3.3f + float(k) * 0.12f;
      c.Line(64 + std::cos(a0) * r, 70 + std::sin(a0) * r, 64 + std::cos(a0 + 0.12f) * r, 70 + std::sin(a0 + 0.12f) * r,
             2, Hex(0x40f0ff), 0.5f - float(i) * 0.12f);
    }
  }
  ShadedTube(c, 64, 34, 64, 110, 26, Hex(0x3a4a5a), 0.7f);
  // Slightly thicker than the cell's 26, so that the bands wrap around it instead of ending flush
  // with its sides.
  ShadedTube(c, 64, 40, 64, 48, 26.5f, Hex(0x20c0e0), 0.7f);
  ShadedTube(c, 64, 96, 64, 104, 26.5f, Hex(0x20c0e0), 0.7f);
  ShadedRoundRect(c, 54, 20, 74, 34, 3, Hex(0xc0c4c8), 3);
  ShadedPolygon(c, {{70, 50}, {52, 76}, {64, 76}, {58, 96}, {78, 66}, {66, 66}, {72, 50}}, Hex(0xffe040), 2);
}

// WEAPON +10: three shells
void WeaponBoost(Canvas& c) {
  for (int i = 0; i < 3; ++i) {
    float x = 36 + float(i) * 26;
    ShadedTube(c, x, 56, x, 108, 10, Hex(0xc09030));
    ShadedPolygon(c, {{x - 10, 56}, {x - 7, 38}, {x, 26}, {x + 7, 38}, {x + 10, 56}}, Hex(0xb0b4bc), 4);
    ShadedTube(c, x, 100, x, 108, 11, Hex(0x8a6420));
  }
  BigText(c, "+10", 64, 88, 32, Hex(0xff6040));
}

// An engine nozzle with its flame, scale wide, centred on cx.
void HyperNozzle(Canvas& c, float cx, float scale) {
  Flame(c, cx, 96 * 1.f, 0, 1, 30 * scale, 12 * scale, Hex(0xc0f0ff), Hex(0x2040ff));
  ShadedPolygon(c, {{cx - 12 * scale, 56}, {cx + 12 * scale, 56}, {cx + 18 * scale, 96}, {cx - 18 * scale, 96}},
                Hex(0x7a828e), 4);
  ShadedRoundRect(c, cx - 16 * scale, 30, cx + 16 * scale, 58, 4, Hex(0xa8b0ba), 4);
  for (int k = 0; k < 4; ++k)
    c.Line(cx - 12 * scale, 36 + float(k) * 5, cx + 12 * scale, 36 + float(k) * 5, 1.2f, Hex(0x404850));
}

void HyperDrive(Canvas& c) { HyperNozzle(c, 64, 1.1f); }

// HYPER DRIVE PLUS: two nozzles and a plus
void HyperDrivePlus(Canvas& c) {
  HyperNozzle(c, 40, 0.85f);
  HyperNozzle(c, 88, 0.85f);
  BigText(c, "+", 64, 44, 40, Hex(0x40e0ff));
}

// LASER +10: a red gem throwing beams
void LaserBoost(Canvas& c) {
  for (int k = 0; k < 5; ++k) {
    // Five beams fan out from -0.9 to 0.9 radians, with 0 straight up. The middle one ends at y =
    // -6, beyond the canvas, so it runs off the edge. The gem is drawn afterwards and hides where
    // they meet.
    float a = -0.9f + float(k) * 0.45f;
    c.Line(64, 58, 64 + std::sin(a) * 64, 58 - std::cos(a) * 64, 5, Hex(0xff4030), 0.5f);
    c.Line(64, 58, 64 + std::sin(a) * 64, 58 - std::cos(a) * 64, 1.5f, Hex(0xffd0c0), 0.9f);
  }
  ShadedPolygon(c, {{64, 30}, {90, 58}, {64, 96}, {38, 58}}, Hex(0xe02040), 8);
  ShadedPolygon(c, {{64, 42}, {78, 58}, {64, 78}, {50, 58}}, Hex(0xff7090), 3);
  BigText(c, "+10", 64, 122, 28, Hex(0xf0c040));
}

// CRYSTALPACK: a crate full of crystals
void Crystalpack(Canvas& c) {
  ShadedPolygon(c, {{18, 62}, {110, 62}, {104, 116}, {24, 116}}, Hex(0x8a5a2a), 4);
  for (int k = 0; k < 3; ++k) c.Line(22, 76 + float(k) * 14, 106, 76 + float(k) * 14, 1.5f, Hex(0x4a2a10));
  const Rgb gems[5] = {Hex(0x3060ff), Hex(0x20d040), Hex(0xf02030), Hex(0xf0d020), Hex(0xd040e0)};
  for (int k = 0; k < 5; ++k) {
    // The remainder gives uneven crystal heights without random numbers: the tops are at 26, 44,
    // 38, 32 and 26.
    float x = 30 + float(k) * 17, top = 26 + float((k * 7) % 4) * 6;
    ShadedPolygon(c, {{x, top}, {x + 9, top + 14}, {x + 6, 66}, {x - 6, 66}, {x - 9, top + 14}}, gems[k], 4);
  }
  // Drawn last, so that the front board from y 58 to 70 hides the crystals' flat bottoms at 66 and
  // they seem to stand in the crate.
  ShadedPolygon(c, {{14, 58}, {114, 58}, {110, 70}, {18, 70}}, Hex(0xa06a34), 3);
}

// a spare crate
void SpareCrate(Canvas& c) {
  ShadedRoundRect(c, 24, 24, 104, 104, 6, Hex(0x6a7078), 6);
  BigText(c, "?", 64, 84, 56, Hex(0xf0c040));
}

// A picture's name and the function that draws it on a 128 x 128 canvas.
struct Drawing {
  const char* name;
  // A plain function pointer lets the tables be constexpr, but it cannot carry arguments, so each
  // variant needs a function of its own.
  void (*draw)(Canvas& c);
};

// One drawing per item, in item order: frame n - 1 of the item pictures shows item n.
constexpr std::array<Drawing, 16> kItemDrawings{{
    {"ARMOR +10", Armor},
    {"REFLECTOR WALL", ReflectorWall},
    {"SATELLITE WALL", SatelliteWall},
    {"RED LASER", RedLaser},
    {"GREEN LASER", GreenLaser},
    {"BLUE ROCKETS", BlueRockets},
    {"GREEN ROCKETS", GreenRockets},
    {"RED ROCKETS", RedRockets},
    {"NUCLEAR BLASER", NuclearBlaser},
    {"SHIELD BATTERY", ShieldBattery},
    {"WEAPON +10", WeaponBoost},
    {"HYPER DRIVE", HyperDrive},
    {"HYPER DRIVE PLUS", HyperDrivePlus},
    {"LASER +10", LaserBoost},
    {"CRYSTALPACK", Crystalpack},
    {"spare crate", SpareCrate},
}};

// Numbers past the last item draw the spare crate.
void DrawItem(Canvas& c, int item) {
  size_t last = kItemDrawings.size() - 1;
  // Item 1 is entry 0 and item 15 is entry 14. Item 16, zero and negative numbers all end at the
  // last entry. The test for >= 1 comes before the cast, which would turn a negative number into a
  // huge one.
  kItemDrawings[item >= 1 && size_t(item) <= last ? size_t(item - 1) : last].draw(c);
}

// Draws at 128 x 128 on black and on white, recovers coverage and colour, and shrinks to
// 32 x 32 with a dark rim.
Image IconFrom(const std::function<void(Canvas&)>& draw) {
  Canvas black(128, 128, Hex(0x000000)), white(128, 128, Hex(0xffffff));
  // draw runs twice and has to paint exactly the same both times. Random or remembered state in it
  // would show up as false transparency.
  draw(black);
  draw(white);
  Canvas small(32, 32);
  std::vector<float> alpha(32 * 32, 0.f);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      Rgb sum;
      float asum = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
          Rgb b = black.At(x * 4 + sx, y * 4 + sy), w = white.At(x * 4 + sx, y * 4 + sy);
          // An opaque pixel looks the same on both canvases, so the difference is 0 and a is 1. An
          // untouched one differs by 255 in all three channels, 765 in total, and a is 0.
          float a = Clamp01(1 - ((w.r - b.r) + (w.g - b.g) + (w.b - b.b)) / 765.f);
          sum = sum + b;  // colour premultiplied by coverage on black
          asum += a;
        }
      alpha[size_t(y) * 32 + x] = asum / 16;
      // Dividing by the coverage instead of by 16 keeps edges from going dark. With 8 opaque
      // samples of red 200 and 8 empty ones, 1600 / 8 gives 200 again, where 16 would give 100.
      // The coverage of 0.5 is stored separately.
      small.At(x, y) = asum > 0 ? sum * (1.f / asum) : Rgb{};
    }
  // Status icons come through here too and so get the size of the equipment icons. Pixels with
  // less than 45% coverage keep the key colour, as the picture has no partial transparency.
  Image out(kEquipIconsPicture.width, kEquipIconsPicture.height, kKey);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (alpha[size_t(y) * 32 + x] >= 0.45f) out.Set(x, y, Dither(small.At(x, y), x, y));
  // The rim is written to a copy while neighbours are read from out. Otherwise it would keep
  // growing from its own pixels.
  Image rim = out;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (out.Get(x, y) == kKey)
        for (auto [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
          if (out.In(x + dx, y + dy) && out.Get(x + dx, y + dy) != kKey) rim.Set(x, y, 2);
  rim.Set(0, 0, kKey);
  return rim;
}

// rapid fire: three shells racing up with speed lines
void RapidFire(Canvas& c) {
  for (int i = 0; i < 3; ++i) {
    // The middle shell sits 20 lower than its neighbours, and all its parts hang on y, so they
    // move together.
    float x = 30 + float(i) * 34, y = 18 + float(i % 2) * 20;
    for (int k = 0; k < 3; ++k)
      c.Line(x, y + 58 + float(k) * 14, x, y + 66 + float(k) * 14, 7, Hex(0xffd040), 0.8f - float(k) * 0.22f);
    ShadedTube(c, x, y + 16, x, y + 54, 13, Hex(0xe0a020));
    ShadedTube(c, x, y + 48, x, y + 54, 13.5f, Hex(0x9a6a18));
    ShadedPolygon(c, {{x - 13, y + 18}, {x - 9, y + 4}, {x, y - 8}, {x + 9, y + 4}, {x + 13, y + 18}}, Hex(0xe8e0d0),
                  5);
  }
}

// double laser: two beams
void DoubleLaser(Canvas& c) {
  for (float x : {44.f, 84.f}) {
    // Wide and faint first, narrow and white last, so each beam brightens towards its middle.
    c.Line(x, 8, x, 120, 22, Hex(0x4080ff), 0.35f);
    c.Line(x, 8, x, 120, 11, Hex(0x80c0ff), 0.9f);
    c.Line(x, 8, x, 120, 4, Hex(0xffffff));
  }
}

// weapon levels 2..5: a badge with the level
void WeaponBadge(Canvas& c, int level) {
  const Rgb colours[4] = {Hex(0x30c040), Hex(0x3070ff), Hex(0xff9020), Hex(0xff3030)};
  // level must be from 2 to 5, since it indexes the four colours directly. The four wrappers below
  // pass exactly these values.
  Rgb col = colours[level - 2];
  ShadedPolygon(c, {{64, 6}, {118, 26}, {110, 86}, {64, 122}, {18, 86}, {10, 26}}, col, 10);
  // Two white chevrons, the second 16 lower. The number is painted after them and stays readable
  // where they overlap.
  for (int k = 0; k < 2; ++k)
    c.FillPolygon({{30, 80.f + float(k) * 16},
                   {64, 62.f + float(k) * 16},
                   {98, 80.f + float(k) * 16},
                   {98, 88.f + float(k) * 16},
                   {64, 70.f + float(k) * 16},
                   {30, 88.f + float(k) * 16}},
                  Hex(0xffffff), 0.85f);
  BigText(c, std::to_string(level), 64, 62, 54, Hex(0xffffff));
}

void WeaponLevel2(Canvas& c) { WeaponBadge(c, 2); }
void WeaponLevel3(Canvas& c) { WeaponBadge(c, 3); }
void WeaponLevel4(Canvas& c) { WeaponBadge(c, 4); }
void WeaponLevel5(Canvas& c) { WeaponBadge(c, 5); }

// the shield
void ShieldStatus(Canvas& c) {
  c.Glow(64, 64, 62, Hex(0x20a0ff), 1.0f);
  for (int i = 0; i < 3; ++i) {
    float r = 54 - float(i) * 3;
    for (int k = 0; k < 48; ++k) {
      // 48 steps of a 48th of a turn close the circle. Each line ends at 0.131, a touch past the
      // next start, so no gaps open between them.
      float a0 = float(k) * 0.1308997f;
      c.Line(64 + std::cos(a0) * r, 64 + std::sin(a0) * r, 64 + std::cos(a0 + 0.131f) * r,
             64 + std::sin(a0 + 0.131f) * r, 4, i == 0 ? Hex(0xc0ffff) : Hex(0x40d0ff), 0.9f);
    }
  }
  ShadedPolygon(c, {{64, 24}, {96, 96}, {64, 84}, {32, 96}}, Hex(0xb0b8c4), 5);
}

// special 4: a golden star
void GoldenStar(Canvas& c) {
  c.Glow(64, 64, 60, Hex(0xffa020), 0.9f);
  Pts star;
  for (int i = 0; i < 10; ++i) {
    // Ten points, 36 degrees apart and starting at the top, alternate between radius 56 and 22.
    // The even ones are the tips.
    float a = float(i) * 0.6283185f - 1.5707963f;
    float r = i % 2 ? 22.f : 56.f;
    star.push_back({64 + std::cos(a) * r, 68 + std::sin(a) * r});
  }
  ShadedPolygon(c, star, Hex(0xf0c020), 10);
}

// One drawing per status icon, in code order: frame n - 1 of the status icons shows code n.
constexpr std::array<Drawing, 8> kStatusDrawings{{
    {"rapid fire", RapidFire},
    {"double laser", DoubleLaser},
    {"weapon level 2", WeaponLevel2},
    {"weapon level 3", WeaponLevel3},
    {"weapon level 4", WeaponLevel4},
    {"weapon level 5", WeaponLevel5},
    {"shield", ShieldStatus},
    {"special 4", GoldenStar},
}};

// Codes past the last draw the golden star.
void DrawStatus(Canvas& c, int code) {
  size_t last = kStatusDrawings.size() - 1;
  // Same lookup as DrawItem: code 1 is entry 0, while 8, zero and anything out of range give the
  // last entry.
  kStatusDrawings[code >= 1 && size_t(code) <= last ? size_t(code - 1) : last].draw(c);
}

Image LargeItem(int item) {
  Canvas c = ItemArt(item, Hex(0x000000));
  // The drawing is made in full colour, and this is the step that turns it into an indexed Image.
  return c.Quantise(true);
}

void GenerateShopItems(const DatagenContext& ctx) {
  std::vector<Image> large, small, status;
  // Runs over the whole table, spare crate included, so the table's order is the frame order.
  // Putting an entry in the middle would shift the pictures of the items after it.
  for (int item = 1; item <= int(kItemDrawings.size()); ++item) {
    large.push_back(LargeItem(item));
    small.push_back(ItemIcon(item));
  }
  for (int code = 1; code <= int(kStatusDrawings.size()); ++code) status.push_back(StatusIcon(code));
  WritePicture(ctx, kEquipPicture, large);
  WritePicture(ctx, kEquipIconsPicture, small);
  WritePicture(ctx, kStatusIconsPicture, status);
}

DatagenRegistration registration("11-shop-items", GenerateShopItems);

}  // namespace

namespace art {

Canvas ItemArt(int item, Rgb) {
  // The shop's display: a dark screen with a faint grid and a glow behind the item.
  Canvas c(kEquipPicture.width, kEquipPicture.height);
  // The limits are inclusive and cover the 128 x 128 area that the item drawings are written for.
  c.Each(0, 0, 127, 127, [&](int x, int y, Rgb& p) {
    float dx = float(x) - 64, dy = float(y) - 64;
    // 1 in the centre and 0 at a distance of 100. The corners are about 90 away, so a trace of the
    // glow still reaches them.
    float v = 1 - std::sqrt(dx * dx + dy * dy) / 100;
    p = Mix(Hex(0x02060c), Hex(0x10283c), Clamp01(v));
    // Grid lines fall on 8, 24, 40 and so on up to 120. The dimming of even rows comes after this,
    // so it darkens the grid as well.
    if (x % 16 == 8 || y % 16 == 8) p = p + Rgb{0, 22, 30};
    if (y % 2 == 0) p = p * 0.9f;
  });
  // Painted straight onto the screen, so glows and other half-transparent parts mix with it.
  DrawItem(c, item);
  return c;
}

Image ItemIcon(int item) {
  // Passes the bare drawing without the display's backdrop. A backdrop would count as full
  // coverage, and the icon would become a solid square.
  return IconFrom([item](Canvas& c) { DrawItem(c, item); });
}

Image StatusIcon(int code) {
  return IconFrom([code](Canvas& c) { DrawStatus(c, code); });
}

}  // namespace art
