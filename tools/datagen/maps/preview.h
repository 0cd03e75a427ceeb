// Contact sheets of the maps and paths: a small 8-bit canvas with a few drawing helpers,
// the tile pictures read back from the data set, and the PNG writer.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "formats/picture_files.h"
#include "generator.h"

namespace mappreview {

uint8_t NearestColour(int red, int green, int blue);

struct Canvas {
  int width;
  int height;
  std::vector<uint8_t> pixels;
  Canvas(int w, int h, uint8_t fill) : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}
  void Put(int x, int y, uint8_t c) {
    if (x >= 0 && y >= 0 && x < width && y < height) pixels[size_t(y) * size_t(width) + size_t(x)] = c;
  }
  void FillRect(int x, int y, int w, int h, uint8_t c);
  void Line(int x0, int y0, int x1, int y1, uint8_t c);
  void Ring(int cx, int cy, int radius, uint8_t c);
  // Digits and a few letters in a 3 x 5 pixel font, `scale` times enlarged.
  void Text(int x, int y, const std::string& text, uint8_t c, int scale = 1);
};

// A raw picture of the data set: frames side by side, one byte per pixel.
struct RawPicture {
  int frameWidth;
  int frameHeight;
  int frames;
  std::vector<uint8_t> bytes;
  uint8_t At(int frame, int x, int y) const {  // frame counted from 1
    return bytes[size_t(y) * size_t(frameWidth * frames) + size_t((frame - 1) * frameWidth + x)];
  }
};
// The picture if the file is there with the full geometry, otherwise nothing.
std::optional<RawPicture> LoadPicture(const std::filesystem::path& dataDir, const PictureGeometry& geometry);
// The palette colour nearest to a frame's average colour.
uint8_t AverageColour(const RawPicture& picture, int frame);

// Writes previewDir/maps/<name>.png; reports and carries on when it cannot.
void WriteSheet(const DatagenContext& ctx, const std::string& name, const Canvas& canvas);

}  // namespace mappreview
