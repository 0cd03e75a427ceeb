// The program's icon for the desktop: the player's ship, nose up, on a transparent ground, as
// RGBA PNG files in the icon theme's layout (<size>x<size>/apps/kestrel.png). Sizes of 64 and
// more are the ship drawn at that size; smaller ones are the ship drawn at four times the size
// and averaged down, so that its outline stays smooth.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "art/art_shared.h"
#include "formats/data_files.h"
#include "formats/window_icon_format.h"
#include "generator.h"

using namespace art;

namespace {

constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};
constexpr int kShipSize = 64;  // the ship model's own size in pixels

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// Rows of red, green, blue and alpha bytes.
struct RgbaPicture {
  int size = 0;
  std::vector<uint8_t> bytes;
};

// The ship drawn `scale` times larger, averaged over blocks of `block` pixels: a pixel's
// alpha is the share of the ship in its block, its colour the mean of the ship's pixels.
RgbaPicture DrawIcon(int scale, int block) {
  Image ship = PlayerShipLarge(scale);
  RgbaPicture icon;
  icon.size = ship.w / block;
  icon.bytes.assign(size_t(icon.size) * icon.size * 4, 0);
  for (int y = 0; y < icon.size; ++y)
    for (int x = 0; x < icon.size; ++x) {
      float red = 0, green = 0, blue = 0;
      int covered = 0;
      for (int dy = 0; dy < block; ++dy)
        for (int dx = 0; dx < block; ++dx) {
          uint8_t index = ship.Get(x * block + dx, y * block + dy);
          if (index == kKey) continue;
          Rgb colour = PaletteRgb(index);
          red += colour.r, green += colour.g, blue += colour.b;
          ++covered;
        }
      if (covered == 0) continue;
      uint8_t* out = &icon.bytes[(size_t(y) * icon.size + x) * 4];
      out[0] = uint8_t(red / float(covered) + 0.5f);
      out[1] = uint8_t(green / float(covered) + 0.5f);
      out[2] = uint8_t(blue / float(covered) + 0.5f);
      out[3] = uint8_t((covered * 255 + block * block / 2) / (block * block));
    }
  return icon;
}

void WriteRgbaPng(const std::filesystem::path& path, const RgbaPicture& icon) {
  std::filesystem::create_directories(path.parent_path());
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  png_structp png = file ? png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr) : nullptr;
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info || setjmp(png_jmpbuf(png))) {
    std::fprintf(stderr, "datagen: cannot write %s\n", path.c_str());
    std::exit(1);
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, png_uint_32(icon.size), png_uint_32(icon.size), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < icon.size; ++y) png_write_row(png, &icon.bytes[size_t(y) * icon.size * 4]);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
}

void GenerateIcons(const DatagenContext& ctx) {
  // The window's own icon is part of the data set, whatever else is asked for.
  RgbaPicture windowIcon = DrawIcon(kWindowIconSize / kShipSize, 1);
  if (windowIcon.bytes.size() != kWindowIconBytes) {
    std::fprintf(stderr, "datagen: the window icon is %zu bytes, not %zu\n", windowIcon.bytes.size(), kWindowIconBytes);
    std::exit(1);
  }
  WriteDataFile(ctx, InDataFolder(kWindowIconFile), windowIcon.bytes);
  if (ctx.iconDir.empty()) return;
  for (int size : kIconSizes) {
    bool drawnAtSize = size % kShipSize == 0;
    RgbaPicture icon = drawnAtSize ? DrawIcon(size / kShipSize, 1) : DrawIcon(size * 4 / kShipSize, 4);
    std::string folder = std::to_string(size) + "x" + std::to_string(size);
    WriteRgbaPng(ctx.iconDir / folder / "apps" / "kestrel.png", icon);
  }
}

DatagenRegistration registration("90-icons", GenerateIcons);

}  // namespace
