// The four battleships that halt the level. They face down the screen; their gun ports sit
// where the game fires from: rocket launchers at (13, 74) and (170, 74), aimed guns at
// (46, 65) and (138, 65), cannons at (76, 109) and (108, 109) (each the top-left corner of the
// shot that leaves there).
#include <cmath>
#include <initializer_list>

#include "art/picture_file.h"
#include "art/shaded_model.h"

using namespace art;

namespace {

struct BigKit {
  Model m;
  int hull, dark, paint, paint2, glass, lamp, flame;
  BigKit(int w, int h, const Ramp& paintRamp, const Ramp& paint2Ramp, const Ramp& glassRamp, const Ramp& lampRamp)
      : m(w, h) {
    static Ramp darkRamp = IndexRamp(2, 19);
    Material metal;
    metal.ramp = &ramps::Grey();
    metal.texture = 0.06f;
    metal.seed = 9;
    hull = m.AddMaterial(metal);
    Material d;
    d.ramp = &darkRamp;
    d.specular = 0.25f;
    d.texture = 0.05f;
    dark = m.AddMaterial(d);
    Material p;
    p.ramp = &paintRamp;
    p.ambient = 0.24f;
    p.texture = 0.05f;
    paint = m.AddMaterial(p);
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

// Hull plating: panel lines in a grid, broken so that the plates are of different sizes.
void Plating(BigKit& k, float step, uint32_t seed) {
  Model& m = k.m;
  for (float x = step; x < float(m.w); x += step)
    for (float y = 0; y < float(m.h); y += step) {
      if (Hash01(int(x), int(y), seed) < 0.7f) m.Groove(x, y, x, y + step, 1.f);
      if (Hash01(int(x), int(y), seed + 1) < 0.7f) m.Groove(x - step, y, x, y, 1.f);
    }
}

// Rows of lit windows along a line.
void Windows(BigKit& k, float x0, float y, float x1, float spacing, uint8_t lit) {
  for (float x = x0; x <= x1; x += spacing)
    if (k.m.Filled(int(x), int(y))) k.m.Pixel(int(x), int(y), Hash01(int(x), int(y), 5) < 0.8f ? lit : 4);
}

// A vent: a small recessed grille.
void Vent(BigKit& k, float x0, float y0, float x1, float y1) {
  k.m.Box(x0, y0, x1, y1, 0.5f, 1.5f, k.dark, Op::Carve);
  for (float y = y0 + 1; y < y1; y += 2) k.m.Groove(x0 + 1, y, x1 - 1, y, 0.8f);
}

// Every battleship carries the same six weapons at the same places.
void Weapons(BigKit& k) {
  Model& m = k.m;
  // Rocket launchers: boxes with two tubes whose mouths open at y 74.
  for (float cx : {21.f, 172.f}) {
    m.Box(cx - 8, 46, cx + 7, 74, 2, 5, k.dark, Op::Over, 6);
    for (float tx : {cx - 4, cx + 3}) {
      m.Tube(tx, 50, tx, 73, 2.3f, 2, k.hull, Op::Add);
      m.Ellipsoid(tx, 73, 2.2f, 1.6f, 1.5f, k.dark, Op::Carve);
    }
  }
  // Aimed guns: round turrets with a barrel down to y 65.
  for (float cx : {50.f, 142.f}) {
    m.Ellipsoid(cx, 52, 8, 8, 6, k.dark, Op::Over, 7);
    m.Ellipsoid(cx, 51, 5, 5, 3, k.hull, Op::Add);
    m.Tube(cx - 2, 54, cx - 2, 66, 1.3f, 2, k.hull, Op::Over, 10);
    m.Tube(cx + 2, 54, cx + 2, 66, 1.3f, 2, k.hull, Op::Over, 10);
  }
  // Cannons under the bow, barrels ending at y 110.
  for (float cx : {80.f, 112.f}) {
    m.Box(cx - 6, 90, cx + 6, 102, 2, 4, k.dark, Op::Over, 8);
    m.Tube(cx, 96, cx, 110, 2.2f, 2.5f, k.hull, Op::Over, 10);
    m.Pixel(int(cx), 110, 2);
  }
}

// Engine exhausts at the stern (the top of the picture), glowing.
void Exhausts(BigKit& k, std::initializer_list<float> xs, float width) {
  for (float fx : xs) {
    k.m.Box(fx - width, 4, fx + width, 12, 1, 3, k.dark, Op::Over, 4);
    for (int y = 0; y < 5; ++y) k.m.Glow(fx, float(y) + 1, width - 1, 1.2f, k.flame, 0.35f, 0.95f - float(y) * 0.12f);
  }
}

// BIG1: a grey dreadnought with red armour bands and a bridge tower.
void Dreadnought(BigKit& k, int) {
  Model& m = k.m;
  Exhausts(k, {70, 96, 122}, 6);
  m.MirroredPolygon({{96, 8}, {60, 10}, {24, 24}, {8, 44}, {8, 72}, {30, 84}, {60, 100}, {82, 114}, {96, 122}}, 96, 14,
                    12, k.hull);
  Plating(k, 12, 41);
  m.MirroredPolygon({{24, 24}, {8, 44}, {8, 60}, {18, 56}, {34, 30}}, 96, 3, 3, k.paint, Op::Add);
  m.MirroredPolygon({{62, 90}, {82, 104}, {84, 110}, {60, 96}}, 96, 2, 2, k.paint, Op::Add);
  m.MirroredPolygon({{96, 14}, {76, 16}, {64, 40}, {68, 86}, {96, 104}}, 96, 10, 8, k.hull, Op::Add);
  for (int y = 56; y <= 92; y += 9) m.Groove(72, float(y), 120, float(y));
  m.Groove(96, 52, 96, 100);
  // the bridge: a stepped tower with windows
  m.Box(82, 24, 110, 52, 4, 7, k.dark, Op::Add);
  m.Box(86, 28, 106, 44, 3, 4, k.hull, Op::Add);
  m.Box(89, 31, 103, 37, 1, 2, k.glass, Op::Add);
  m.Tube(96, 46, 96, 58, 1, 2, k.dark, Op::Add);
  m.Ellipsoid(96, 58, 3, 3, 2, k.lamp, Op::Over, 0);
  Vent(k, 40, 28, 56, 38);
  Vent(k, 136, 28, 152, 38);
  Vent(k, 72, 64, 84, 72);
  Vent(k, 108, 64, 120, 72);
  Windows(k, 30, 44, 60, 3, 250);
  Windows(k, 132, 44, 162, 3, 250);
  for (float x : {16.f, 176.f}) m.Glow(x, 62, 1.6f, 1.6f, k.lamp, 0.6f);
}

// BIG2: a carrier, long flight deck with an olive hull.
void Carrier(BigKit& k, int) {
  Model& m = k.m;
  Exhausts(k, {60, 132}, 7);
  m.MirroredPolygon({{96, 6}, {40, 8}, {18, 22}, {14, 80}, {40, 96}, {66, 118}, {86, 134}, {96, 136}}, 96, 12, 11,
                    k.paint);
  Plating(k, 14, 42);
  // the flight deck with its landing lights
  m.Box(78, 12, 114, 122, 4, 6, k.dark, Op::Add);
  for (float y = 18; y < 118; y += 10) {
    m.Groove(86, y, 90, y + 4);
    m.Groove(106, y, 102, y + 4);
  }
  for (int i = 0; i < 6; ++i) m.Glow(96, 18.f + float(i) * 18, 1.5f, 1.5f, k.lamp, 0.6f);
  m.Box(84, 100, 108, 118, 2, 1, k.hull, Op::Add);
  m.Groove(84, 109, 108, 109);
  // island tower
  m.Box(120, 18, 150, 46, 4, 9, k.hull, Op::Over, 8);
  m.Box(124, 22, 146, 30, 2, 3, k.glass, Op::Add);
  m.Tube(135, 34, 135, 44, 1.2f, 2, k.dark, Op::Add);
  m.Ellipsoid(135, 40, 5, 5, 3, k.dark, Op::Add);
  // hangar doors and gun sponsons
  m.Box(34, 18, 66, 42, 3, 4, k.paint2, Op::Add);
  m.Groove(50, 18, 50, 42);
  Vent(k, 38, 80, 70, 88);
  Vent(k, 122, 80, 154, 88);
  Windows(k, 24, 60, 70, 4, 250);
  Windows(k, 122, 60, 168, 4, 250);
}

// BIG3: a blue cruiser with swept wings and a domed bridge.
void Cruiser(BigKit& k, int) {
  Model& m = k.m;
  Exhausts(k, {82, 110}, 6);
  m.MirroredPolygon({{96, 4}, {80, 6}, {60, 30}, {12, 42}, {8, 78}, {40, 80}, {74, 110}, {90, 124}, {96, 126}}, 96, 12,
                    10, k.paint);
  Plating(k, 13, 43);
  m.MirroredPolygon({{96, 10}, {84, 12}, {74, 40}, {78, 100}, {96, 118}}, 96, 10, 9, k.hull, Op::Add);
  m.Ellipsoid(96, 40, 12, 14, 8, k.glass, Op::Add);
  m.Ellipsoid(96, 40, 16, 18, 1.5f, k.dark, Op::Carve);
  m.MirroredPolygon({{60, 30}, {12, 42}, {10, 50}, {58, 44}}, 96, 2, 2, k.paint2, Op::Add);
  for (int y = 60; y <= 96; y += 8) m.Groove(80, float(y), 112, float(y));
  m.Groove(30, 60, 64, 56);
  m.Groove(162, 60, 128, 56);
  Vent(k, 26, 64, 44, 72);
  Vent(k, 148, 64, 166, 72);
  Windows(k, 84, 76, 108, 3, 115);
  Windows(k, 84, 86, 108, 3, 115);
  for (float x : {10.f, 182.f}) m.Glow(x, 76, 1.6f, 1.6f, k.lamp, 0.6f);
}

// BIG4: the dark mothership, a wide disc of armour around a glowing reactor.
void Mothership(BigKit& k, int) {
  Model& m = k.m;
  m.Shape(
      0, 0, m.w - 1, m.h - 1,
      [](float x, float y) {
        float dx = (x - 96) / 84, dy = (y - 58) / 56;
        return (std::sqrt(dx * dx + dy * dy) - 1) * 50;
      },
      [](float d) { return std::min(d, 14.f) * 0.9f; }, k.paint, Op::Over, 0);
  m.MirroredPolygon({{96, 60}, {70, 70}, {74, 104}, {96, 124}}, 96, 6, 6, k.paint, Op::Over, 6);
  for (int i = 0; i < 24; ++i) {
    float a = float(i) * 0.2617994f;
    m.Groove(96 + std::cos(a) * 34, 58 + std::sin(a) * 30, 96 + std::cos(a) * 80, 58 + std::sin(a) * 52);
  }
  for (float r : {0.55f, 0.78f}) {
    for (int i = 0; i < 48; ++i) {
      float a0 = float(i) * 0.1309f, a1 = a0 + 0.1309f;
      m.Groove(96 + std::cos(a0) * 84 * r, 58 + std::sin(a0) * 56 * r, 96 + std::cos(a1) * 84 * r,
               58 + std::sin(a1) * 56 * r);
    }
  }
  m.Ellipsoid(96, 56, 30, 26, 8, k.dark, Op::Add);
  m.Ellipsoid(96, 56, 14, 12, 5, k.glass, Op::Add);
  m.Glow(96, 56, 7, 6, k.lamp, 0.6f, 1);
  for (int i = 0; i < 8; ++i) {
    float a = float(i) * 0.7853982f + 0.39f;
    m.Ellipsoid(96 + std::cos(a) * 22, 56 + std::sin(a) * 19, 3, 3, 2, k.hull, Op::Add);
  }
  for (int i = 0; i < 12; ++i) {
    float a = float(i) * 0.5235988f + 0.26f;
    m.Glow(96 + std::cos(a) * 76, 58 + std::sin(a) * 50, 1.6f, 1.6f, k.lamp, 0.6f);
  }
  Vent(k, 60, 16, 80, 24);
  Vent(k, 112, 16, 132, 24);
}

void GenerateBigEnemies(const DatagenContext& ctx) {
  static Ramp olive = IndexList({223, 181, 183, 145, 143, 105, 104, 99, 98});
  static Ramp steelBlue = IndexList({41, 39, 37, 221, 213, 179, 173, 141, 135, 102});
  static Ramp wine = IndexList({247, 241, 235, 234, 202, 201, 196, 162, 129});
  static Ramp lampRed = IndexList({47, 45, 43, 42, 156, 123, 90, 255});
  static Ramp lampGreen = IndexList({57, 55, 53, 52, 86, 79, 72, 255});
  static Ramp lampCyan = IndexList({127, 115, 82, 76, 70, 64, 255});
  struct Big {
    const PictureGeometry* picture;
    void (*draw)(BigKit&, int);
    const Ramp *paint, *paint2, *glass, *lamp;
  };
  const Big bigs[] = {
      {&kBigEnemyPictures[0], Dreadnought, &ramps::Red(), &ramps::Red(), &ramps::Cyan(), &lampRed},
      {&kBigEnemyPictures[1], Carrier, &olive, &ramps::Gold(), &ramps::Cyan(), &lampGreen},
      {&kBigEnemyPictures[2], Cruiser, &steelBlue, &ramps::Blue(), &ramps::Gold(), &lampCyan},
      {&kBigEnemyPictures[3], Mothership, &wine, &wine, &ramps::Purple(), &lampRed},
  };
  std::vector<Image> gallery;
  for (const auto& b : bigs) {
    BigKit k(b.picture->width, b.picture->height, *b.paint, *b.paint2, *b.glass, *b.lamp);
    b.draw(k, b.picture->height);
    Weapons(k);
    Image img = k.m.Render();
    WritePicture(ctx, *b.picture, {img});
    gallery.push_back(img);
  }
  WriteGallery(ctx, "Gallery_BigEnemies", gallery, 2, 2);
}

DatagenRegistration registration("11-big-enemies", GenerateBigEnemies);

}  // namespace
