// Sprites are modelled as a height field with a material per pixel and then lit from the top
// left: shapes give bevels, domes and tubes, the light turns slopes into steps along each
// material's ramp of palette indices, and the silhouette gets a dark outline.
#pragma once
#include <array>
#include <vector>

#include "art/raster.h"

namespace art {

struct Material {
  const Ramp* ramp = nullptr;
  float ambient = 0.2f;
  float diffuse = 0.62f;
  float specular = 0.55f;
  float shininess = 28.f;
  float texture = 0.f;    // amplitude of a fine grain on the brightness
  bool emissive = false;  // brightness is the stored value itself, no light
  bool outline = true;    // a dark line where the shape meets the background
  uint32_t seed = 1;
};

enum class Op {
  Over,   // the shape replaces what lies below: height = base + shape
  Add,    // the shape sits on what lies below: height += shape
  Carve,  // the shape is cut into what lies below, keeping its material
};

struct Model {
  int w, h;
  std::vector<float> height;
  std::vector<int> material;   // -1 where empty
  std::vector<uint8_t> fixed;  // palette index painted over the shading, 0 for none
  std::vector<float> tone;     // brightness added after the light (panel lines and their lips)
  std::vector<Material> materials;
  uint8_t outlineIndex = 2;
  // Shapes given nose up are drawn nose down: every y is mirrored as it is drawn, so that the
  // light still falls from the top left.
  bool upsideDown = false;

  Model(int width, int height);
  int AddMaterial(const Material& m);
  bool Filled(int x, int y) const;

  // Every pixel whose centre lies inside (sdf < 0) gets the profile height.
  // profile: inside distance in pixels -> height.
  template <class Sdf, class Profile>
  void Shape(int x0, int y0, int x1, int y1, Sdf sdf, Profile profile, int mat, Op op, float base);

  void Ellipsoid(float cx, float cy, float rx, float ry, float rise, int mat, Op op = Op::Over, float base = 0);
  void Polygon(const std::vector<std::array<float, 2>>& pts, float bevel, float rise, int mat, Op op = Op::Over,
               float base = 0);
  // A cut stone: flat sloping facets along every side up to a flat table `bevel` pixels in.
  void Faceted(const std::vector<std::array<float, 2>>& pts, float bevel, float rise, int mat);
  // A polygon mirrored about the vertical line x = axis (points given for the left half).
  void MirroredPolygon(const std::vector<std::array<float, 2>>& half, float axis, float bevel, float rise, int mat,
                       Op op = Op::Over, float base = 0);
  void Tube(float ax, float ay, float bx, float by, float r, float rise, int mat, Op op = Op::Over, float base = 0);
  void Box(float x0, float y0, float x1, float y1, float bevel, float rise, int mat, Op op = Op::Over, float base = 0);
  // A one-pixel panel line cut into the surface, from pixel (ax, ay) to pixel (bx, by).
  void Groove(float ax, float ay, float bx, float by, float depth = 1.5f);
  // A glowing blob of an emissive material: brightness 1 in the middle falling to `edge`.
  void Glow(float cx, float cy, float rx, float ry, int mat, float edge = 0.2f, float peak = 1.f);
  void Pixel(int x, int y, uint8_t index);
  // Sets one pixel's material and height (or brightness, for an emissive material).
  void Put(int x, int y, int mat, float value);
  bool FilledAt(int x, int y) const { return Filled(x, upsideDown ? h - 1 - y : y); }
  void FlipY();
  void FlipX();
  Image Render() const;
};

// A model drawn at a multiple of the coordinates it is described in.
struct ScaledModel {
  Model& m;
  float s;
  void Ellipsoid(float cx, float cy, float rx, float ry, float rise, int mat, Op op = Op::Over, float base = 0) {
    m.Ellipsoid(cx * s, cy * s, rx * s, ry * s, rise * s, mat, op, base * s);
  }
  void Polygon(std::vector<std::array<float, 2>> pts, float bevel, float rise, int mat, Op op = Op::Over,
               float base = 0) {
    for (auto& p : pts) p[0] *= s, p[1] *= s;
    m.Polygon(pts, bevel * s, rise * s, mat, op, base * s);
  }
  void MirroredPolygon(std::vector<std::array<float, 2>> half, float axis, float bevel, float rise, int mat,
                       Op op = Op::Over, float base = 0) {
    for (auto& p : half) p[0] *= s, p[1] *= s;
    m.MirroredPolygon(half, axis * s, bevel * s, rise * s, mat, op, base * s);
  }
  void Tube(float ax, float ay, float bx, float by, float r, float rise, int mat, Op op = Op::Over, float base = 0) {
    m.Tube(ax * s, ay * s, bx * s, by * s, r * s, rise * s, mat, op, base * s);
  }
  void Box(float x0, float y0, float x1, float y1, float bevel, float rise, int mat, Op op = Op::Over, float base = 0) {
    m.Box(x0 * s, y0 * s, x1 * s, y1 * s, bevel * s, rise * s, mat, op, base * s);
  }
  void Groove(float ax, float ay, float bx, float by, float depth = 1.5f) {
    m.Groove(ax * s, ay * s, bx * s, by * s, depth);
  }
  void Pixel(int x, int y, uint8_t index) {
    for (int dy = 0; dy < int(s); ++dy)
      for (int dx = 0; dx < int(s); ++dx) m.Pixel(int(float(x) * s) + dx, int(float(y) * s) + dy, index);
  }
};

template <class Sdf, class Profile>
void Model::Shape(int x0, int y0, int x1, int y1, Sdf sdf, Profile profile, int mat, Op op, float base) {
  if (upsideDown) {
    int t = h - 1 - y1;
    y1 = h - 1 - y0;
    y0 = t;
  }
  if (x0 < 0) x0 = 0;
  if (y0 < 0) y0 = 0;
  if (x1 > w - 1) x1 = w - 1;
  if (y1 > h - 1) y1 = h - 1;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      float d = sdf(float(x) + 0.5f, upsideDown ? float(h - y) - 0.5f : float(y) + 0.5f);
      if (d >= 0) continue;
      size_t i = size_t(y) * w + x;
      float p = profile(-d);
      switch (op) {
        case Op::Over:
          height[i] = base + p;
          material[i] = mat;
          tone[i] = 0;
          break;
        case Op::Add:
          height[i] = (material[i] < 0 ? base : height[i]) + p;
          material[i] = mat;
          tone[i] = 0;
          break;
        case Op::Carve:
          if (material[i] >= 0) height[i] -= p;
          break;
      }
    }
}

}  // namespace art
