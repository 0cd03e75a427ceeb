// The explosion (eight frames, the first two also a small hit spark) and the six bonus crystals.
#include <cmath>

#include "art/picture_file.h"
#include "art/shaded_model.h"

using namespace art;

namespace {

// One frame of the fireball: it swells, burns from white through yellow to red, then breaks
// into smoke and sparks. Frames 1 and 2 are small and bright so they serve as a spark.
Image ExplosionFrame(int f) {
  Image img(kExplosionPicture.width, kExplosionPicture.height, kKey);
  float t = float(f - 1) / 7.f;  // 0..1 over the life
  float radius = f <= 2 ? 6.f + 5.f * float(f - 1) : 12.f + 18.f * std::sqrt(t);
  float heat = 1.f - t * 0.9f;
  static Ramp smoke = IndexRamp(3, 14);
  for (int y = 1; y < 63; ++y)
    for (int x = 1; x < 63; ++x) {
      float dx = float(x) + 0.5f - 32, dy = float(y) + 0.5f - 32;
      float r = std::sqrt(dx * dx + dy * dy);
      float ang = std::atan2(dy, dx);
      float n = Fbm(dx * 1.3f + float(f) * 7, dy * 1.3f, 9, 3, 17);
      float edge = radius * (0.78f + 0.45f * n + 0.08f * std::sin(ang * 7 + float(f)));
      if (r > edge || r > 30.5f) continue;
      float inner = r / edge;
      if (f >= 6 && inner > 0.55f + 0.1f * n) {
        // the outside of a dying blast turns to smoke
        img.Set(x, y, smoke.AtDither(0.9f - inner * 0.5f - t * 0.3f + n * 0.3f, x, y));
        continue;
      }
      if (f >= 5 && n < 0.38f && inner > 0.3f) continue;  // the ball breaks up
      float v = heat * (1.05f - inner * 0.75f) + (n - 0.5f) * 0.35f - (dx + dy) * 0.004f;
      img.Set(x, y, ramps::Flame().AtDither(v, x, y));
    }
  // Sparks flying out.
  Rng rng(uint32_t(f) * 31 + 7);
  int sparks = f <= 2 ? 6 : 14;
  for (int i = 0; i < sparks; ++i) {
    float a = rng.Range(0, 6.2831853f);
    float d = radius * rng.Range(0.9f, 1.25f) + (f <= 2 ? 2.f : 0.f);
    int x = int(32 + std::cos(a) * d), y = int(32 + std::sin(a) * d);
    if (x > 1 && y > 1 && x < 62 && y < 62) {
      img.Set(x, y, f < 6 ? 254 : 249);
      if (f >= 3) img.Set(x + (std::cos(a) > 0 ? -1 : 1), y, 93);
    }
  }
  return img;
}

// Six crystals, each its own cut and colour.
Image CrystalFrame(int kind) {
  static const Ramp* paints[6] = {&ramps::Blue(), &ramps::Green(),  &ramps::Red(),
                                  &ramps::Gold(), &ramps::Purple(), &ramps::Cyan()};
  Model m(kCrystalsPicture.width, kCrystalsPicture.height);
  Material gem;
  gem.ramp = paints[kind - 1];
  gem.specular = 1.2f;
  gem.shininess = 18;
  gem.ambient = 0.22f;
  int mat = m.AddMaterial(gem);
  const float c = 8;
  switch (kind) {
    case 1:  // diamond
      m.Faceted({{c, 1}, {14.5f, 8}, {c, 15}, {1.5f, 8}}, 3.5f, 4, mat);
      break;
    case 2:  // hexagon
      m.Faceted({{c, 1}, {14, 4.5f}, {14, 11.5f}, {c, 15}, {2, 11.5f}, {2, 4.5f}}, 3.5f, 4, mat);
      break;
    case 3:  // a heart-shaped ruby
      m.Faceted({{1.5f, 5}, {4.5f, 2}, {c, 4}, {11.5f, 2}, {14.5f, 5}, {c, 15}}, 3.f, 4, mat);
      break;
    case 4:  // star
    {
      std::vector<std::array<float, 2>> pts;
      for (int i = 0; i < 10; ++i) {
        float a = float(i) * 0.6283185f - 1.5707963f;
        float r = i % 2 ? 3.2f : 7.5f;
        pts.push_back({c + std::cos(a) * r, 8.5f + std::sin(a) * r});
      }
      m.Faceted(pts, 2.5f, 3, mat);
    } break;
    case 5:  // octagon with a table cut
      m.Faceted({{5, 1}, {11, 1}, {15, 5}, {15, 11}, {11, 15}, {5, 15}, {1, 11}, {1, 5}}, 3.5f, 4, mat);
      break;
    case 6:  // round cabochon with a cross
      m.Ellipsoid(c, 8, 7, 7, 5, mat);
      m.Groove(c, 3, c, 13, 1);
      m.Groove(3, 8, 13, 8, 1);
      break;
  }
  Image img = m.Render();
  // A glint at the top left.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      if (img.Get(x, y) != kKey && img.Get(x, y) != 2 && img.Get(x - 1, y - 1) == 2) {
        img.Set(x + 1, y + 1, 255);
        return img;
      }
  return img;
}

void GenerateEffects(const DatagenContext& ctx) {
  std::vector<Image> explode;
  for (int f = 1; f <= 8; ++f) explode.push_back(ExplosionFrame(f));
  WritePicture(ctx, kExplosionPicture, explode);
  std::vector<Image> crystals;
  for (int k = 1; k <= 6; ++k) crystals.push_back(CrystalFrame(k));
  WritePicture(ctx, kCrystalsPicture, crystals);
}

DatagenRegistration registration("11-effects", GenerateEffects);

}  // namespace
