// Where the level and star map tiles land on the play field, and what a tile byte
// outside the tile pictures shows.
#include <gtest/gtest.h>

#include "formats/data_files.h"
#include "game/level_map.h"
#include "game/star_map.h"
#include "game_test_support.h"
#include "gfx/asset_table.h"
#include "gfx/colour_tables.h"
#include "test_support.h"

namespace {

constexpr uint8_t kUntouched = 77;

class MapDrawingTest : public GameCoreTest {
 protected:
  void SetUp() override {
    GameCoreTest::SetUp();
    // Every pixel of frame f has index f, so a pixel tells the frame drawn there.
    savedTiles = std::exchange(assets.tileImages, PictureView(tiles.asset));
    savedStars = std::exchange(assets.starTiles, PictureView(stars.asset));
    screenTarget.width = 512;
    screenTarget.height = 448;
    FillBackBuffer(kUntouched);
  }
  void TearDown() override {
    assets.tileImages = std::move(savedTiles);
    assets.starTiles = std::move(savedStars);
    GameCoreTest::TearDown();
  }
  static void SetCell(int row, int column, uint8_t byte) {
    levelMap.bytes[static_cast<size_t>(row * kLevelColumns + column)] = byte;
  }
  TestPicture tiles{64, 64, 150, 1, 1};
  TestPicture stars{64, 64, 62, 1, 1};
  ImageAsset savedTiles, savedStars;
  const uint8_t black = NearestColour(0, 0, 0);
};

TEST_F(MapDrawingTest, LevelRowsFromTopToBottomWithThePixelOffset) {
  levelMap.bytes.fill(20);  // frame 1
  SetCell(256, 2, 29);      // frame 10
  SetCell(262, 7, 169);     // frame 150, the last
  SetCell(255, 0, 40);      // frame 21, above the field until the rows move
  LoadLevel(0);
  levelMap.row = kLevelStartRow;
  levelMap.pixel = 0;
  DrawLevelView();
  EXPECT_EQ(BackBufferPixel(128, 0), 10);
  EXPECT_EQ(BackBufferPixel(191, 63), 10);
  EXPECT_EQ(BackBufferPixel(192, 0), 1);
  EXPECT_EQ(BackBufferPixel(448, 384), 150);
  EXPECT_EQ(BackBufferPixel(511, 447), 150);
  EXPECT_EQ(BackBufferPixel(512, 0), kUntouched);  // the side bar is not the field's
  EXPECT_EQ(BackBufferPixel(0, 448), kUntouched);

  levelMap.pixel = 8;
  DrawLevelView();
  EXPECT_EQ(BackBufferPixel(0, 7), 21);
  EXPECT_EQ(BackBufferPixel(0, 8), 1);
  EXPECT_EQ(BackBufferPixel(128, 8), 10);
  EXPECT_EQ(BackBufferPixel(128, 7), 1);
}

TEST_F(MapDrawingTest, LevelBytesOutsideTheTilesShowEmptyBlackTiles) {
  // A grid into which no file was read is all zero bytes.
  LoadLevel(0);
  levelMap.row = 100;
  DrawLevelView();
  for (auto [x, y] : {std::pair{0, 0}, std::pair{300, 200}, std::pair{511, 447}})
    EXPECT_EQ(BackBufferPixel(x, y), black) << x << "," << y;

  for (uint8_t byte : {uint8_t{19}, uint8_t{170}, uint8_t{255}}) {
    levelMap.bytes.fill(21);
    SetCell(101, 3, byte);
    LoadLevel(0);
    FillBackBuffer(kUntouched);
    DrawLevelView();
    EXPECT_EQ(BackBufferPixel(3 * 64 + 10, 10), black) << int(byte);
    EXPECT_EQ(BackBufferPixel(2 * 64 + 10, 10), 2) << int(byte);
  }
}

TEST_F(MapDrawingTest, StarViewCellsAndOffsets) {
  ScopedDataFolder folder;
  std::vector<uint8_t> map(kStarMapBytes, TileByteOfFrame(1));
  map[StarMapIndex(100 + 1, 50 + 1)] = TileByteOfFrame(31);  // at column 1, row 1 of the view
  map[StarMapIndex(100 + 2, 50 + 1)] = 5;                    // a byte below the star tiles
  folder.Write(kStarMapFile, map);
  LoadStarMap();
  starMap.viewX = 100;
  starMap.viewY = 50;
  starMap.pixelX = 0;
  starMap.pixelY = 0;
  DrawStarView();
  // Cell (c, r) of the view is drawn at (64 c - 64, 64 r - 64) plus the offsets.
  EXPECT_EQ(BackBufferPixel(0, 0), 31);
  EXPECT_EQ(BackBufferPixel(63, 63), 31);
  EXPECT_EQ(BackBufferPixel(64, 0), black);
  EXPECT_EQ(BackBufferPixel(128, 0), 1);
  EXPECT_EQ(BackBufferPixel(64 * 8 - 1, 64 * 7 - 1), 1);
  starMap.pixelX = 10;
  starMap.pixelY = -5;
  DrawStarView();
  EXPECT_EQ(BackBufferPixel(10, 0), 31);
  EXPECT_EQ(BackBufferPixel(9, 0), 1);
  EXPECT_EQ(BackBufferPixel(10, 58), 31);
  EXPECT_EQ(BackBufferPixel(10, 59), 1);
  EXPECT_EQ(BackBufferPixel(64 + 10, 0), black);  // the byte outside the star tiles
  EXPECT_EQ(BackBufferPixel(64 + 10 + 63, 58), black);
  EXPECT_EQ(BackBufferPixel(64 + 10 + 64, 58), 1);
}

}  // namespace
