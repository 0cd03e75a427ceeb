/*
 * Builds a sprite in per-pixel layers that share one index (height, material, tone and fixed
 * palette index) and turns them into palette indices only in Render. The area shapes hand Shape a
 * signed distance and a height profile; grooves and single pixels write to the layers directly.
 * Order matters: a later shape covers or builds on earlier ones, and unless it carves it also
 * clears their tone, so grooves belong after the surfaces they cut. Flips made before Render move
 * the shapes but not the light.
 */
#include "art/shaded_model.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {
// A rounded bevel: rises like a quarter circle over the first `bevel` pixels.
float Bevel(float d, float bevel, float rise) {
  // Without a bevel the top is flat, and the division below is avoided. Otherwise the rise is
  // steep at the rim and levels off: halfway in, t = 0.5 gives 0.87 of the rise.
  if (bevel <= 0) return rise;
  float t = std::min(d / bevel, 1.f);
  return rise * std::sqrt(1 - (1 - t) * (1 - t));
}
}  // namespace

Model::Model(int width, int height_)
    : w(width),
      h(height_),
      height(size_t(width) * height_, 0.f),
      material(size_t(width) * height_, -1),
      fixed(size_t(width) * height_, 0),
      tone(size_t(width) * height_, 0.f) {}

// The returned index is what shapes store per pixel. The ramp is kept as a pointer, so it must
// outlive the last Render.
int Model::AddMaterial(const Material& m) {
  materials.push_back(m);
  return int(materials.size()) - 1;
}

bool Model::Filled(int x, int y) const {
  return x >= 0 && y >= 0 && x < w && y < h && material[size_t(y) * w + x] >= 0;
}

void Model::Ellipsoid(float cx, float cy, float rx, float ry, float rise, int mat, Op op, float base) {
  Shape(
      int(cx - rx - 1), int(cy - ry - 1), int(cx + rx + 1), int(cy + ry + 1),
      [&](float x, float y) {
        float dx = (x - cx) / rx, dy = (y - cy) / ry;
        // Not a distance in pixels: the centre gives -1 and the rim 0. Shape needs only the sign,
        // and the profile turns the value back into a radius.
        return std::sqrt(dx * dx + dy * dy) - 1.f;
      },
      [&](float inside) {
        float r = 1 - inside;  // inside is 1 - normalised radius
        return rise * std::sqrt(std::max(0.f, 1 - r * r));
      },
      mat, op, base);
}

// Shape visits only the bounding box, widened by a pixel because int() cuts off fractions. An
// empty point list leaves the box inside out, so nothing is drawn.
void Model::Polygon(const std::vector<std::array<float, 2>>& pts, float bevel, float rise, int mat, Op op, float base) {
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  for (auto& p : pts) {
    minX = std::min(minX, p[0]), maxX = std::max(maxX, p[0]);
    minY = std::min(minY, p[1]), maxY = std::max(maxY, p[1]);
  }
  Shape(
      int(minX) - 1, int(minY) - 1, int(maxX) + 1, int(maxY) + 1,
      [&](float x, float y) { return SdPolygon(x, y, pts); }, [&](float d) { return Bevel(d, bevel, rise); }, mat, op,
      base);
}

void Model::Faceted(const std::vector<std::array<float, 2>>& pts, float bevel, float rise, int mat) {
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  for (auto& p : pts) {
    minX = std::min(minX, p[0]), maxX = std::max(maxX, p[0]);
    minY = std::min(minY, p[1]), maxY = std::max(maxY, p[1]);
  }
  // A straight slope keeps the normal constant along each side, so a facet takes one even
  // brightness where Bevel would give a rounded gradient.
  Shape(
      int(minX) - 1, int(minY) - 1, int(maxX) + 1, int(maxY) + 1,
      [&](float x, float y) { return SdPolygon(x, y, pts); }, [&](float d) { return rise * std::min(d / bevel, 1.f); },
      mat, Op::Over, 0);
}

void Model::MirroredPolygon(const std::vector<std::array<float, 2>>& half, float axis, float bevel, float rise, int mat,
                            Op op, float base) {
  std::vector<std::array<float, 2>> pts = half;
  // The mirrored points are added in reverse so that the outline runs on down one side and back up
  // the other without crossing itself. With axis 16, x = 10 becomes 22.
  for (auto it = half.rbegin(); it != half.rend(); ++it) pts.push_back({2 * axis - (*it)[0], (*it)[1]});
  Polygon(pts, bevel, rise, mat, op, base);
}

void Model::Tube(float ax, float ay, float bx, float by, float r, float rise, int mat, Op op, float base) {
  Shape(
      int(std::min(ax, bx) - r - 1), int(std::min(ay, by) - r - 1), int(std::max(ax, bx) + r + 1),
      int(std::max(ay, by) + r + 1), [&](float x, float y) { return SdSegment(x, y, ax, ay, bx, by) - r; },
      [&](float inside) {
        // t is the distance from the axis divided by r, which gives a half-round section; the
        // segment distance also rounds both ends.
        float t = 1 - inside / r;
        return rise * std::sqrt(std::max(0.f, 1 - t * t));
      },
      mat, op, base);
}

void Model::Box(float x0, float y0, float x1, float y1, float bevel, float rise, int mat, Op op, float base) {
  // Corners are pixel edges, not pixel numbers: x from 2 to 6 covers pixels 2 to 5, whose centres
  // lie inside.
  Polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, bevel, rise, mat, op, base);
}

void Model::Groove(float ax, float ay, float bx, float by, float depth) {
  // The line itself lies in shadow; the edge below and right of it catches the light.
  // Its ends are pixel numbers: the line runs through the middle of those pixels.
  if (upsideDown) ay = float(h - 1) - ay, by = float(h - 1) - by;
  ax += 0.5f, ay += 0.5f, bx += 0.5f, by += 0.5f;
  int x0 = int(std::min(ax, bx)) - 1, y0 = int(std::min(ay, by)) - 1;
  int x1 = int(std::max(ax, bx)) + 1, y1 = int(std::max(ay, by)) + 1;
  bool steep = std::fabs(by - ay) > std::fabs(bx - ax);
  for (int y = std::max(y0, 0); y <= std::min(y1, h - 1); ++y)
    for (int x = std::max(x0, 0); x <= std::min(x1, w - 1); ++x) {
      if (SdSegment(float(x) + 0.5f, float(y) + 0.5f, ax, ay, bx, by) >= 0.5f || !Filled(x, y)) continue;
      size_t i = size_t(y) * w + x;
      height[i] -= depth * 0.5f;
      tone[i] -= 0.1f + 0.1f * depth;
      // The lit lip goes right of a steep line and below a flat or exactly diagonal one. At depth
      // 1.5 the line loses 0.75 height and 0.25 tone, and the lip gains 0.11 tone.
      int lx = steep ? x + 1 : x, ly = steep ? y : y + 1;
      if (Filled(lx, ly)) tone[size_t(ly) * w + lx] += 0.05f + 0.04f * depth;
    }
}

void Model::Glow(float cx, float cy, float rx, float ry, int mat, float edge, float peak) {
  Shape(
      int(cx - rx - 1), int(cy - ry - 1), int(cx + rx + 1), int(cy + ry + 1),
      [&](float x, float y) {
        float dx = (x - cx) / rx, dy = (y - cy) / ry;
        return std::sqrt(dx * dx + dy * dy) - 1.f;
      },
      [&](float inside) { return edge + (peak - edge) * std::min(1.f, inside); }, mat, Op::Over, 0);
}

// Render reads this only where a material is present, so it cannot add to the silhouette, and
// index 0 removes an earlier override.
void Model::Pixel(int x, int y, uint8_t index) {
  if (upsideDown) y = h - 1 - y;
  if (x >= 0 && y >= 0 && x < w && y < h) fixed[size_t(y) * w + x] = index;
}

void Model::Put(int x, int y, int mat, float value) {
  if (upsideDown) y = h - 1 - y;
  if (x < 0 || y < 0 || x >= w || y >= h) return;
  material[size_t(y) * w + x] = mat;
  height[size_t(y) * w + x] = value;
}

// All four layers move together, and an odd middle row stays put. Groove lips travel with their
// pixels and end up above their lines; drawing with upsideDown keeps them below.
void Model::FlipY() {
  for (int y = 0; y < h / 2; ++y)
    for (int x = 0; x < w; ++x) {
      size_t a = size_t(y) * w + x, b = size_t(h - 1 - y) * w + x;
      std::swap(height[a], height[b]);
      std::swap(material[a], material[b]);
      std::swap(fixed[a], fixed[b]);
      std::swap(tone[a], tone[b]);
    }
}

void Model::FlipX() {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w / 2; ++x) {
      size_t a = size_t(y) * w + x, b = size_t(y) * w + (w - 1 - x);
      std::swap(height[a], height[b]);
      std::swap(material[a], material[b]);
      std::swap(fixed[a], fixed[b]);
      std::swap(tone[a], tone[b]);
    }
}

Image Model::Render() const {
  Image out(w, h, kKey);
  const float lx = -1.f, ly = -1.f, lz = 1.5f;
  const float ll = std::sqrt(lx * lx + ly * ly + lz * lz);
  const float Lx = lx / ll, Ly = ly / ll, Lz = lz / ll;
  // Halfway between the light and a viewer looking straight down on the sprite; highlights peak
  // where the normal points this way.
  float hx = Lx, hy = Ly, hz = Lz + 1.f;
  float hl = std::sqrt(hx * hx + hy * hy + hz * hz);
  hx /= hl, hy /= hl, hz /= hl;
  auto H = [&](int x, int y, float own) {
    // Empty neighbours count as 1.5 lower, so even a flat shape gets lit and shaded rims. With
    // nothing to the left, gx = 0.75 and diffuse light is about 0.87; with nothing to the right it
    // is 0.29, against 0.73 on the flat.
    if (!Filled(x, y)) return own - 1.5f;
    return height[size_t(y) * w + x];
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      size_t i = size_t(y) * w + x;
      int m = material[i];
      if (m < 0) continue;
      const Material& mat = materials[size_t(m)];
      float own = height[i];
      float t;
      if (mat.emissive) {
        t = own;
      } else {
        float gx = (H(x + 1, y, own) - H(x - 1, y, own)) * 0.5f;
        float gy = (H(x, y + 1, own) - H(x, y - 1, own)) * 0.5f;
        float nl = std::sqrt(gx * gx + gy * gy + 1.f);
        float nx = -gx / nl, ny = -gy / nl, nz = 1.f / nl;
        float diff = std::max(0.f, nx * Lx + ny * Ly + nz * Lz);
        float shine = std::pow(std::max(0.f, nx * hx + ny * hy + nz * hz), mat.shininess);
        t = mat.ambient + mat.diffuse * diff + mat.specular * shine;
        if (mat.texture > 0) t += (Hash01(x, y, mat.seed) - 0.5f) * mat.texture;
        t += tone[i];
        // Crevices where a higher part of another material rises beside this one.
        for (auto [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
          if (!Filled(x + dx, y + dy)) continue;
          size_t j = size_t(y + dy) * w + (x + dx);
          // Each such neighbour darkens the pixel by a further 0.12, up to 0.48 when enclosed on
          // four sides.
          if (material[j] != m && height[j] > own + 1.5f) t -= 0.12f;
        }
      }
      // Pixels beyond the picture count as empty, so a shape touching the border is outlined there
      // too.
      bool edge = !Filled(x - 1, y) || !Filled(x + 1, y) || !Filled(x, y - 1) || !Filled(x, y + 1);
      uint8_t c;
      if (edge && mat.outline) c = outlineIndex;
      else c = mat.ramp->At(t);
      // Painted pixels win over both outline and shading. The key colour then becomes 1, since a
      // filled pixel holding it would read as background.
      if (fixed[i]) c = fixed[i];
      if (c == kKey) c = 1;
      out.px[i] = c;
    }
  return out;
}

}  // namespace art
