/*
 * Drawing works on palette indices, one byte per pixel, and the lines, rings and text all reach
 * the canvas through Put, which drops pixels outside it, so shapes may overlap the edges. Pictures
 * read from the data folder can be reduced to one representative palette index per frame. A
 * finished canvas is written as a PNG with the game palette, and a failed write is reported
 * without stopping the run.
 */
#include "maps/preview.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "base/game_palette.h"
#include "base/png_write.h"
#include "formats/data_files.h"

namespace mappreview {

// Scans the whole palette; -1 marks that nothing has been measured yet, and on a tie the lowest
// index wins.
uint8_t NearestColour(int red, int green, int blue) {
  int best = 0;
  long bestDistance = -1;
  for (int i = 0; i < 256; ++i) {
    long dr = gamePalette[size_t(i)].red - red, dg = gamePalette[size_t(i)].green - green,
         db = gamePalette[size_t(i)].blue - blue;
    // The weights make green count most and blue least: a difference of 10 costs 400 in green, 300
    // in red and 200 in blue.
    long distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    if (bestDistance < 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return uint8_t(best);
}

void Canvas::FillRect(int x, int y, int w, int h, uint8_t c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) Put(i, j, c);
}

// Integer Bresenham line with both ends drawn. From (0,0) to (3,1) it sets (0,0), (1,0), (2,1) and
// (3,1).
void Canvas::Line(int x0, int y0, int x1, int y1, uint8_t c) {
  int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, error = dx + dy;
  for (;;) {
    Put(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    // Taken once so that both tests see the same error; when both pass, the step is diagonal.
    int e2 = 2 * error;
    if (e2 >= dy) {
      error += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      error += dx;
      y0 += sy;
    }
  }
}

void Canvas::Ring(int cx, int cy, int radius, uint8_t c) {
  for (int y = -radius; y <= radius; ++y)
    for (int x = -radius; x <= radius; ++x) {
      int d = x * x + y * y;
      // Keeps a band about one pixel wide: radius 3 takes squared distances 5 to 9. Radius 0 draws
      // nothing.
      if (d <= radius * radius && d > (radius - 1) * (radius - 1)) Put(cx + x, cy + y, c);
    }
}

void Canvas::Text(int x, int y, const std::string& text, uint8_t c, int scale) {
  // Each glyph is five rows of three bits, the top row first.
  auto glyph = [](char ch) -> std::array<int, 5> {
    switch (ch) {
      case '0': return {7, 5, 5, 5, 7};
      case '1': return {2, 6, 2, 2, 7};
      case '2': return {7, 1, 7, 4, 7};
      case '3': return {7, 1, 3, 1, 7};
      case '4': return {5, 5, 7, 1, 1};
      case '5': return {7, 4, 7, 1, 7};
      case '6': return {7, 4, 7, 5, 7};
      case '7': return {7, 1, 2, 2, 2};
      case '8': return {7, 5, 7, 5, 7};
      case '9': return {7, 5, 7, 1, 7};
      case 'S': return {7, 4, 7, 1, 7};
      case 'L': return {4, 4, 4, 4, 7};
      case 'B': return {6, 5, 6, 5, 6};
      case '-': return {0, 0, 7, 0, 0};
      // Characters without a glyph, spaces included, stay blank but still take up their width.
      default: return {0, 0, 0, 0, 0};
    }
  };
  for (char ch : text) {
    auto rows = glyph(ch);
    for (int r = 0; r < 5; ++r)
      for (int b = 0; b < 3; ++b)
        if (rows[size_t(r)] & (4 >> b)) FillRect(x + b * scale, y + r * scale, scale, scale, c);
    x += 4 * scale;
  }
}

std::optional<RawPicture> LoadPicture(const std::filesystem::path& dataDir, const PictureGeometry& geometry) {
  const int width = geometry.width, height = geometry.height, frames = geometry.frames;
  std::ifstream in(dataDir / InDataFolder(geometry.name), std::ios::binary);
  if (!in) return std::nullopt;
  RawPicture picture{width, height, frames, std::vector<uint8_t>(size_t(width) * size_t(height) * size_t(frames))};
  in.read(reinterpret_cast<char*>(picture.bytes.data()), std::streamsize(picture.bytes.size()));
  // A file shorter than the geometry asks for is rejected; bytes beyond it are never read.
  if (in.gcount() != std::streamsize(picture.bytes.size())) return std::nullopt;
  return picture;
}

// Averages the colours, not the indices, whose order says nothing about likeness. The frame must
// have at least one pixel, since the count is the divisor.
uint8_t AverageColour(const RawPicture& picture, int frame) {
  long red = 0, green = 0, blue = 0, count = 0;
  for (int y = 0; y < picture.frameHeight; ++y)
    for (int x = 0; x < picture.frameWidth; ++x) {
      const PaletteColour& c = gamePalette[picture.At(frame, x, y)];
      red += c.red;
      green += c.green;
      blue += c.blue;
      ++count;
    }
  return NearestColour(int(red / count), int(green / count), int(blue / count));
}

void WriteSheet(const DatagenContext& ctx, const std::string& name, const Canvas& canvas) {
  std::filesystem::path folder = ctx.previewDir / "maps";
  // With an error code the call does not throw; if the folder is missing, the PNG write below
  // fails and reports it.
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  std::filesystem::path file = folder / (name + ".png");
  if (!WritePalettePng(file.string(), canvas.pixels.data(), canvas.width, canvas.height, canvas.width, gamePalette))
    std::fprintf(stderr, "datagen: cannot write the contact sheet %s\n", file.c_str());
}

}  // namespace mappreview
