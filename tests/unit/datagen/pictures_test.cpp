// The generated pictures: every file at the geometry the game loads it with, the key colour
// rules of the transparent ones, the cockpit displays matching the digit picture, the level
// tiles joining at their edges, and the generator giving the same bytes every time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "base/game_palette.h"
#include "formats/cockpit_layout.h"
#include "formats/data_files.h"
#include "formats/level_map_format.h"
#include "formats/picture_files.h"
#include "formats/shop_screen_layout.h"
#include "gfx/asset_table.h"
#include "tile_plan.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Picture {
  std::vector<uint8_t> bytes;
  int width = 0, height = 0, frames = 0;
  uint8_t At(int frame, int x, int y) const {  // frame counted from 1
    return bytes[size_t(y) * width * frames + size_t(frame - 1) * width + x];
  }
};

// The generated file of a picture the game opens under `name` (below Data/).
fs::path GeneratedFile(const char* name) { return fs::path(KESTREL_DATA_DIR) / InDataFolder(name); }

Picture Load(const PictureGeometry& p) { return {ReadFile(GeneratedFile(p.name)), p.width, p.height, p.frames}; }

// A picture file has no header: its length is all that says its geometry, and it must be the
// length of the frames the game cuts it into.
TEST(Pictures, EveryFileHasTheGeometryTheGameLoadsItWith) {
  auto expectGeometry = [](const char* name, int width, int height, int frames) {
    fs::path path = GeneratedFile(name);
    ASSERT_TRUE(fs::exists(path)) << name;
    EXPECT_EQ(fs::file_size(path), uintmax_t(width) * height * frames) << name;
  };
  for (const PictureFile& p : AssetPictureFiles()) expectGeometry(p.name, p.width, p.height, p.frames);
  // The backgrounds, as LoadScreenBackground loads them.
  for (const char* name : {kTitlePictureFile, kPlanetScreenPictureFile, kEditorPictureFile, kShopPictureFile})
    expectGeometry(name, kScreenWidth, kScreenHeight, 1);
  EXPECT_TRUE(fs::is_directory(fs::path(KESTREL_DATA_DIR) / InDataFolder(kSaveGameFolder)));
}

// Every picture the generator draws is one the game loads at start-up or as a background, at
// the same geometry, and the game loads no picture twice.
TEST(Pictures, TheGameLoadsEveryGeneratedPictureOnce) {
  const std::set<std::string> backgrounds = {kTitlePictureFile, kPlanetScreenPictureFile, kEditorPictureFile,
                                             kShopPictureFile};
  std::set<std::string> loaded;
  for (const PictureFile& p : AssetPictureFiles()) EXPECT_TRUE(loaded.insert(p.name).second) << p.name;
  for (const PictureGeometry& p : kAllPictures) {
    SCOPED_TRACE(p.name);
    if (backgrounds.count(p.name) != 0) {
      EXPECT_EQ(p.width, kScreenWidth);
      EXPECT_EQ(p.height, kScreenHeight);
      EXPECT_EQ(p.frames, 1);
      continue;
    }
    auto match = std::find_if(AssetPictureFiles().begin(), AssetPictureFiles().end(),
                              [&](const PictureFile& file) { return std::string(file.name) == p.name; });
    ASSERT_NE(match, AssetPictureFiles().end()) << "never loaded";
    EXPECT_EQ(match->width, p.width);
    EXPECT_EQ(match->height, p.height);
    EXPECT_EQ(match->frames, p.frames);
  }
  EXPECT_EQ(loaded.size() + backgrounds.size(), kAllPictures.size());
}

TEST(Pictures, TransparentPicturesKeepTheirKeyColourOutsideTheShape) {
  for (const PictureGeometry& p : kAllPictures) {
    if (!p.keyed) continue;
    SCOPED_TRACE(p.name);
    EXPECT_EQ(p.width % 4, 0);
    Picture pic = Load(p);
    ASSERT_EQ(pic.bytes.size(), size_t(p.width) * p.height * p.frames);
    uint8_t key = pic.bytes[0];
    for (int f = 1; f <= p.frames; ++f) {
      SCOPED_TRACE("frame " + std::to_string(f));
      // The corners of every frame are background, so the first byte is the background colour.
      EXPECT_EQ(pic.At(f, 0, 0), key);
      EXPECT_EQ(pic.At(f, p.width - 1, 0), key);
      EXPECT_EQ(pic.At(f, 0, p.height - 1), key);
      EXPECT_EQ(pic.At(f, p.width - 1, p.height - 1), key);
      int visible = 0;
      for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) visible += pic.At(f, x, y) != key;
      bool blankGlyph = (p.name == kLargeFontPicture.name || p.name == kSmallFontPicture.name) && f == 1;
      if (blankGlyph) EXPECT_EQ(visible, 0);
      else EXPECT_GT(visible, 0);
    }
  }
}

// The banner letters stand side by side at their advances: each letter's ink must end before
// the next letter begins (W, 70 wide, only has to stay inside its 64-pixel cell).
TEST(Pictures, BannerLettersFitTheirAdvances) {
  const int advance[26] = {64, 58, 64, 64, 64, 58, 64, 60, 30, 46, 64, 58, 64,
                           58, 64, 50, 64, 64, 64, 64, 64, 64, 70, 64, 64, 64};
  Picture big = Load(kBigLettersPicture);
  ASSERT_EQ(big.bytes.size(), PictureBytes(kBigLettersPicture));
  uint8_t key = big.bytes[0];
  int width[26];
  for (int letter = 0; letter < 26; ++letter) {
    int minX = 64, maxX = -1;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        if (big.At(letter + 1, x, y) != key) minX = std::min(minX, x), maxX = std::max(maxX, x);
    ASSERT_GE(maxX, 0) << char('A' + letter);
    EXPECT_LT(maxX, std::min(advance[letter], 64)) << char('A' + letter) << " reaches into the next letter";
    width[letter] = maxX - minX + 1;
  }
  EXPECT_LT(width['I' - 'A'], 30);
  EXPECT_GT(width['W' - 'A'], width['I' - 'A'] * 2);
}

// The see-through windows show index 20 of a window's contents as glass; the pictures that
// appear inside windows must not use it, or holes would open in them.
TEST(Pictures, PicturesShownInWindowsAvoidTheGlassIndex) {
  for (const PictureGeometry& p : {kCreditsPicture, kLevelPicturesPicture}) {
    Picture pic = Load(p);
    ASSERT_EQ(pic.bytes.size(), PictureBytes(p)) << p.name;
    EXPECT_EQ(std::count(pic.bytes.begin(), pic.bytes.end(), uint8_t(20)), 0) << p.name;
  }
}

TEST(Pictures, ThePointerMarksItsHotSpotInEveryFrame) {
  Picture mouse = Load(kMousePicture);
  ASSERT_EQ(mouse.bytes.size(), PictureBytes(kMousePicture));
  for (int f = 1; f <= mouse.frames; ++f) EXPECT_NE(mouse.At(f, 15, 15), mouse.bytes[0]) << "frame " << f;
}

// Pictures whose frames the game cycles through must differ from frame to frame.
TEST(Pictures, AnimationFramesDiffer) {
  std::vector<PictureGeometry> cycles = {kPlayerPicture, kMousePicture, kExplosionPicture, kDigitsPicture};
  cycles.insert(cycles.end(), kEnemyPictures.begin(), kEnemyPictures.end());
  for (const PictureGeometry& c : cycles) {
    Picture pic = Load(c);
    ASSERT_EQ(pic.bytes.size(), PictureBytes(c)) << c.name;
    for (int a = 1; a <= c.frames; ++a)
      for (int b = a + 1; b <= c.frames; ++b) {
        if (c.name == kMousePicture.name && a >= 5) continue;  // red and black need not turn
        int differ = 0;
        for (int y = 0; y < c.height; ++y)
          for (int x = 0; x < c.width; ++x) differ += pic.At(a, x, y) != pic.At(b, x, y);
        EXPECT_GT(differ, 0) << c.name << " frames " << a << " and " << b;
      }
  }
  // The shielded ship glows around the ship itself.
  Picture ship = Load(kPlayerPicture);
  int plain = 0, shielded = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      plain += ship.At(1, x, y) != ship.bytes[0], shielded += ship.At(3, x, y) != ship.bytes[0];
  EXPECT_GT(shielded, plain + 400);
}

// Where the cockpit draws its numbers (ones digit column and row on the screen, digit count):
// under every digit place the bar must show the digit picture's empty cell, so that places the
// number does not fill look like the ones it does.
struct NumberField {
  PictureGeometry bar;
  int barX;  // screen column of the bar's left edge
  int barY;
  int barWidth;
  int onesX, y, cells;
};
NumberField OnSideBar(const PictureGeometry& bar, const DisplayField& f) {
  return {bar, kSideBarX, 0, kScreenWidth - kSideBarX, kSideBarX + f.onesX, f.y, DisplayFieldCells(f.limit)};
}
const NumberField kFields[] = {
    OnSideBar(kSideBarPicture, kScoreField),
    OnSideBar(kSideBarPicture, kMoneyField),
    OnSideBar(kSideBarPicture, kSpecialFields[0]),
    OnSideBar(kSideBarPicture, kSpecialFields[1]),
    OnSideBar(kSideBarPicture, kSpecialFields[2]),
    OnSideBar(kSideBarPicture, kShieldField),
    OnSideBar(kSideBarPicture, kLaserField),
    OnSideBar(kSideBarPicture, kSpeedField),
    OnSideBar(kSideBarPicture, kRocketField),
    OnSideBar(kSideBarPicture, kEnergyField),
    OnSideBar(kSideBarPicture, kShipsField),
    OnSideBar(kSideBar2Picture, kStarScoreField),
    OnSideBar(kSideBar2Picture, kStarEnergyField),
    OnSideBar(kSideBar2Picture, kStarShipsField),
    {kShopBackground, 0, 0, kScreenWidth, kShopMoneyOnesX, kShopMoneyY, kMaxDigitCells},
};

TEST(Pictures, NumberFieldsShowTheEmptyDigitCellUnderEveryDigitPlace) {
  Picture digits = Load(kDigitsPicture);
  ASSERT_EQ(digits.bytes.size(), PictureBytes(kDigitsPicture));
  for (const auto& f : kFields) {
    SCOPED_TRACE(std::string(f.bar.name) + " digits at " + std::to_string(f.onesX) + "," + std::to_string(f.y));
    ASSERT_EQ(f.bar.width, f.barWidth);
    Picture bar = Load(f.bar);
    ASSERT_EQ(bar.bytes.size(), PictureBytes(f.bar));
    int mismatches = 0;
    for (int cell = 0; cell < f.cells; ++cell)
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 16; ++x) {
          int bx = f.onesX - kDigitPitch * cell + x - f.barX, by = f.y + y - f.barY;
          mismatches += bar.At(1, bx, by) != digits.At(1, x, y);
        }
    EXPECT_EQ(mismatches, 0);
    // The three-pixel gaps between the places carry the cell's background too.
    for (int cell = 0; cell + 1 < f.cells; ++cell)
      for (int gap = kDigitWidth; gap < kDigitPitch; ++gap)
        EXPECT_EQ(bar.At(1, f.onesX - kDigitPitch * (cell + 1) + gap - f.barX, f.y + 16 - f.barY), digits.At(1, 0, 16));
  }
}

TEST(Pictures, DigitsAreOpaqueCellsOnTheFieldColour) {
  Picture digits = Load(kDigitsPicture);
  ASSERT_EQ(digits.bytes.size(), PictureBytes(kDigitsPicture));
  uint8_t background = digits.At(1, 0, 0);
  for (int f = 2; f <= 11; ++f) {
    EXPECT_EQ(digits.At(f, 0, 0), background) << "frame " << f;
    int lit = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 16; ++x) lit += digits.At(f, x, y) != digits.At(1, x, y);
    EXPECT_GT(lit, 20) << "digit " << f - 2 << " differs from the empty cell";
  }
}

// The corner tiles join: a tile's border strip shows only what the two corners of that edge
// decide, so every tile with the same two corners along an edge has the very same pixels
// there, and any neighbour that agrees on those corners continues them without a seam.
struct TileEdge {
  int side;  // 0 left, 1 right, 2 top, 3 bottom
  int Corners(int mask) const {
    switch (side) {
      case 0: return (mask & 1) | ((mask >> 1) & 2);         // top-left, bottom-left
      case 1: return ((mask >> 1) & 1) | ((mask >> 2) & 2);  // top-right, bottom-right
      case 2: return mask & 3;                               // top-left, top-right
      default: return (mask >> 2) & 3;                       // bottom-left, bottom-right
    }
  }
};

std::vector<uint8_t> EdgeStrip(const Picture& tiles, int frame, int side) {
  std::vector<uint8_t> strip;
  for (int depth = 0; depth < 2; ++depth)
    for (int i = 0; i < 64; ++i) {
      int x = side == 0 ? depth : side == 1 ? 63 - depth : i;
      int y = side == 2 ? depth : side == 3 ? 63 - depth : i;
      strip.push_back(tiles.At(frame, x, y));
    }
  return strip;
}

// Level tile frames of one theme's corner mask: the regular frame, the ground variant for
// mask 0, and the frames of the animation that stands in for some fills.
std::vector<int> LevelFramesOf(int theme, int mask) {
  using namespace tileplan;
  std::vector<int> frames{StillCornerFrame(Theme(theme), mask)};
  if (mask == 0) frames.push_back(GroundVariantFrame(Theme(theme)));
  const int shown = CornerFrame(Theme(theme), mask);
  for (const TileAnimationRun& run : kLevelTileAnimations)
    if (shown != frames[0] && run.frames[0] == shown) frames.insert(frames.end(), run.frames, run.frames + run.count);
  return frames;
}

TEST(Pictures, LevelTilesShowTheSameEdgeForTheSameTwoCorners) {
  Picture tiles = Load(kTilesPicture);
  ASSERT_EQ(tiles.bytes.size(), PictureBytes(kTilesPicture));
  for (int theme = 0; theme < 8; ++theme)
    for (int side = 0; side < 4; ++side)
      for (int corners = 0; corners < 4; ++corners) {
        std::vector<uint8_t> first;
        int firstFrame = 0;
        for (int mask = 0; mask < 16; ++mask) {
          if (TileEdge{side}.Corners(mask) != corners) continue;
          for (int frame : LevelFramesOf(theme, mask)) {
            std::vector<uint8_t> strip = EdgeStrip(tiles, frame, side);
            if (first.empty()) {
              first = strip, firstFrame = frame;
              continue;
            }
            int differ = 0;
            for (size_t i = 0; i < strip.size(); ++i) differ += strip[i] != first[i];
            EXPECT_EQ(differ, 0) << "theme " << theme << " side " << side << ": frame " << frame << " against frame "
                                 << firstFrame;
          }
        }
      }
}

TEST(Pictures, StarTilesJoinAtTheirEdges) {
  Picture stars = Load(kStarTilesPicture);
  ASSERT_EQ(stars.bytes.size(), PictureBytes(kStarTilesPicture));
  // Open space (star fields 0 to 9, asteroids 26 to 28, the station 29) and every nebula edge
  // whose two corners are clear share one plain border; nebula edges with the same corners match.
  for (int side = 0; side < 4; ++side) {
    std::vector<std::vector<uint8_t>> byCorners(4);
    auto check = [&](int tile, int corners) {
      std::vector<uint8_t> strip = EdgeStrip(stars, tile + 1, side);
      if (byCorners[size_t(corners)].empty()) {
        byCorners[size_t(corners)] = strip;
        return;
      }
      int differ = 0;
      for (size_t i = 0; i < strip.size(); ++i) differ += strip[i] != byCorners[size_t(corners)][i];
      EXPECT_EQ(differ, 0) << "star tile " << tile << " side " << side;
    };
    for (int tile : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 26, 27, 28, 29}) check(tile, 0);
    for (int mask = 0; mask < 16; ++mask) check(10 + mask, TileEdge{side}.Corners(mask));
  }
}

// Compares two folder trees file by file.
void ExpectSameTree(const fs::path& a, const fs::path& b) {
  std::vector<std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(a))
    if (e.is_regular_file()) files.push_back(fs::relative(e.path(), a).string());
  int count = 0;
  for (const auto& e : fs::recursive_directory_iterator(b)) count += e.is_regular_file();
  EXPECT_EQ(int(files.size()), count) << "both runs write the same files";
  for (const auto& f : files) {
    if (f == ".complete") continue;
    ASSERT_TRUE(fs::exists(b / f)) << f;
    EXPECT_TRUE(ReadFile(a / f) == ReadFile(b / f)) << f << " differs between two runs";
  }
}

TEST(Pictures, TheGeneratorWritesTheSameBytesEveryRun) {
  fs::path dir = fs::temp_directory_path() / ("kestrel_datagen_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  std::string command = std::string("\"") + KESTREL_DATAGEN + "\" --out \"" + (dir / "Data").string() +
                        "\" --preview \"" + (dir / "preview").string() + "\" > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  // The build's data set came from an earlier run of the same program.
  fs::path pristine = fs::path(KESTREL_DATA_DIR);
  fs::path fresh = dir / "Data";
  std::ofstream(fresh / ".complete").close();
  ExpectSameTree(pristine, fresh);
  fs::remove_all(dir);
}

}  // namespace
