// The enemies' shots and rockets against every ground they fly over: a player must see what
// is coming at the ship. A shot stands out from a fill when its core (the pixels inside its
// shape) or its rim (the pixels at its edge, a dark outline) has a contrast ratio of at least
// 3 against the median of the fill, the ratio of relative luminances as the web's contrast
// guidelines count it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/game_palette.h"
#include "formats/data_files.h"
#include "formats/picture_files.h"
#include "tile_plan.h"

namespace fs = std::filesystem;

namespace {

constexpr double kLeastContrast = 3.0;

struct Picture {
  std::vector<uint8_t> bytes;
  PictureGeometry geometry;
  uint8_t At(int frame, int x, int y) const {  // frame counted from 1
    return bytes[size_t(y) * geometry.width * geometry.frames + size_t(frame - 1) * geometry.width + x];
  }
};

Picture Load(const PictureGeometry& p) {
  std::ifstream in(fs::path(KESTREL_DATA_DIR) / InDataFolder(p.name), std::ios::binary);
  return {{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}, p};
}

double Linear(uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(uint8_t index) {
  const PaletteColour& c = gamePalette[index];
  return 0.2126 * Linear(c.red) + 0.7152 * Linear(c.green) + 0.0722 * Linear(c.blue);
}

double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + long(values.size() / 2), values.end());
  return values[values.size() / 2];
}

// The luminances of a shot frame's core and rim: a drawn pixel is rim when one of its four
// neighbours is the key colour (the picture's first byte, as the game takes it) or outside the
// frame.
struct ShotLight {
  double core = 0, rim = 0;
};

ShotLight LightOf(const Picture& shot, int frame) {
  const int w = shot.geometry.width, h = shot.geometry.height;
  const uint8_t key = shot.bytes[0];
  auto drawn = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && shot.At(frame, x, y) != key; };
  std::vector<double> core, rim;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!drawn(x, y)) continue;
      const bool edge = !drawn(x - 1, y) || !drawn(x + 1, y) || !drawn(x, y - 1) || !drawn(x, y + 1);
      (edge ? rim : core).push_back(Luminance(shot.At(frame, x, y)));
    }
  if (core.empty()) core = rim;  // a shape too thin to have an inside
  return {Median(core), Median(rim)};
}

// Every fill a shot flies over: each theme's plain ground (and its variant) and its plain raised
// terrain, with every frame of the animated ones (the lava, the crystal, the water).
struct Fill {
  std::string name;
  int frame;
};

std::vector<Fill> Fills() {
  using namespace tileplan;
  const char* themes[] = {"colony", "volcano", "ice", "desert", "ocean", "city", "metal base", "dimension"};
  std::vector<Fill> fills;
  for (int theme = 0; theme < kThemeCount; ++theme) {
    for (int mask : {0, 15}) {
      const std::string name = std::string(themes[theme]) + (mask == 0 ? " ground" : " raised");
      fills.push_back({name, StillCornerFrame(Theme(theme), mask)});
      const int shown = CornerFrame(Theme(theme), mask);
      for (const TileAnimationRun& run : kLevelTileAnimations)
        if (run.frames[0] == shown && shown != fills.back().frame)
          for (int i = 0; i < run.count; ++i) fills.push_back({name + " (moving)", run.frames[i]});
    }
    fills.push_back({std::string(themes[theme]) + " ground variant", GroundVariantFrame(Theme(theme))});
  }
  return fills;
}

double FillMedian(const Picture& tiles, int frame) {
  std::vector<double> light;
  for (int y = 0; y < tiles.geometry.height; ++y)
    for (int x = 0; x < tiles.geometry.width; ++x) light.push_back(Luminance(tiles.At(frame, x, y)));
  return Median(light);
}

TEST(ShotVisibility, EveryEnemyShotStandsOutOnEveryGround) {
  const Picture tiles = Load(kTilesPicture);
  ASSERT_EQ(tiles.bytes.size(), PictureBytes(kTilesPicture));
  for (const PictureGeometry& geometry : {kEnemyShotPicture, kEnemyShot2Picture, kEnemyRocketPicture}) {
    const Picture shot = Load(geometry);
    ASSERT_EQ(shot.bytes.size(), PictureBytes(geometry)) << geometry.name;
    for (int frame = 1; frame <= geometry.frames; ++frame) {
      const ShotLight light = LightOf(shot, frame);
      for (const Fill& fill : Fills()) {
        const double ground = FillMedian(tiles, fill.frame);
        const double best = std::max(Contrast(light.core, ground), Contrast(light.rim, ground));
        EXPECT_GE(best, kLeastContrast) << geometry.name << " frame " << frame << " on " << fill.name << " (tile "
                                        << fill.frame << "): core " << Contrast(light.core, ground) << ", rim "
                                        << Contrast(light.rim, ground);
      }
    }
  }
}

}  // namespace
