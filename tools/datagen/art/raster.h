// A small raster library for drawing the game's pictures: palette pictures (Image), colour
// canvases that are dithered down to the palette (Canvas), coverage masks (Mask), ramps of
// palette indices for shading, tileable noise, and text rasterised from DejaVu with FreeType.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace art {

// ---------------------------------------------------------------- colours and the palette

struct Rgb {
  float r = 0, g = 0, b = 0;  // 0..255
};
inline Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgb operator-(Rgb a, Rgb b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
inline Rgb operator*(Rgb a, float s) { return {a.r * s, a.g * s, a.b * s}; }
inline Rgb operator*(Rgb a, Rgb b) { return {a.r * b.r / 255.f, a.g * b.g / 255.f, a.b * b.b / 255.f}; }
Rgb Mix(Rgb a, Rgb b, float t);
Rgb Hex(uint32_t rgb);  // 0xRRGGBB
float Luma(Rgb c);

// Index 0 is every sprite's key colour and index 63 differs between the two palettes the game
// keeps, so neither is ever chosen by a colour lookup; both appear only where set on purpose.
constexpr uint8_t kKey = 0;
Rgb PaletteRgb(int index);
uint8_t Nearest(Rgb c);
// Ordered dither between the nearest colour and the one on the far side of the wanted colour.
uint8_t Dither(Rgb c, int x, int y);
float Bayer(int x, int y);  // ordered threshold 0..1 on a 4 x 4 matrix

// A ramp of palette indices from dark to bright; shading picks a step by brightness.
struct Ramp {
  std::vector<uint8_t> steps;
  uint8_t At(float t) const;                      // t 0..1, rounded to the nearest step
  uint8_t AtDither(float t, int x, int y) const;  // t 0..1, ordered dither between two steps
  uint8_t Darkest() const { return steps.front(); }
  uint8_t Brightest() const { return steps.back(); }
};
Ramp IndexRamp(int from, int to);                                     // consecutive indices, from dark to bright
Ramp IndexList(std::initializer_list<int> list);                      // explicit indices, dark to bright
Ramp ColourRamp(std::initializer_list<Rgb> stops, int samples = 48);  // nearest colours along stops
namespace ramps {
const Ramp& Grey();   // 2..31
const Ramp& Blue();   // 41..32
const Ramp& Red();    // 51..42 without the odd 48
const Ramp& Green();  // 61..52
const Ramp& Gold();
const Ramp& Orange();
const Ramp& Purple();
const Ramp& Cyan();
const Ramp& Flame();  // dark red through orange and yellow to white
}  // namespace ramps

// ---------------------------------------------------------------- noise

uint32_t Hash(int x, int y, uint32_t seed);
float Hash01(int x, int y, uint32_t seed);
// Smooth value noise 0..1 on a lattice of `period` cells that repeats (x, y in cell units).
float PeriodicNoise(float x, float y, int period, uint32_t seed);
// Fractal noise 0..1 that repeats every `tile` pixels; `cells` lattice cells across one tile
// at the lowest octave, doubling per octave.
float TileFbm(float x, float y, int tile, int cells, int octaves, uint32_t seed);
// Plain fractal noise (repeats only far away), x, y in pixels, `scale` pixels per cell.
float Fbm(float x, float y, float scale, int octaves, uint32_t seed);
// Cellular noise that repeats every `tile` pixels with `cells` cells across.
struct CellInfo {
  float d1, d2;  // distances to the nearest and second nearest feature point, pixels
  uint32_t id;   // hash of the nearest cell
  float fx, fy;  // nearest feature point
};
CellInfo TileVoronoi(float x, float y, int tile, int cells, uint32_t seed);

// A deterministic random sequence for placing things.
struct Rng {
  uint32_t state;
  explicit Rng(uint32_t seed) : state(seed * 2654435761u + 12345u) {}
  uint32_t Next();
  float Unit();  // 0..1
  float Range(float lo, float hi);
  int Int(int lo, int hi);  // lo..hi-1
};

float Clamp01(float v);
float Smooth(float e0, float e1, float v);  // smoothstep

// ---------------------------------------------------------------- pictures

// A picture of palette indices.
struct Image {
  int w = 0, h = 0;
  std::vector<uint8_t> px;
  Image() = default;
  Image(int width, int height, uint8_t fill = kKey) : w(width), h(height), px(size_t(width) * height, fill) {}
  bool In(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  uint8_t Get(int x, int y) const { return In(x, y) ? px[size_t(y) * w + x] : kKey; }
  void Set(int x, int y, uint8_t c) {
    if (In(x, y)) px[size_t(y) * w + x] = c;
  }
  void Fill(int x0, int y0, int x1, int y1, uint8_t c);   // inclusive corners, clipped
  void Frame(int x0, int y0, int x1, int y1, uint8_t c);  // one-pixel outline
  void Blit(const Image& src, int x, int y, bool keyTransparent);
  Image Crop(int x, int y, int width, int height) const;
  // Pictures shown inside a window must not hold the index the see-through windows treat as
  // glass (20); it becomes its lighter or darker neighbour on the grey ramp, alternating.
  void AvoidGlassIndex();
  Image FlippedX() const;
  Image FlippedY() const;
};

// A coverage mask 0..1.
struct Mask {
  int w = 0, h = 0;
  std::vector<float> v;
  Mask() = default;
  Mask(int width, int height, float fill = 0) : w(width), h(height), v(size_t(width) * height, fill) {}
  float Get(int x, int y) const { return (x >= 0 && y >= 0 && x < w && y < h) ? v[size_t(y) * w + x] : 0.f; }
  float& At(int x, int y) { return v[size_t(y) * w + x]; }
  Mask Dilated(int radius) const;  // round max filter
  Mask Blurred(int radius) const;  // box blur, two passes
  Mask Threshold(float t) const;
  // Distance in pixels from each inside pixel (>= 0.5) to the nearest outside pixel, capped.
  std::vector<float> InsideDistance(int cap) const;
};

// A colour canvas; drawn with coverage-weighted blending and dithered to the palette at the end.
struct Canvas {
  int w = 0, h = 0;
  std::vector<Rgb> px;
  Canvas() = default;
  Canvas(int width, int height, Rgb fill = {}) : w(width), h(height), px(size_t(width) * height, fill) {}
  bool In(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  Rgb Get(int x, int y) const;
  Rgb& At(int x, int y) { return px[size_t(y) * w + x]; }
  void Blend(int x, int y, Rgb c, float alpha);
  // Calls f(x, y, colour&) for every pixel of the clipped rectangle (inclusive corners).
  void Each(int x0, int y0, int x1, int y1, const std::function<void(int, int, Rgb&)>& f);
  void FillRect(int x0, int y0, int x1, int y1, Rgb c, float alpha = 1);
  void VerticalGradient(int x0, int y0, int x1, int y1, Rgb top, Rgb bottom);
  // Shapes drawn from a signed distance (negative inside), antialiased over one pixel.
  void FillSdf(int x0, int y0, int x1, int y1, const std::function<float(float, float)>& sdf, Rgb c, float alpha = 1);
  void FillCircle(float cx, float cy, float r, Rgb c, float alpha = 1);
  void FillRoundRect(float x0, float y0, float x1, float y1, float radius, Rgb c, float alpha = 1);
  void FillPolygon(const std::vector<std::array<float, 2>>& pts, Rgb c, float alpha = 1);
  void Line(float x0, float y0, float x1, float y1, float width, Rgb c, float alpha = 1);
  void Glow(float cx, float cy, float radius, Rgb c, float strength);  // additive soft light
  void PaintMask(const Mask& m, int x, int y, Rgb c, float alpha = 1);
  void PaintMask(const Mask& m, int x, int y, const std::function<Rgb(int, int)>& colourAt, float alpha = 1);
  Image Quantise(bool dither = true) const;
};

// Signed distances for shapes (negative inside).
float SdCircle(float x, float y, float cx, float cy, float r);
float SdBox(float x, float y, float x0, float y0, float x1, float y1, float radius = 0);
float SdSegment(float x, float y, float ax, float ay, float bx, float by);
float SdPolygon(float x, float y, const std::vector<std::array<float, 2>>& pts);

// ---------------------------------------------------------------- text

enum class Face { Sans, SansBold, Mono, MonoBold, Serif, SerifBold };

struct TextStyle {
  Face face = Face::SansBold;
  int size = 12;          // pixel size
  bool mono = false;      // hinted one-bit glyphs instead of antialiased ones
  float stretchX = 1.0f;  // horizontal scale of the outlines
};

struct Glyph {
  int w = 0, h = 0, left = 0, top = 0;  // bitmap size and offset from the pen at the baseline
  int advance = 0;                      // pixels
  std::vector<uint8_t> coverage;        // 0..255
};
const Glyph& GetGlyph(const TextStyle& style, uint32_t code);
int TextWidth(const TextStyle& style, const std::string& text);
int Ascender(const TextStyle& style);   // pixels above the baseline of capitals and tall letters
int Descender(const TextStyle& style);  // pixels below the baseline (positive)
// Rasterises text into a mask with `pad` pixels around; *baseline receives the baseline row.
Mask TextMask(const TextStyle& style, const std::string& text, int pad = 0, int* baseline = nullptr);
// Text drawn onto a canvas with its baseline at y, starting at x.
void DrawText(Canvas& c, const TextStyle& style, const std::string& text, int x, int y, Rgb colour, float alpha = 1);
// Centred in the box horizontally, vertically on the capitals.
void DrawTextCentred(Canvas& c, const TextStyle& style, const std::string& text, int x0, int y0, int x1, int y1,
                     Rgb colour, float alpha = 1);
// Text stamped into the canvas as a raised or engraved label with a shadow, centred in the box.
void DrawLabel(Canvas& c, const TextStyle& style, const std::string& text, int x0, int y0, int x1, int y1, Rgb colour,
               Rgb shadow, int shadowOffset = 1);

}  // namespace art
