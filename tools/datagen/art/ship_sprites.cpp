// The player's ship, its shots and add-ons, the enemy shots and the mouse pointer.
#include <cmath>

#include "art/art_shared.h"
#include "art/picture_file.h"
#include "art/shaded_model.h"

using namespace art;

namespace {

// Material stores only a pointer to its ramp, so this one is a function-local static: it is built
// on the first call and outlives every model that uses it.
const Ramp& DarkMetal() {
  static Ramp r = IndexRamp(2, 22);
  return r;
}

// Keeps the default light settings and adds a faint grain. Each caller in these sprites passes a
// different seed.
Material Metal(uint32_t seed) {
  Material m;
  m.ramp = &ramps::Grey();
  m.texture = 0.05f;
  m.seed = seed;
  return m;
}
// Keeps the address of `r`, not a copy. The ramp must therefore live until the model has been
// rendered, and a temporary passed here would dangle.
Material Paint(const Ramp& r, float specular = 0.35f) {
  Material m;
  m.ramp = &r;
  m.specular = specular;
  m.ambient = 0.24f;
  return m;
}
Material Glass(const Ramp& r) {
  Material m;
  m.ramp = &r;
  m.specular = 1.1f;
  m.shininess = 30;
  m.ambient = 0.18f;
  return m;
}
// For an emissive material the stored height is the brightness itself, so shapes that use it need
// their values set by Glow or Put rather than by a profile.
Material Light(const Ramp& r) {
  Material m;
  m.ramp = &r;
  m.emissive = true;
  m.outline = false;
  return m;
}

// The ship's flames: a tapering glow whose length flickers between the frames.
void Flame(Model& m, int mat, float cx, float top, float length, float halfWidth) {
  // The first pass only claims the pixels for the flame material and leaves height 0. The loop
  // below then fills in the brightness.
  m.Shape(
      int(cx - halfWidth - 1), int(top), int(cx + halfWidth + 1), int(top + length + 1),
      [&](float x, float y) {
        float t = (y - top) / length;
        // The half width shrinks with the square of t. With halfWidth 2.6 it is 2.9 at the top,
        // 2.25 halfway and 0.3 at the tip, so the last pixels do not vanish entirely.
        float hw = halfWidth * (1 - t * t) + 0.3f;
        return std::max(std::fabs(x - cx) - hw, std::max(top - y, y - top - length));
      },
      [&](float) { return 0.f; }, mat, Op::Over, 0);
  // brightness: hottest at the nozzle and along the middle
  for (int y = int(top); y <= int(top + length); ++y)
    for (int x = int(cx - halfWidth - 1); x <= int(cx + halfWidth + 1); ++x) {
      // The material array is stored in drawn rows, so y has to be mirrored for the lookup when
      // the model is upside down. Put takes the unmirrored y.
      int row = m.upsideDown ? m.h - 1 - y : y;
      if (!m.Filled(x, row) || m.material[size_t(row) * m.w + x] != mat) continue;
      float t = (float(y) + 0.5f - top) / length;
      float across = std::fabs(float(x) + 0.5f - cx) / (halfWidth + 0.5f);
      // At the nozzle's middle this is 1.05, clamped to 1, and on the axis it falls to 0.25 at the
      // tip. Halfway down and halfway out it gives 1.05 - 0.4 - 0.275 = 0.375.
      m.Put(x, y, mat, Clamp01(1.05f - t * 0.8f - across * 0.55f));
    }
}

// Builds the ship in the coordinates of a picture 64 pixels wide, multiplied by `scale`. The order
// of the shapes matters: Op::Over replaces what is already there and Op::Add builds on it, so
// parts go from the lowest to the topmost. Frame 1 has the longer flames and its own pair of light
// colours.
Model PlayerModel(int frame, float scale = 1) {
  Model model(int(kPlayerPicture.width * scale), int(kPlayerPicture.height * scale));
  ScaledModel m{model, scale};
  int hull = model.AddMaterial(Metal(11));
  int dark = model.AddMaterial(Paint(DarkMetal(), 0.3f));
  int red = model.AddMaterial(Paint(ramps::Red()));
  int glass = model.AddMaterial(Glass(ramps::Blue()));
  int flame = model.AddMaterial(Light(ramps::Flame()));
  const float ax = 32;
  // Engine flames below the two nozzles.
  float len = frame == 1 ? 8.f : 5.5f;
  // Flame draws on the plain model, not through the ScaledModel, so each of its lengths is scaled
  // by hand.
  Flame(model, flame, 24.f * scale, 54.f * scale, len * scale, 2.6f * scale);
  Flame(model, flame, 40.f * scale, 54.f * scale, len * scale, 2.6f * scale);
  // Main wings, swept back, with a red trailing part.
  m.MirroredPolygon({{32, 24}, {20, 30}, {5, 44}, {4, 50}, {9, 51}, {20, 47}, {32, 47}}, ax, 3, 4, hull);
  m.MirroredPolygon({{12, 40}, {5, 45}, {4, 50}, {9, 51}, {14, 49}}, ax, 2, 4.5f, red, Op::Over, 0.5f);
  // Wing cannons.
  m.Tube(19, 22, 19, 40, 1.6f, 2.5f, dark, Op::Over, 3.5f);
  // The mirror of a coordinate x about the axis 32 is 64 - x, here 64 - 19 = 45. Op::Over discards
  // the wing's height, so the base of 3.5 is what lifts the barrel.
  m.Tube(45, 22, 45, 40, 1.6f, 2.5f, dark, Op::Over, 3.5f);
  // Engine pods.
  m.Tube(24, 34, 24, 53, 4.2f, 5, hull, Op::Over, 2);
  m.Tube(40, 34, 40, 53, 4.2f, 5, hull, Op::Over, 2);
  m.Box(20.5f, 51, 27.5f, 55, 1, 2, dark, Op::Over, 3);
  m.Box(36.5f, 51, 43.5f, 55, 1, 2, dark, Op::Over, 3);
  // Fuselage: a long rounded body with a pointed nose.
  m.MirroredPolygon({{32, 2}, {29, 9}, {27, 20}, {26, 34}, {27, 50}, {32, 53}}, ax, 5, 7, hull, Op::Over, 1);
  // Red nose stripe and tail fins.
  m.MirroredPolygon({{32, 2}, {30, 7}, {29.5f, 10}, {32, 9}}, ax, 1, 7.5f, red, Op::Over, 1);
  // With Op::Add the fins rise 3 above whatever height the pods and fuselage left there, following
  // their curves.
  m.MirroredPolygon({{29, 40}, {26, 46}, {26, 52}, {29, 50}}, ax, 1, 3, red, Op::Add);
  // Canopy.
  m.Ellipsoid(32, 18, 2.8f, 5.5f, 3.5f, glass, Op::Add);
  // Panel lines.
  m.Groove(28, 30, 36, 30);
  // ScaledModel scales a groove's end points but not its depth, and the line stays one pixel wide,
  // so panel lines look finer on a larger ship.
  m.Groove(28, 42, 36, 42);
  m.Groove(12, 44, 25, 38);
  m.Groove(52, 44, 39, 38);
  m.Groove(22, 36, 22, 50);
  m.Groove(42, 36, 42, 50);
  if (scale > 1) {
    // finer detail where there is room for it
    m.Groove(29, 24, 35, 24, 1);
    m.Groove(30, 36, 34, 36, 1);
    m.Groove(8, 46, 18, 42, 1);
    m.Groove(56, 46, 46, 42, 1);
  }
  // Navigation lights on the wing tips: red on the left, green on the right.
  m.Pixel(5, 48, frame == 1 ? 42 : 45);
  // A pixel covers x to x + 1, so the mirror of pixel 5 is 63 - 5 = 58, not 59. At larger scales
  // each light becomes a block of scale by scale pixels.
  m.Pixel(58, 48, frame == 1 ? 52 : 55);
  return model;
}

// Works at the normal size only, since the bubble's centre, radius and loops are fixed for 64 by
// 64 pixels.
Image ShieldedShip() {
  Image ship = PlayerModel(1).Render();
  Image out(kPlayerPicture.width, kPlayerPicture.height, kKey);
  // A bubble of light around the ship, thin at the top left where the light is.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      float dx = float(x) + 0.5f - 32, dy = float(y) + 0.5f - 31;
      // Distance as a fraction of the bubble's radius: 1 is its outer edge, and the bands below
      // are cut at 0.93, 0.87 and 0.72.
      float r = std::sqrt(dx * dx / (30.5f * 30.5f) + dy * dy / (30.5f * 30.5f));
      float ang = std::atan2(dy, dx);
      if (r > 1) continue;
      if (r > 0.93f) {
        // y grows downwards, so negative angles are the upper half. This range runs from the upper
        // left over the top to the upper right.
        out.Set(x, y, (ang > -2.6f && ang < -0.6f) ? 70 : 82);
      } else if (r > 0.87f) {
        out.Set(x, y, 115);
      } else if (r > 0.72f && ((x + y) & 1) == 0 && ((x / 2 + y) & 3) != 0) {
        // The condition keeps a checkerboard and drops one dot in four. In row 0, counting only
        // the pattern, x = 2, 4 and 6 are set while 0 and 8 are left out.
        out.Set(x, y, r > 0.8f ? 148 : 127);
      }
    }
  // The ship goes on after the bubble so that the dots do not cover it, and the sparkles follow
  // last.
  out.Blit(ship, 0, 0, true);
  // Sparkles on the bubble.
  for (auto [x, y] : {std::pair{14, 9}, std::pair{8, 22}, std::pair{52, 52}})
    out.Set(x, y, 255), out.Set(x + 1, y, 64), out.Set(x - 1, y, 64), out.Set(x, y + 1, 64), out.Set(x, y - 1, 64);
  return out;
}

// Renders before it returns, so a ramp built in the call's argument list lives long enough for the
// material's pointer to it.
Image Bolt(int w, int h, const Ramp& ramp, float rx, float ry) {
  Model m(w, h);
  int mat = m.AddMaterial(Light(ramp));
  m.Glow(float(w) / 2, float(h) / 2, rx, ry, mat, 0.35f, 1.0f);
  return m.Render();
}

// An enemy shot must show on every ground, the bright snow as the dark lava: a white-hot core
// stands out on dark ground and a dark rim, the shape's outermost pixels, on bright ground.
constexpr uint8_t kShotRim = 1;

// The rim recolours the shape's own edge pixels, so the shot keeps its size. Only the four direct
// neighbours count: a pixel that touches the background just at a corner stays as it is.
Image Outlined(Image img) {
  Image out = img;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      if (img.Get(x, y) == kKey) continue;
      for (auto [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
        if (img.Get(x + dx, y + dy) == kKey) out.Set(x, y, kShotRim);
    }
  return out;
}

Image LaserBeam(const Ramp& outer, uint8_t core) {
  Image img(kLaserPicture.width, kLaserPicture.height, kKey);
  for (int y = 2; y < 62; ++y) {
    // Distance to the nearer end in units of 6 pixels, which tapers both ends alike. Rows 2 to 4
    // are 2 pixels wide, rows 5 to 7 are 4, and from row 8 on the beam is 6.
    float t = std::min(float(y - 2), float(61 - y)) / 6.f;
    int half = t < 0.5f ? 1 : (t < 1 ? 2 : 3);
    for (int x = 4 - half; x < 4 + half; ++x) {
      int off = std::abs(2 * x - 7);  // 1 in the middle, 5 at the rim
      // Columns 3 and 4 have off 1 and take the core colour. The next pair has off 3 and
      // brightness 0.6, the outer pair off 5 and brightness 0.2.
      uint8_t c = off <= 1 ? core : outer.At(1.f - float(off - 1) / 5.f);
      img.Set(x, y, c);
    }
  }
  return img;
}

Image DoubleBeam() {
  Image img(kLaserPicture.width, kLaserPicture.height, kKey);
  for (int y = 2; y < 62; ++y) {
    float t = std::min(float(y - 2), float(61 - y));
    // Here t is in whole pixels, so the full width is reached at row 7, one row earlier than in
    // LaserBeam.
    int half = t < 2 ? 1 : (t < 5 ? 2 : 3);
    for (int x = 4 - half; x < 4 + half; ++x) {
      int off = std::abs(2 * x - 7);
      uint8_t c = off <= 1 ? 255 : (off <= 3 ? 64 : 114);
      // Marks the outer columns in alternate groups of three rows, such as 9 to 11 and 15 to 17.
      // The tapered ends have no pixel with off 5 and so get no marks.
      if (((y / 3) & 1) && off == 5) c = 32;
      img.Set(x, y, c);
    }
  }
  return img;
}

Image Rocket(const Ramp& paint, bool pointingDown) {
  Model m(kRocketPicture.width, kRocketPicture.height);
  // Must be set before the first shape, because the mirroring happens while shapes are drawn. All
  // coordinates below are for a nose-up rocket.
  m.upsideDown = pointingDown;
  int body = m.AddMaterial(Metal(21));
  int colour = m.AddMaterial(Paint(paint, 0.6f));
  int flame = m.AddMaterial(Light(ramps::Flame()));
  // Drawn first, so that the body parts replace the flame wherever they overlap it.
  Flame(m, flame, 8, 25, 6, 2.2f);
  m.MirroredPolygon({{4, 16}, {1.5f, 24}, {2, 26}, {6, 23}}, 8, 1, 2.5f, colour);
  m.Tube(8, 7, 8, 23, 3.2f, 3.5f, body);
  m.Ellipsoid(8, 7, 3.2f, 5.5f, 3.8f, colour, Op::Over, 0);
  m.Box(5, 12, 11, 14, 0, 0.6f, colour, Op::Add);
  m.Box(6, 22, 10, 25, 1, 2, body, Op::Over, 0);
  m.Pixel(7, 4, 255);
  return m.Render();
}

Image NuclearShot() {
  Image img(kNuclearShotPicture.width, kNuclearShotPicture.height, kKey);
  Ramp core = IndexList({59, 57, 55, 54, 53, 52, 79, 72, 65, 255});
  for (int y = 0; y < 17; ++y)
    for (int x = 0; x < 16; ++x) {
      float dx = float(x) + 0.5f - 8, dy = float(y) + 0.5f - 8.5f;
      float r = std::sqrt(dx * dx + dy * dy);
      float ang = std::atan2(dy, dx);
      if (r < 4.5f) {
        // Fades from 1 in the middle to 0.25 at radius 4.5, with a slight tilt that brightens the
        // upper left.
        img.Set(x, y, core.At(1.f - r / 6.f - (dx + dy) * 0.02f));
      } else if (r < 7.3f) {
        // three blades of the radiation sign rotating around the core
        float blade = std::cos(3 * ang + 0.5f);
        // cos(3 * ang) peaks three times per turn, which makes the blades. Between them only radii
        // from 4.5 to 5.2 are painted, a thin ring that closes the core.
        if (blade > 0.1f) img.Set(x, y, r > 6.5f ? 57 : core.At(0.55f + blade * 0.25f));
        else if (r < 5.2f) img.Set(x, y, 59);
      }
    }
  return img;
}

Image SatelliteBall() {
  Model m(kBallPicture.width, kBallPicture.height);
  int metal = m.AddMaterial(Metal(31));
  int glass = m.AddMaterial(Glass(ramps::Blue()));
  m.Ellipsoid(8, 8.5f, 7, 7, 7, metal);
  // Carving lowers the surface but keeps the metal material. The glass dome comes afterwards and
  // sits on the carved height.
  m.Tube(1.5f, 8.5f, 14.5f, 8.5f, 1.1f, 0.8f, metal, Op::Carve);
  m.Ellipsoid(8, 8.5f, 3, 3, 2, glass, Op::Add);
  return m.Render();
}

Image SideCannon(bool left) {
  Model m(kWallPicture.width, kWallPicture.height);
  int hull = m.AddMaterial(Metal(41));
  int dark = m.AddMaterial(Paint(DarkMetal(), 0.3f));
  int red = m.AddMaterial(Paint(ramps::Red()));
  int glass = m.AddMaterial(Glass(ramps::Cyan()));
  // Drawn for the right side: the reflector plate faces outwards (right), the barrel points up.
  m.Polygon({{2, 12}, {10, 6}, {14, 10}, {15, 38}, {11, 46}, {3, 44}, {1, 36}}, 2.5f, 4, hull);
  m.Polygon({{11, 10}, {14, 12}, {15, 37}, {12, 42}}, 1, 1.5f, red, Op::Add);
  m.Tube(6, 2, 6, 20, 1.8f, 2.5f, dark, Op::Over, 3);
  m.Box(4, 18, 9, 22, 1, 1.5f, dark, Op::Add);
  m.Ellipsoid(7, 30, 2.5f, 5, 2, glass, Op::Add);
  m.Groove(2, 25, 11, 25);
  m.Groove(2, 38, 12, 38);
  // Flips the model rather than the finished image, so the light still falls from the top left on
  // both cannons.
  if (left) m.FlipX();
  return m.Render();
}

Image FireBurst() {
  Image img(kFirePicture.width, kFirePicture.height, kKey);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      float dx = float(x) + 0.5f - 8, dy = float(y) + 0.5f - 8;
      float ang = std::atan2(dy, dx);
      float r = std::sqrt(dx * dx + dy * dy);
      // The sine gives five tongues, with an edge between 3.4 and 7 before the grain is added. The
      // 7.4 limit below keeps the burst inside the picture's half size of 8.
      float edge = 5.2f + 1.8f * std::sin(ang * 5 + 1) + Hash01(x, y, 5) * 0.8f;
      if (r < edge && r < 7.4f) img.Set(x, y, ramps::Flame().AtDither(1.f - r / edge * 0.85f, x, y));
    }
  return img;
}

Image TargetCross() {
  Image img(kCrossPicture.width, kCrossPicture.height, kKey);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // Offsets are measured from pixel 15 itself, so the cross has a true middle pixel and the
      // figure reaches from 2 to 28.
      int dx = x - 15, dy = y - 15;
      bool arm = (std::abs(dx) <= 1 && std::abs(dy) >= 4 && std::abs(dy) <= 13) ||
                 (std::abs(dy) <= 1 && std::abs(dx) >= 4 && std::abs(dx) <= 13);
      float r = std::sqrt(float(dx * dx + dy * dy));
      bool ring = r > 8.5f && r < 10.5f;
      if (arm || ring) img.Set(x, y, (dx == 0 || dy == 0 || (r > 9.2f && r < 9.8f)) ? 42 : 45);
    }
  // dark rim
  Image out = img;
  // Reads `img` and writes `out`. In a single image each new rim pixel would count as shape, and
  // the rim would spread right and down.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (img.Get(x, y) == kKey)
        for (auto [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
          if (img.Get(x + dx, y + dy) != kKey && img.In(x + dx, y + dy)) out.Set(x, y, 2);
  return out;
}

// The pointer: a targeting ring with four arrow heads aimed at the hot spot (15, 15).
Image Pointer(float turn, const Ramp& ramp, uint8_t rim) {
  Image img(kMousePicture.width, kMousePicture.height, kKey);
  const float cx = 15.5f, cy = 15.5f;
  // Tells which part covers a point: 1 for the ring, 2 for an arrow or inner tick, 3 for the
  // centre dot, 0 for nothing. The centre 15.5 is the middle of pixel 15.
  auto inside = [&](float px, float py) {
    float dx = px - cx, dy = py - cy;
    float r = std::sqrt(dx * dx + dy * dy);
    float a = std::atan2(dy, dx) - turn;
    // The cosine test opens four gaps in the ring, each about 22 degrees wide and centred midway
    // between two arrows.
    if (r > 8.4f && r < 10.4f && std::fabs(std::cos(2 * a)) > 0.38f) return 1;
    for (int k = 0; k < 4; ++k) {
      float t = turn + float(k) * 1.5707963f;
      float ux = std::cos(t), uy = std::sin(t);
      // Turns the point into the arm's own axes: `along` runs outwards from the centre, `across`
      // is the distance from the arm's line.
      float along = dx * ux + dy * uy, across = std::fabs(-dx * uy + dy * ux);
      if (along > 3.2f && along < 6.4f && across < 0.9f) return 2;
      // The half width grows from 0.33 at 11.2 to 2.53 at 15.2, so the narrow end points at the
      // centre.
      if (along > 11.2f && along < 15.2f && across < (along - 10.6f) * 0.55f) return 2;
    }
    if (r < 1.3f) return 3;
    return 0;
  };
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      int part = inside(float(x) + 0.5f, float(y) + 0.5f);
      if (!part) continue;
      // The brightness drops by 0.03 for each pixel to the right or down, which lights the pointer
      // from the top left.
      float light = 0.65f - (float(x) - cx + float(y) - cy) * 0.03f;
      img.Set(x, y, part == 3 ? ramp.Brightest() : ramp.At(light + (part == 2 ? 0.15f : 0.f)));
    }
  Image out = img;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (img.Get(x, y) == kKey)
        for (auto [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
          if (img.In(x + dx, y + dy) && img.Get(x + dx, y + dy) != kKey) out.Set(x, y, rim);
  out.Set(0, 0, kKey);
  return out;
}

void GenerateShipSprites(const DatagenContext& ctx) {
  WritePicture(ctx, kPlayerPicture, {PlayerShip(1), PlayerShip(2), PlayerShip(3)});
  WritePicture(ctx, kPlayerShotPicture,
               {Bolt(kPlayerShotPicture.width, kPlayerShotPicture.height, ramps::Gold(), 2.4f, 3.6f)});
  // The enemies' shots: red and orange round a white-hot core, and a dark rim.
  WritePicture(ctx, kEnemyShotPicture,
               {Outlined(Bolt(kEnemyShotPicture.width, kEnemyShotPicture.height,
                              IndexList({45, 43, 157, 125, 93, 249, 252, 254, 255}), 3.6f, 3.6f))});
  WritePicture(ctx, kEnemyShot2Picture,
               {Outlined(Bolt(kEnemyShot2Picture.width, kEnemyShot2Picture.height,
                              IndexList({225, 184, 120, 88, 219, 254, 255}), 3.6f, 3.6f))});
  WritePicture(ctx, kLaserPicture, {LaserBeam(ramps::Red(), 90), LaserBeam(ramps::Green(), 72), DoubleBeam()});
  WritePicture(ctx, kRocketPicture,
               {Rocket(ramps::Blue(), false), Rocket(ramps::Green(), false), Rocket(ramps::Red(), false)});
  WritePicture(ctx, kEnemyRocketPicture, {Outlined(Rocket(ramps::Orange(), true))});
  WritePicture(ctx, kNuclearShotPicture, {NuclearShot()});
  WritePicture(ctx, kBallPicture, {SatelliteBall()});
  WritePicture(ctx, kWallPicture, {SideCannon(false), SideCannon(true)});
  WritePicture(ctx, kFirePicture, {FireBurst()});
  WritePicture(ctx, kCrossPicture, {TargetCross()});
  static Ramp pointer = IndexList({180, 148, 115, 82, 76, 70, 64});
  static Ramp red = IndexList({49, 47, 45, 44, 43, 42, 156, 123});
  static Ramp black = IndexList({1, 1, 2, 3, 4, 5});
  std::vector<Image> mouse;
  // The step is an eighth of pi. The figure repeats every quarter turn, so a fifth step would
  // equal the first and the four frames loop without a jump.
  for (int f = 0; f < 4; ++f) mouse.push_back(Pointer(float(f) * 0.3926991f, pointer, 2));
  mouse.push_back(Pointer(0, red, 2));
  // This ramp already contains index 2, so the rim takes another index to stay distinct from the
  // figure.
  mouse.push_back(Pointer(0, black, 18));
  WritePicture(ctx, kMousePicture, mouse);
}

DatagenRegistration registration("11-ship-sprites", GenerateShipSprites);

}  // namespace

namespace art {
// Frame 3 is the shielded ship. Any value other than 1 or 3 looks like frame 2.
Image PlayerShip(int frame) { return frame == 3 ? ShieldedShip() : PlayerModel(frame).Render(); }
// The shapes are drawn again at the larger size instead of enlarging pixels, which also brings in
// the extra panel lines when `scale` is above 1.
Image PlayerShipLarge(int scale) { return PlayerModel(1, float(scale)).Render(); }
}  // namespace art
