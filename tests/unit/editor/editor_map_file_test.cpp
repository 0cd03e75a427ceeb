#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/input.h"
#include "core/screen_state.h"
#include "editor/editor_fixture.h"
#include "editor/level_editor.h"
#include "formats/data_files.h"
#include "game/level_map.h"
#include "gfx/asset_table.h"
#include "ui/dialog.h"

namespace editortest {
namespace {

using EditorMapFileTest = EditorTest;

TEST_F(EditorMapFileTest, EachMapHasItsFileTilesAndGeometry) {
  struct Case {
    uint16_t level;
    std::string file;
    uint16_t width, height, base, frames, paletteMax;
  };
  const Case cases[] = {
      {0, kStarMapFile, kStarMapSize, kStarMapSize, 0, 62, 57},
      {1, LevelMapFile(1).c_str(), kLevelColumns, kLevelRows, 1, 150, 145},
      {9, LevelMapFile(9).c_str(), kLevelColumns, kLevelRows, 1, 150, 145},
      {16, LevelMapFile(16).c_str(), kLevelColumns, kLevelRows, 1, 150, 145},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_STREQ(EditorMapFile(c.level), c.file.c_str());
    ASSERT_TRUE(LoadEditorLevel(c.level));
    EXPECT_EQ(editor.mapWidth, c.width);
    EXPECT_EQ(editor.mapHeight, c.height);
    EXPECT_EQ(editor.columnBase, c.base);
    EXPECT_EQ(editor.editorTiles, c.level == 0 ? &assets.starTiles : &assets.tileImages);
    EXPECT_EQ(editor.editorTiles->frameCount, c.frames);
    EXPECT_EQ(editor.paletteMax, c.paletteMax);
    EXPECT_EQ(editor.editorMapSize, c.level == 0 ? kStarMapBytes : uint32_t{kLevelGridBytes});
  }
  EXPECT_EQ(EditorMapFile(17), nullptr);
  EXPECT_FALSE(LoadEditorLevel(17));
}

TEST_F(EditorMapFileTest, ViewCellsAddressTheMapBytes) {
  struct Case {
    uint16_t level, row, column;
    int k, j;
    int32_t index;
  };
  const Case cases[] = {
      // a level: view column k is file column k, the view starts at map row scrollRow + 1
      {3, 0, 0, 0, 0, LevelByteIndex(1, 0)},
      {3, 0, 0, 1, 0, LevelByteIndex(1, 1)},
      {3, 0, 0, 7, 6, LevelByteIndex(7, 7)},
      {3, 254, 0, 7, 6, LevelByteIndex(261, 7)},
      // the star map: row and column both start one past the scroll values
      {0, 0, 0, 0, 0, int32_t(StarMapIndex(1, 1))},
      {0, 10, 20, 2, 3, int32_t(StarMapIndex(23, 14))},
      {0, 391, 390, 7, 6, int32_t(StarMapIndex(398, 398))},
      // outside the view
      {3, 0, 0, 8, 0, -1},
      {3, 0, 0, 0, 7, -1},
      {3, 0, 0, -1, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " " << c.row << " " << c.column << " " << c.k << " " << c.j);
    ASSERT_TRUE(LoadEditorLevel(c.level));
    editor.scrollRow = c.row;
    editor.scrollColumn = c.column;
    EXPECT_EQ(EditorCellIndex(c.k, c.j), c.index);
  }
}

TEST_F(EditorMapFileTest, CellsBeyondAShortFileAreNoCells) {
  folder.Write(LevelMapFile(2).c_str(), LevelBytes(100));
  ASSERT_TRUE(LoadEditorLevel(2));
  EXPECT_EQ(editor.editorMapSize, 100u);
  EXPECT_EQ(EditorCellIndex(3, 0), 11);
  editor.scrollRow = 11;  // view row 0 is map row 12: bytes 96 to 103
  EXPECT_EQ(EditorCellIndex(3, 0), 99);
  EXPECT_EQ(EditorCellIndex(4, 0), -1);
  EXPECT_EQ(EditorCellIndex(0, 1), -1);
}

TEST_F(EditorMapFileTest, SwitchingMapsKeepsWhatTheNewMapAllows) {
  struct Case {
    uint16_t from, to;
    uint16_t paletteTop, scrollRow, scrollColumn, currentTile;  // left by the first map
    uint16_t wantPaletteTop, wantRow, wantColumn, wantTile;     // on the second
  };
  const Case cases[] = {
      // a level's last palette position and tile 100 are beyond the 62 star tiles
      {1, 0, 145, 254, 0, 100, 57, 254, 0, 0},
      {1, 0, 57, 200, 0, 62, 57, 200, 0, 62},
      {1, 0, 20, 10, 0, 5, 20, 10, 0, 5},
      // the star map scrolls further down and sideways than a level can
      {0, 1, 57, 391, 390, 62, 57, 254, 0, 62},
      {0, 3, 1, 254, 1, 1, 1, 254, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << ", paletteTop " << c.paletteTop);
    ASSERT_TRUE(LoadEditorLevel(c.from));
    editor.paletteTop = c.paletteTop;
    editor.scrollRow = c.scrollRow;
    editor.scrollColumn = c.scrollColumn;
    editor.currentTile = c.currentTile;
    editor.carryingTile = 1;
    ASSERT_TRUE(LoadEditorLevel(c.to));
    EXPECT_EQ(editor.paletteTop, c.wantPaletteTop);
    EXPECT_EQ(editor.scrollRow, c.wantRow);
    EXPECT_EQ(editor.scrollColumn, c.wantColumn);
    EXPECT_EQ(editor.currentTile, c.wantTile);
    EXPECT_EQ(editor.carryingTile, 0);
    // every cell of the view is a cell of the new map
    for (int j = 0; j < 7; ++j)
      for (int k = 0; k < 8; ++k) EXPECT_GE(EditorCellIndex(k, j), 0);
  }
}

TEST_F(EditorMapFileTest, AMissingFileLeavesTheLoadedMapAlone) {
  ASSERT_TRUE(LoadEditorLevel(4));
  const uint8_t* map = editor.editorMap.get();
  editor.paletteTop = 100;
  folder.Remove(kStarMapFile);
  EXPECT_FALSE(LoadEditorLevel(0));
  EXPECT_EQ(editor.editorMap.get(), map);
  EXPECT_EQ(editor.mapWidth, 8);
  EXPECT_EQ(editor.paletteMax, 145);
  EXPECT_EQ(editor.paletteTop, 100);
}

TEST_F(EditorMapFileTest, SavingKeepsTheFileLengthAndTouchesNothingBeside) {
  // the usual grid, a file shorter than the grid and one longer
  for (size_t length : {size_t{kLevelGridBytes}, size_t{100}, size_t{2200}}) {
    SCOPED_TRACE(length);
    folder.Write(LevelMapFile(7).c_str(), LevelBytes(length));
    editor.editedLevel = 7;
    ASSERT_TRUE(LoadEditorLevel(7));
    editor.editorMap[9] = 24;
    ASSERT_TRUE(SaveEditorLevel());
    std::vector<uint8_t> expected = LevelBytes(length);
    expected[9] = 24;
    EXPECT_EQ(FileBytes(LevelMapFile(7).c_str()), expected);
    EXPECT_FALSE(std::filesystem::exists("Data/Levels/Level07.dat.tmp"));
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("Data/Levels"), std::filesystem::directory_iterator()),
            16);
}

TEST_F(EditorMapFileTest, ASaveThatCannotBeMadeLeavesTheFileAsItWas) {
  editor.editedLevel = 8;
  ASSERT_TRUE(LoadEditorLevel(8));
  editor.editorMap[9] = 24;

  // the new file cannot be made: a folder stands in its place
  std::filesystem::create_directory("Data/Levels/Level08.dat.tmp");
  EXPECT_FALSE(SaveEditorLevel());
  EXPECT_EQ(FileBytes(LevelMapFile(8).c_str()), LevelBytes());
  std::filesystem::remove("Data/Levels/Level08.dat.tmp");

  // the file grew longer than the map in memory since it was read: it is not cut short
  folder.Write(LevelMapFile(8).c_str(), LevelBytes(3000));
  EXPECT_FALSE(SaveEditorLevel());
  EXPECT_EQ(FileBytes(LevelMapFile(8).c_str()), LevelBytes(3000));

  // the file is gone: no new one is made
  folder.Remove(LevelMapFile(8).c_str());
  EXPECT_FALSE(SaveEditorLevel());
  EXPECT_FALSE(std::filesystem::exists(LevelMapFile(8).c_str()));
  EXPECT_FALSE(std::filesystem::exists("Data/Levels/Level08.dat.tmp"));

  // nothing loaded: nothing to save
  CloseEditorLevel();
  folder.Write(LevelMapFile(8).c_str(), LevelBytes());
  EXPECT_FALSE(SaveEditorLevel());
  EXPECT_EQ(FileBytes(LevelMapFile(8).c_str()), LevelBytes());
}

TEST_F(EditorMapFileTest, AFailedSaveOnEscapeShowsAMessageAndStillLeaves) {
  EnterEditor(3);
  Pick(4);
  Frame(70, 10, true);
  Frame(70, 10, false);
  std::filesystem::create_directory("Data/Levels/Level03.dat.tmp");
  PressEscape();
  EXPECT_EQ(screen.screenState, kScreenTitle);
  EXPECT_EQ(editor.editorActive, 0);
  EXPECT_EQ(editor.editorMap, nullptr);
  EXPECT_EQ(DialogTitles(), "Message");
  EXPECT_EQ(FileBytes(LevelMapFile(3).c_str()), LevelBytes());
}

TEST_F(EditorMapFileTest, ALevelSavedByTheEditorIsFlownWithItsChange) {
  EnterEditor(3);
  Pick(4);  // frame 5
  Frame(70, 10, true);
  Frame(70, 10, false);
  PressEscape();
  EXPECT_EQ(screen.screenState, kScreenTitle);
  EXPECT_EQ(DialogTitles(), "");

  std::vector<uint8_t> expected = LevelBytes();
  expected[9] = 24;
  EXPECT_EQ(FileBytes(LevelMapFile(3).c_str()), expected);
  LoadLevel(3);
  EXPECT_EQ(levelMap.bytes[9], 24);
  EXPECT_EQ(levelMap.cells[9].tile, 24);
  EXPECT_EQ(levelMap.bytes[10], LevelByte(10));
}

}  // namespace
}  // namespace editortest
