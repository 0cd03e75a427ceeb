// The four battleships that halt the level. They face down the screen; their gun ports sit
// where the game fires from: rocket launchers at (13, 74) and (170, 74), aimed guns at
// (46, 65) and (138, 65), cannons at (76, 109) and (108, 109) (each the top-left corner of the
// shot that leaves there).
#include <cmath>

#include "picture_file.h"
#include "shaded_model.h"

using namespace art;

namespace {

// Builds each battleship as a shaded model and renders it to a sprite. A kit holds one model and
// the material numbers registered in it, which the hull functions and Weapons use to choose
// surfaces. For each table row the generator makes a new kit, draws the hull, places the common
// weapons on top and renders last. The materials keep pointers to the colour ramps, so every ramp
// must outlive the kit.
struct BigKit {
  Model m;
  int hull, dark, paint, paint2, glass, lamp, flame;
  BigKit(int w, int h, const Ramp& paintRamp, const Ramp& paint2Ramp, const Ramp& glassRamp, const Ramp& lampRamp)
      : m(w, h) {
    // Static because the material keeps its address after the constructor has returned; all kits
    // share this one ramp.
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
    // Only the ramp changes, so the second paint keeps the ambient light and texture of the first.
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
    // Lamps shine by themselves and have no outline. The flame material below reuses these
    // settings with another ramp.
    l.emissive = true;
    l.outline = false;
    lamp = m.AddMaterial(l);
    l.ramp = &ramps::Flame();
    flame = m.AddMaterial(l);
  }
};

// Every battleship carries the same six weapons at the same places.
void Weapons(BigKit& k) {
  Model& m = k.m;
  // Rocket launchers: boxes with two tubes whose mouths open at y 74.
  for (float cx : {21.f, 172.f}) {
    // For centre 21 the box spans x 13 to 28, so its left edge lines up with the launch point at x
    // 13.
    m.Box(cx - 8, 46, cx + 7, 74, 2, 5, k.dark, Op::Over, 6);
    for (float tx : {cx - 4, cx + 3}) {
      m.Tube(tx, 50, tx, 73, 2.3f, 2, k.hull, Op::Add);
      // Carving comes after the tube is added, because it hollows the mouth out of what is already
      // there.
      m.Ellipsoid(tx, 73, 2.2f, 1.6f, 1.5f, k.dark, Op::Carve);
    }
  }
  // Aimed guns: round turrets with a barrel down to y 65.
  for (float cx : {50.f, 142.f}) {
    m.Ellipsoid(cx, 52, 8, 8, 6, k.dark, Op::Over, 7);
    m.Ellipsoid(cx, 51, 5, 5, 3, k.hull, Op::Add);
    // Two thin barrels lie two pixels either side of the turret's centre, for example at x 48 and
    // 52 for the left turret.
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

// BIG1: a grey dreadnought with red armour bands.
void Dreadnought(BigKit& k, int h) {
  Model& m = k.m;
  for (float fx : {70.f, 96.f, 122.f}) {
    float len = 6;
    // Nine columns by six rows of small overlapping glows form one flame, starting at y 2.
    for (int y = 0; y < int(len); ++y)
      for (int x = int(fx) - 4; x <= int(fx) + 4; ++x) m.Glow(float(x), float(y) + 2, 0.8f, 0.8f, k.flame, 0.4f, 0.9f);
  }
  // Only one half of the outline is listed, from top to bottom, and it is mirrored about x 96. The
  // first and last points lie on that axis so that the halves meet.
  m.MirroredPolygon({{96, 6}, {60, 8}, {24, 22}, {8, 44}, {8, 72}, {30, 84}, {60, 100}, {82, 114}, {96, 122}}, 96, 10,
                    12, k.hull);
  // This outline stays clear of the axis, so mirroring gives two separate armour plates. It reuses
  // corners of the hull outline to follow its edge.
  m.MirroredPolygon({{24, 22}, {8, 44}, {8, 60}, {18, 56}, {34, 30}}, 96, 3, 3, k.paint, Op::Add);
  m.MirroredPolygon({{96, 14}, {76, 16}, {64, 40}, {68, 86}, {96, 104}}, 96, 8, 8, k.hull, Op::Add);
  // The bridge is stacked: the smaller glass box is added on top of this one and must follow it.
  m.Box(84, 28, 108, 50, 4, 6, k.dark, Op::Add);
  m.Box(88, 32, 104, 42, 2, 3, k.glass, Op::Add);
  for (int y = 56; y <= 92; y += 9) m.Groove(72, float(y), 120, float(y));
  m.Groove(96, 52, 96, 100);
  m.Box(40, 30, 54, 38, 2, 2, k.paint, Op::Add);
  // The mirror image of the box before: 192 - 54 = 138 and 192 - 40 = 152.
  m.Box(138, 30, 152, 38, 2, 2, k.paint, Op::Add);
  for (float x = 30; x <= 160; x += 13) m.Groove(x, 24, x + 4, 40);
  (void)h;
}

// BIG2: a carrier, long flight deck with an olive hull.
void Carrier(BigKit& k, int h) {
  Model& m = k.m;
  m.MirroredPolygon({{96, 4}, {40, 6}, {18, 20}, {14, 80}, {40, 96}, {66, 118}, {86, 134}, {96, 136}}, 96, 9, 11, k.paint);
  m.Box(78, 10, 114, 120, 4, 6, k.dark, Op::Add);
  // Each step cuts a pair of slanted marks that lean towards the centre line further down, ten
  // pairs from y 16 to 106.
  for (float y = 16; y < 116; y += 10) {
    m.Groove(86, y, 90, y + 4);
    m.Groove(106, y, 102, y + 4);
  }
  // The tower stands on one side of the deck only, so it is a plain box and not a mirrored
  // outline.
  m.Box(120, 18, 150, 44, 4, 9, k.hull, Op::Over, 8);
  m.Box(126, 22, 144, 30, 2, 3, k.glass, Op::Add);
  m.Box(36, 18, 66, 40, 3, 4, k.paint2, Op::Add);
  m.Box(40, 78, 70, 86, 2, 2, k.paint2, Op::Add);
  m.Box(122, 78, 152, 86, 2, 2, k.paint2, Op::Add);
  // Six lamps mark the middle of the deck, at y 16, 34 and so on to 106.
  for (int i = 0; i < 6; ++i) m.Glow(96, 16.f + float(i) * 18, 1.5f, 1.5f, k.lamp, 0.6f);
  // The last value falls by 0.12 a row, from 0.95 to 0.47, so each flame fades over its five rows.
  for (float fx : {60.f, 132.f})
    for (int y = 0; y < 5; ++y) m.Glow(fx, float(y) + 1, 5, 1, k.flame, 0.4f, 0.95f - float(y) * 0.12f);
  (void)h;
}

// BIG3: a blue cruiser with swept wings and a domed bridge.
void Cruiser(BigKit& k, int h) {
  Model& m = k.m;
  m.MirroredPolygon({{96, 2}, {80, 4}, {60, 30}, {12, 42}, {8, 78}, {40, 80}, {74, 110}, {90, 124}, {96, 126}}, 96, 9,
                    10, k.paint);
  m.MirroredPolygon({{96, 8}, {84, 10}, {74, 40}, {78, 100}, {96, 118}}, 96, 8, 9, k.hull, Op::Add);
  m.Ellipsoid(96, 40, 12, 14, 8, k.glass, Op::Add);
  m.MirroredPolygon({{60, 30}, {12, 42}, {10, 50}, {58, 44}}, 96, 2, 2, k.paint2, Op::Add);
  for (int y = 60; y <= 96; y += 8) m.Groove(80, float(y), 112, float(y));
  m.Groove(30, 60, 64, 56);
  // Mirrors the wing groove above about x 96: 30 becomes 162 and 64 becomes 128.
  m.Groove(162, 60, 128, 56);
  for (float fx : {82.f, 110.f})
    for (int y = 0; y < 6; ++y) m.Glow(fx, float(y) + 1, 4, 1, k.flame, 0.4f, 0.95f - float(y) * 0.12f);
  (void)h;
}

// BIG4: the dark mothership, a wide ring of armour around a glowing reactor.
void Mothership(BigKit& k, int h) {
  Model& m = k.m;
  m.Shape(0, 0, m.w - 1, m.h - 1,
          [](float x, float y) {
            float dx = (x - 96) / 84, dy = (y - 58) / 58;
            // Zero on the ellipse, negative inside and -50 at its centre. The result is not in
            // pixels: one unit is about 1.7 pixels along the horizontal axis and 1.2 along the
            // vertical one.
            return (std::sqrt(dx * dx + dy * dy) - 1) * 50;
          },
          [](float d) { return std::min(d, 10.f) * 1.2f; }, k.paint, Op::Over, 0);
  m.MirroredPolygon({{96, 60}, {70, 70}, {74, 104}, {96, 124}}, 96, 6, 6, k.paint, Op::Over, 6);
  m.Ellipsoid(96, 56, 30, 26, 8, k.dark, Op::Add);
  m.Ellipsoid(96, 56, 14, 12, 5, k.glass, Op::Add);
  m.Glow(96, 56, 7, 6, k.lamp, 0.6f, 1);
  for (int i = 0; i < 12; ++i) {
    float a = float(i) * 0.5235988f;
    // Twelve seams, 30 degrees apart, start just outside the dark reactor housing and stop before
    // the hull's rim.
    m.Groove(96 + std::cos(a) * 34, 56 + std::sin(a) * 30, 96 + std::cos(a) * 70, 56 + std::sin(a) * 48);
  }
  for (int i = 0; i < 8; ++i) {
    // The offset of 0.39 is about half the 45 degree step, so no lamp sits straight above, below
    // or beside the centre.
    float a = float(i) * 0.7853982f + 0.39f;
    m.Glow(96 + std::cos(a) * 76, 58 + std::sin(a) * 52, 1.6f, 1.6f, k.lamp, 0.6f);
  }
  (void)h;
}

void GenerateBigEnemies(const DatagenContext& ctx) {
  static Ramp olive = IndexList({223, 181, 183, 145, 143, 105, 104, 99, 98});
  static Ramp steelBlue = IndexList({41, 39, 37, 221, 213, 179, 173, 141, 135, 102});
  static Ramp wine = IndexList({247, 241, 235, 234, 202, 201, 196, 162, 129});
  static Ramp lampRed = IndexList({47, 45, 43, 42, 156, 123, 90, 255});
  static Ramp lampGreen = IndexList({57, 55, 53, 52, 86, 79, 72, 255});
  static Ramp lampCyan = IndexList({127, 115, 82, 76, 70, 64, 255});
  // One row for each ship. All draw functions take the height so that they fit the same pointer
  // type, even though none of them uses it.
  struct Big {
    const char* file;
    int w, h;
    void (*draw)(BigKit&, int);
    const Ramp *paint, *paint2, *glass, *lamp;
  };
  const Big bigs[] = {
      {"Sprites/BIG1", 180, 128, Dreadnought, &ramps::Red(), &ramps::Red(), &ramps::Cyan(), &lampRed},
      {"Sprites/BIG2", 176, 138, Carrier, &olive, &ramps::Gold(), &ramps::Cyan(), &lampGreen},
      {"Sprites/BIG3", 180, 128, Cruiser, &steelBlue, &ramps::Blue(), &ramps::Gold(), &lampCyan},
      {"Sprites/BIG4", 180, 128, Mothership, &wine, &wine, &ramps::Purple(), &lampRed},
  };
  std::vector<Image> gallery;
  for (const auto& b : bigs) {
    // A new kit for each ship starts with an empty model, so no shapes carry over from the one
    // before.
    BigKit k(b.w, b.h, *b.paint, *b.paint2, *b.glass, *b.lamp);
    b.draw(k, b.h);
    // Weapons must follow the hull: drawn first, they would be covered by the hull shapes laid
    // over them.
    Weapons(k);
    Image img = k.m.Render();
    WritePicture(ctx, b.file, {img}, true);
    gallery.push_back(img);
  }
  WriteGallery(ctx, "Gallery_BigEnemies", gallery, 2, 2);
}

DatagenRegistration registration("11-big-enemies", GenerateBigEnemies);

}  // namespace
