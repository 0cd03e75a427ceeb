#include "game/level_map.h"

#include <gtest/gtest.h>

#include <vector>

#include "enemies/level_scroll.h"
#include "formats/data_files.h"
#include "game_test_support.h"

namespace {

class LevelMapTest : public GameCoreTest {
 protected:
  static size_t Cell(int row, int column) { return static_cast<size_t>(row * kLevelColumns + column); }
  // Puts byte b into a visible cell of the start view and restarts the animations.
  static size_t ShowByte(uint8_t b) {
    levelMap.row = kLevelStartRow;
    const size_t cell = Cell(kLevelStartRow + 3, 5);
    levelMap.bytes[cell] = b;
    LoadLevel(0);  // reads nothing, restarts every cell
    return cell;
  }
  static std::vector<uint8_t> Level(uint8_t fill, size_t size = kLevelGridBytes) {
    return std::vector<uint8_t>(size, fill);
  }
};

// The byte of frame i of an animation run.
uint8_t RunByte(int run, int i) { return static_cast<uint8_t>(TileByteOfFrame(kLevelTileAnimations[run].frames[i])); }

TEST_F(LevelMapTest, TileAnimationSequences) {
  struct Case {
    uint8_t byte;
    std::vector<uint8_t> shown;
  };
  const uint8_t lava[3] = {RunByte(kAnimLava, 0), RunByte(kAnimLava, 1), RunByte(kAnimLava, 2)};
  const uint8_t water[2] = {RunByte(kAnimWater, 0), RunByte(kAnimWater, 1)};
  const uint8_t blink[2] = {RunByte(kAnimBlink, 0), RunByte(kAnimBlink, 1)};
  const uint8_t pulse[2] = {RunByte(kAnimPulse, 0), RunByte(kAnimPulse, 1)};
  const uint8_t lights[3] = {RunByte(kAnimLights, 0), RunByte(kAnimLights, 1), RunByte(kAnimLights, 2)};
  const uint8_t first = static_cast<uint8_t>(TileByteOfFrame(1)), last = static_cast<uint8_t>(TileByteOfFrame(150));
  const Case cases[] = {
      {lava[0], {lava[0], lava[1], lava[2], lava[0], lava[0], lava[1], lava[2], lava[0]}},  // base shown twice
      {lava[1], {lava[1], lava[2], lava[0], lava[1], lava[1]}},
      {lava[2], {lava[2], lava[0], lava[1], lava[2], lava[2]}},
      {water[0], {water[0], water[1], water[0], water[0], water[1], water[0]}},
      {water[1], {water[1], water[0], water[1], water[1]}},
      {blink[0], {blink[0], blink[1], blink[0], blink[0]}},
      {pulse[0], {pulse[0], pulse[1], pulse[0], pulse[0]}},
      {pulse[1], {pulse[1], pulse[0], pulse[1], pulse[1]}},
      {lights[0], {lights[0], lights[1], lights[2], lights[0], lights[0], lights[1]}},
      {lights[1], {lights[1], lights[1], lights[1]}},  // the following tiles are still on their own
      {first, {first, first, first}},                  // the tile picture's first and last frames
      {last, {last, last, last}},
      // Outside the tile strip, a zero of a grid never loaded among them: shown as they are.
      {0, {0, 0, 0}},
      {static_cast<uint8_t>(first - 1), {static_cast<uint8_t>(first - 1), static_cast<uint8_t>(first - 1)}},
      {static_cast<uint8_t>(last + 1), {static_cast<uint8_t>(last + 1), static_cast<uint8_t>(last + 1)}},
      {255, {255, 255, 255}},
  };
  for (const Case& c : cases) {
    const size_t cell = ShowByte(c.byte);
    std::vector<uint8_t> shown;
    for (size_t i = 0; i < c.shown.size(); ++i) {
      DrawLevelView();
      shown.push_back(levelMap.cells[cell].tile);
    }
    EXPECT_EQ(shown, c.shown) << "byte " << int(c.byte);
  }
}

TEST_F(LevelMapTest, OnlyVisibleCellsAdvance) {
  levelMap.bytes.fill(RunByte(kAnimLava, 0));
  LoadLevel(0);
  levelMap.row = 100;
  DrawLevelView();
  DrawLevelView();
  EXPECT_EQ(levelMap.cells[Cell(100, 0)].animStep, 2);
  EXPECT_EQ(levelMap.cells[Cell(107, 7)].animStep, 2);
  EXPECT_EQ(levelMap.cells[Cell(99, 7)].animStep, 0);
  EXPECT_EQ(levelMap.cells[Cell(108, 0)].animStep, 0);
  // Scrolled one row on, the cell that came into view starts its own sequence.
  levelMap.row = 99;
  DrawLevelView();
  EXPECT_EQ(levelMap.cells[Cell(99, 0)].tile, RunByte(kAnimLava, 0));
  EXPECT_EQ(levelMap.cells[Cell(100, 0)].tile, RunByte(kAnimLava, 2));
}

TEST_F(LevelMapTest, TheTableHasTheAnimatedTilesAndIdentityElsewhere) {
  for (int t = 0; t < kAnimatedTiles; ++t) {
    const uint8_t byte = static_cast<uint8_t>(TileByteOfNumber(t));
    EXPECT_EQ(tileAnimation[t][0], byte);
    bool animated = false;  // the first frame of a run, or any frame of a run that starts anywhere
    for (const TileAnimationRun& run : kLevelTileAnimations)
      for (int i = 0; i < (run.everyFrameStarts ? run.count : 1); ++i)
        animated = animated || TileByteOfFrame(run.frames[i]) == byte;
    EXPECT_EQ(tileAnimation[t][1] != kAnimationEnd, animated) << int(byte);
    // Every row ends within its room.
    EXPECT_EQ(tileAnimation[t][4], kAnimationEnd);
  }
}

TEST_F(LevelMapTest, LoadLevelReadsItsFileAndKeepsThePreviousWhenMissing) {
  ScopedDataFolder folder;
  std::vector<uint8_t> first = Level(30);
  first[0] = 21;
  first[kLevelGridBytes - 1] = 22;
  folder.Write(LevelMapFile(1).c_str(), first);
  // Longer than the grid: only 2105 bytes are read.
  std::vector<uint8_t> longer = Level(40, 3000);
  longer[kLevelBytes - 1] = 41;
  longer[kLevelBytes] = 42;
  folder.Write(LevelMapFile(16).c_str(), longer);

  LoadLevel(1);
  EXPECT_EQ(levelMap.bytes[0], 21);
  EXPECT_EQ(levelMap.bytes[1], 30);
  EXPECT_EQ(levelMap.bytes[kLevelGridBytes - 1], 22);
  EXPECT_EQ(levelMap.bytes[kLevelBytes - 1], 0);  // the spare byte: the file has none
  EXPECT_EQ(levelMap.cells[0].tile, 21);

  // Level 2 has no file; 0 and 17 are no level at all: level 1 stays.
  for (int16_t n : {2, 0, 17, -1}) {
    levelMap.cells[5].animStep = 3;
    LoadLevel(n);
    EXPECT_EQ(levelMap.bytes[0], 21) << n;
    EXPECT_EQ(levelMap.cells[5].tile, 30) << n;
    EXPECT_EQ(levelMap.cells[5].animStep, 0) << n;
  }

  LoadLevel(16);
  EXPECT_EQ(levelMap.bytes[0], 40);
  EXPECT_EQ(levelMap.bytes[kLevelBytes - 1], 41);
  EXPECT_EQ(levelMap.cells[kLevelBytes - 1].tile, 41);

  // A short file replaces only its own length.
  folder.Write(LevelMapFile(3).c_str(), Level(50, 16));
  LoadLevel(3);
  EXPECT_EQ(levelMap.bytes[15], 50);
  EXPECT_EQ(levelMap.bytes[16], 40);
}

TEST_F(LevelMapTest, ScrollingMovesFourPixelsAndARowEverySixteenSteps) {
  levelMap.row = 10;
  levelMap.pixel = 0;
  levelMap.rowToggle = 0;
  std::vector<int16_t> pixels;
  for (int i = 0; i < 15; ++i) {
    ScrollLevel();
    pixels.push_back(levelMap.pixel);
  }
  EXPECT_EQ(pixels.back(), 60);
  EXPECT_EQ(levelMap.row, 10);
  ScrollLevel();
  EXPECT_EQ(levelMap.row, 9);
  EXPECT_EQ(levelMap.pixel, 0);
  EXPECT_EQ(levelMap.rowToggle, 1);
  for (int i = 0; i < 16; ++i) ScrollLevel();
  EXPECT_EQ(levelMap.row, 8);
  EXPECT_EQ(levelMap.rowToggle, 0);
}

TEST_F(LevelMapTest, PastRowZeroTheLevelStartsAgain) {
  levelMap.row = 0;
  levelMap.pixel = 60;
  ScrollLevel();
  EXPECT_EQ(levelMap.row, kLevelStartRow);
  EXPECT_EQ(levelMap.pixel, 0);
  // And draws the start rows 255 to 262 again.
  levelMap.bytes[Cell(262, 0)] = 125;
  LoadLevel(0);
  DrawLevelView();
  EXPECT_EQ(levelMap.cells[Cell(262, 0)].tile, 125);
  EXPECT_EQ(levelMap.cells[Cell(255, 0)].animStep, 1);
}

TEST_F(LevelMapTest, RowsOutsideTheGridAreEmptyAndTouchNoCell) {
  // View positions no mission reaches.
  for (int16_t row : {int16_t{-20}, int16_t{-32000}, int16_t{32000}}) {
    levelMap.row = row;
    DrawLevelView();
    for (const LevelCell& cell : levelMap.cells) ASSERT_EQ(cell.animStep, 0) << "row " << row;
  }
  // Three rows of the grid in view, the rest below it; the spare byte is no cell.
  levelMap.row = 260;
  DrawLevelView();
  for (int i = 0; i < kLevelBytes; ++i)
    EXPECT_EQ(levelMap.cells[static_cast<size_t>(i)].animStep, i >= 260 * 8 && i < kLevelGridBytes ? 1 : 0) << i;
}

}  // namespace
