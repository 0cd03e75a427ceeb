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
#include <string>
#include <vector>

#include "base/game_palette.h"
#include "formats/cockpit_layout.h"
#include "formats/level_map_format.h"
#include "formats/shop_screen_layout.h"
#include "tile_plan.h"

namespace fs = std::filesystem;

namespace {

struct PictureGeometry {
  const char* path;
  int width, height, frames;
  bool transparent;  // drawn with the key colour
};

// The pictures the game loads, with the sizes it loads them with.
const PictureGeometry kPictures[] = {
    {"Other/Digits", 16, 32, 11, false},   {"Tiles/Tiles", 64, 64, 150, false},
    {"Other/0to9", 8, 16, 10, true},       {"Other/BIGFONT", 64, 64, 26, true},
    {"Other/Mouse", 32, 32, 6, true},      {"Tiles/StarGfx", 64, 64, 62, false},
    {"Other/Font1", 16, 16, 96, true},     {"Other/Font0", 8, 14, 96, true},
    {"shop/KrisAnw", 32, 32, 8, true},     {"Other/LevPic", 208, 110, 16, false},
    {"Other/cred", 392, 440, 1, false},    {"shop/equip", 128, 128, 16, false},
    {"shop/equipsml", 32, 32, 16, true},   {"Sprites/Player1", 64, 64, 3, true},
    {"Sprites/Schuss", 8, 8, 1, true},     {"Sprites/Fire", 16, 16, 1, true},
    {"Sprites/RocketE", 16, 32, 1, true},  {"Sprites/SchussE", 8, 8, 1, true},
    {"Sprites/SchussEr", 8, 8, 1, true},   {"Other/cross", 32, 32, 1, true},
    {"Sprites/Kugel", 16, 17, 1, true},    {"Sprites/Lasers", 8, 64, 3, true},
    {"Sprites/RockBRG", 16, 32, 3, true},  {"Sprites/NucBlast", 16, 17, 1, true},
    {"Sprites/wall", 16, 48, 2, true},     {"Sprites/Enemy1", 64, 64, 2, true},
    {"Sprites/Enemy2", 64, 64, 2, true},   {"Sprites/Enemy3", 64, 64, 2, true},
    {"Sprites/Enemy4", 64, 64, 2, true},   {"Sprites/Enemy5", 64, 64, 2, true},
    {"Sprites/Enemy6", 64, 64, 2, true},   {"Sprites/Enemy7", 64, 64, 2, true},
    {"Sprites/Enemy8", 64, 64, 2, true},   {"Sprites/Enemy9", 32, 32, 2, true},
    {"Sprites/Enemy10", 32, 32, 2, true},  {"Sprites/Enemy11", 64, 64, 2, true},
    {"Sprites/Enemy12", 64, 64, 2, true},  {"Sprites/Enemy13", 64, 64, 2, true},
    {"Sprites/Enemy14", 64, 64, 2, true},  {"Sprites/Enemy15", 64, 64, 2, true},
    {"Sprites/Enemy16", 64, 64, 2, true},  {"Sprites/BIG1", 180, 128, 1, true},
    {"Sprites/BIG2", 176, 138, 1, true},   {"Sprites/BIG3", 180, 128, 1, true},
    {"Sprites/BIG4", 180, 128, 1, true},   {"shop/Crystals", 16, 16, 6, true},
    {"Sprites/Explode", 64, 64, 8, true},  {"Other/SideBar", 128, 480, 1, false},
    {"Other/BottBar", 512, 32, 1, false},  {"Other/SideBar2", 128, 480, 1, false},
    {"Other/Titel", 640, 480, 1, false},   {"Other/MisScr", 640, 480, 1, false},
    {"Other/LevEdit", 640, 480, 1, false}, {"shop/shop", 640, 480, 1, false},
};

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

Picture Load(const char* relative, int width, int height, int frames) {
  return {ReadFile(fs::path(KESTREL_DATA_DIR) / relative), width, height, frames};
}

TEST(Pictures, EveryFileHasItsGeometry) {
  for (const auto& p : kPictures) {
    fs::path path = fs::path(KESTREL_DATA_DIR) / p.path;
    ASSERT_TRUE(fs::exists(path)) << p.path;
    EXPECT_EQ(fs::file_size(path), uintmax_t(p.width) * p.height * p.frames) << p.path;
  }
  EXPECT_TRUE(fs::is_directory(fs::path(KESTREL_DATA_DIR) / "SaveGame"));
}

TEST(Pictures, TransparentPicturesKeepTheirKeyColourOutsideTheShape) {
  for (const auto& p : kPictures) {
    if (!p.transparent) continue;
    SCOPED_TRACE(p.path);
    EXPECT_EQ(p.width % 4, 0);
    Picture pic = Load(p.path, p.width, p.height, p.frames);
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
      bool blankGlyph = (std::string(p.path) == "Other/Font1" || std::string(p.path) == "Other/Font0") && f == 1;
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
  Picture big = Load("Other/BIGFONT", 64, 64, 26);
  ASSERT_EQ(big.bytes.size(), size_t(64 * 64 * 26));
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
  for (const auto& p :
       {PictureGeometry{"Other/cred", 392, 440, 1, false}, PictureGeometry{"Other/LevPic", 208, 110, 16, false}}) {
    Picture pic = Load(p.path, p.width, p.height, p.frames);
    ASSERT_EQ(pic.bytes.size(), size_t(p.width) * p.height * p.frames) << p.path;
    EXPECT_EQ(std::count(pic.bytes.begin(), pic.bytes.end(), uint8_t(20)), 0) << p.path;
  }
}

TEST(Pictures, ThePointerMarksItsHotSpotInEveryFrame) {
  Picture mouse = Load("Other/Mouse", 32, 32, 6);
  ASSERT_EQ(mouse.bytes.size(), size_t(32 * 32 * 6));
  for (int f = 1; f <= 6; ++f) EXPECT_NE(mouse.At(f, 15, 15), mouse.bytes[0]) << "frame " << f;
}

// Pictures whose frames the game cycles through must differ from frame to frame.
TEST(Pictures, AnimationFramesDiffer) {
  struct Cycle {
    std::string path;
    int width, height, frames;
  };
  std::vector<Cycle> cycles = {{"Sprites/Player1", 64, 64, 3},
                               {"Other/Mouse", 32, 32, 6},
                               {"Sprites/Explode", 64, 64, 8},
                               {"Other/Digits", 16, 32, 11}};
  for (int n = 1; n <= 16; ++n) {
    int size = (n == 9 || n == 10) ? 32 : 64;
    cycles.push_back({"Sprites/Enemy" + std::to_string(n), size, size, 2});
  }
  for (const auto& c : cycles) {
    Picture pic = Load(c.path.c_str(), c.width, c.height, c.frames);
    ASSERT_EQ(pic.bytes.size(), size_t(c.width) * c.height * c.frames) << c.path;
    for (int a = 1; a <= c.frames; ++a)
      for (int b = a + 1; b <= c.frames; ++b) {
        if (c.path == "Other/Mouse" && a >= 5) continue;  // red and black need not turn
        int differ = 0;
        for (int y = 0; y < c.height; ++y)
          for (int x = 0; x < c.width; ++x) differ += pic.At(a, x, y) != pic.At(b, x, y);
        EXPECT_GT(differ, 0) << c.path << " frames " << a << " and " << b;
      }
  }
  // The shielded ship glows around the ship itself.
  Picture ship = Load("Sprites/Player1", 64, 64, 3);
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
  const char* bar;
  int barX;  // screen column of the bar's left edge
  int barY;
  int barWidth;
  int onesX, y, cells;
};
NumberField OnSideBar(const char* bar, const DisplayField& f) {
  return {bar, kSideBarX, 0, kScreenWidth - kSideBarX, kSideBarX + f.onesX, f.y, DisplayFieldCells(f.limit)};
}
const NumberField kFields[] = {
    OnSideBar("Other/SideBar", kScoreField),
    OnSideBar("Other/SideBar", kMoneyField),
    OnSideBar("Other/SideBar", kSpecialFields[0]),
    OnSideBar("Other/SideBar", kSpecialFields[1]),
    OnSideBar("Other/SideBar", kSpecialFields[2]),
    OnSideBar("Other/SideBar", kShieldField),
    OnSideBar("Other/SideBar", kLaserField),
    OnSideBar("Other/SideBar", kSpeedField),
    OnSideBar("Other/SideBar", kRocketField),
    OnSideBar("Other/SideBar", kEnergyField),
    OnSideBar("Other/SideBar", kShipsField),
    OnSideBar("Other/SideBar2", kStarScoreField),
    OnSideBar("Other/SideBar2", kStarEnergyField),
    OnSideBar("Other/SideBar2", kStarShipsField),
    {"shop/shop", 0, 0, kScreenWidth, kShopMoneyOnesX, kShopMoneyY, kMaxDigitCells},
};

TEST(Pictures, NumberFieldsShowTheEmptyDigitCellUnderEveryDigitPlace) {
  Picture digits = Load("Other/Digits", 16, 32, 11);
  ASSERT_EQ(digits.bytes.size(), size_t(16 * 32 * 11));
  for (const auto& f : kFields) {
    SCOPED_TRACE(std::string(f.bar) + " digits at " + std::to_string(f.onesX) + "," + std::to_string(f.y));
    const int barHeight = 480;
    Picture bar = Load(f.bar, f.barWidth, barHeight, 1);
    ASSERT_EQ(bar.bytes.size(), size_t(f.barWidth) * barHeight);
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
  Picture digits = Load("Other/Digits", 16, 32, 11);
  ASSERT_EQ(digits.bytes.size(), size_t(16 * 32 * 11));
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
  Picture tiles = Load("Tiles/Tiles", 64, 64, 150);
  ASSERT_EQ(tiles.bytes.size(), size_t(64 * 64 * 150));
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
  Picture stars = Load("Tiles/StarGfx", 64, 64, 62);
  ASSERT_EQ(stars.bytes.size(), size_t(64 * 64 * 62));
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
