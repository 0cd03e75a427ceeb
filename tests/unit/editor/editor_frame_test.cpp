/*
 * Drives the editor one frame at a time with a given pointer and button state, then reads back
 * screen pixels, map bytes and the count of written cells. Scroll and palette values are set
 * straight in the shared editor state, after the map is loaded because loading may clamp them. A
 * picked tile is carried while the button stays down, and the first frame with the button up drops
 * it. A stroke that paints therefore needs the tile to be let go off the map first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/input.h"
#include "core/screen_state.h"
#include "editor/editor_fixture.h"
#include "editor/level_editor.h"
#include "formats/data_files.h"
#include "gfx/asset_table.h"
#include "test_support.h"
#include "ui/dialog.h"

namespace editortest {
namespace {

using EditorFrameTest = EditorTest;

// Frame 1 gives 30 and frame 150 gives 179, so no level tile can be mistaken for the screen fill
// of 7.
uint8_t LevelFrameColour(int frame) { return static_cast<uint8_t>(kLevelColour + frame - 1); }

TEST_F(EditorFrameTest, TheViewShowsEachCellsTileAndThePalette) {
  EnterEditor(3);
  editor.scrollRow = 5;
  editor.editorMap[LevelByteIndex(6, 2)] = TileByteOfFrame(150);  // the last level tile
  editor.editorMap[LevelByteIndex(6, 3)] = 0;  // bytes below the first tile's and beyond the strip show no tile
  editor.editorMap[LevelByteIndex(6, 4)] = TileByteOfFrame(0);
  editor.editorMap[LevelByteIndex(6, 5)] = TileByteOfFrame(151);
  editor.paletteTop = 140;
  // A cell that draws nothing keeps this colour, which is how the three tileless bytes are
  // recognised below.
  FillBackBuffer(kScreenFill);
  // The pointer is off the map and above the palette slots with the button up, so this frame draws
  // without picking or painting.
  Frame(600, 10, false);
  // every cell's frame at its place: view cell (k, j) is map row 6 + j, column k
  for (int j = 0; j < 7; ++j)
    for (int k = 0; k < 8; ++k) {
      SCOPED_TRACE(testing::Message() << k << ", " << j);
      // Map rows 6 to 12 are bytes 48 to 103, so the frames wrap within the view: byte 99 shows
      // frame 100 and byte 100 shows frame 1 again.
      size_t index = static_cast<size_t>(LevelByteIndex(6 + j, k));
      uint8_t expected = LevelFrameColour(TileFrameOfByte(LevelByte(index)));
      if (j == 0 && k == 2) expected = LevelFrameColour(150);
      if (j == 0 && k >= 3 && k <= 5) expected = kScreenFill;
      EXPECT_EQ(ShownPixel(kEditorTileSize * k + 30, kEditorTileSize * j + 40), expected);
    }
  for (int i = 0; i < kPaletteSlots; ++i)
    EXPECT_EQ(ShownPixel(kPaletteX + 30, kPaletteY + kPaletteStep * i + 30), LevelFrameColour(140 + i)) << i;
  // the view ends at its last row and column
  EXPECT_EQ(ShownPixel(300, kEditorViewHeight + 12), kScreenFill);
  EXPECT_EQ(ShownPixel(kEditorViewWidth + 8, 200), kScreenFill);
}

TEST_F(EditorFrameTest, TheStarMapViewStartsOnePastBothScrollValues) {
  EnterEditor(0);
  editor.scrollRow = 10;
  editor.scrollColumn = 20;
  FillBackBuffer(kScreenFill);
  Frame(600, 10, false);
  // Column 20 + 1 and row 10 + 1. Unlike a level, whose columns start at 0, the star map is offset
  // by one in both directions, so the last view cell (7, 6) is column 28, row 17.
  const uint32_t index = StarMapIndex(21, 11);  // view cell (0, 0)
  EXPECT_EQ(ShownPixel(30, 30), kStarColour + index % 62);
  EXPECT_EQ(ShownPixel(kEditorTileSize * 7 + 30, kEditorTileSize * 6 + 30), kStarColour + StarMapIndex(28, 17) % 62);
}

TEST_F(EditorFrameTest, BeforeTheFirstPickThereIsNoCurrentTileAndNothingIsPainted) {
  EnterEditor(2);
  FillBackBuffer(kScreenFill);
  // The button is down over every column of one view row, yet with no current tile there is
  // nothing to write.
  for (int x = 10; x < 500; x += 30) Frame(x, 100, true);
  Frame(10, 100, false);
  EXPECT_EQ(editor.editorCellsWritten, 0u);
  for (size_t i = 0; i < editor.editorMapSize; ++i) ASSERT_EQ(editor.editorMap[i], LevelByte(i)) << i;
  FillBackBuffer(kScreenFill);
  Frame(300, 460, false);
  // The current tile is shown with its corner at (543, 3); this reads a pixel 30 further in, still
  // the fill because nothing was picked.
  EXPECT_EQ(ShownPixel(543 + 30, 3 + 30), kScreenFill);

  Pick(3);
  Frame(580, 300, false);
  EXPECT_EQ(editor.currentTile, 4);
  EXPECT_EQ(ShownPixel(543 + 30, 3 + 30), LevelFrameColour(4));
}

TEST_F(EditorFrameTest, APressInThePaletteColumnPicksTheSlotOfItsHeight) {
  struct Case {
    int x, y;
    int slot;  // -1: nothing picked
  };
  // The edges of the column are x 553 and 614. Slots 0, 1, 2 and 4 are 65 pixels high but slot 3
  // only 64 (283 to 346), so slot 4 begins at 347 and not at 348.
  const Case cases[] = {
      {553, 88, 0},  {614, 152, 0}, {580, 153, 1},  {580, 217, 1},  {580, 218, 2}, {580, 282, 2},
      {580, 283, 3}, {580, 346, 3}, {580, 347, 4},  {580, 411, 4},  {580, 412, 5}, {580, 479, 5},
      {580, 87, -1}, {580, 10, -1}, {552, 200, -1}, {615, 200, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
    EnterEditor(1);
    editor.paletteTop = 10;
    // Cleared by hand so that a 0 after the press proves that this press picked nothing, whatever
    // the case before it left.
    editor.currentTile = 0;
    Frame(c.x, c.y, true);
    // The slot counts from the top of the palette: slot 3 with paletteTop 10 picks frame 13.
    EXPECT_EQ(editor.currentTile, c.slot < 0 ? 0 : 10 + c.slot);
    EXPECT_EQ(editor.carryingTile, c.slot < 0 ? 0 : 1);
    Frame(c.x, c.y, false);
    EXPECT_EQ(editor.carryingTile, 0);
    PressEscape();
  }
}

TEST_F(EditorFrameTest, ACarriedTileSnapsToItsCellOverTheMapAndFollowsThePointerElsewhere) {
  EnterEditor(1);
  Pick(2);  // frame 3
  FillBackBuffer(kScreenFill);
  // 100 / 64 = 1 and 200 / 64 = 3, so the tile covers (64, 192) to (127, 255) wherever in the cell
  // the pointer is.
  Frame(100, 200, true);  // view cell (1, 3)
  EXPECT_EQ(ShownPixel(64, 192), LevelFrameColour(3));
  EXPECT_EQ(ShownPixel(127, 255), LevelFrameColour(3));
  EXPECT_NE(ShownPixel(128, 256), LevelFrameColour(3));
  FillBackBuffer(kScreenFill);
  Frame(530, 300, true);  // beside the map: its corner at the pointer
  EXPECT_EQ(ShownPixel(530, 300), LevelFrameColour(3));
  EXPECT_EQ(ShownPixel(593, 363), LevelFrameColour(3));
  EXPECT_EQ(ShownPixel(529, 299), kScreenFill);
  // The button was never let go, and carrying a tile across the map does not paint.
  EXPECT_EQ(editor.editorCellsWritten, 0u);
}

TEST_F(EditorFrameTest, ADropPlacesTheTileOnlyInsideTheMapArea) {
  struct Case {
    int x, y;
    int32_t index;  // -1: nothing placed
  };
  // The pointer must be strictly above 0 and below 512 and 448. For (511, 447) the view cell is
  // (7, 6), which is map row 7 and byte 7 * 8 + 7 = 63.
  const Case cases[] = {
      {70, 10, 9}, {1, 1, 8},   {63, 63, 8},   {64, 64, 17},  {511, 447, 63},
      {0, 10, -1}, {10, 0, -1}, {512, 10, -1}, {10, 448, -1}, {580, 370, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
    // Leaving with Escape saves the map, so without a fresh file each case would start with the
    // drops of the earlier ones.
    folder.Write(LevelMapFile(3).c_str(), LevelBytes());
    EnterEditor(3);
    Pick(4);  // frame 5
    Frame(c.x, c.y, true);
    Frame(c.x, c.y, false);
    EXPECT_EQ(editor.carryingTile, 0);
    // The drop ends the carrying but keeps the tile current, ready for painting.
    EXPECT_EQ(editor.currentTile, 5);
    EXPECT_EQ(editor.editorCellsWritten, c.index < 0 ? 0u : 1u);
    for (size_t i = 0; i < editor.editorMapSize; ++i)
      ASSERT_EQ(editor.editorMap[i], int32_t(i) == c.index ? 24 : LevelByte(i)) << i;
    PressEscape();
  }
}

TEST_F(EditorFrameTest, ATileLetGoOverADialogFallsNowhere) {
  EnterEditor(3);
  Dialog* dialog = CreateDialog(CreateCanvas(100, 100));
  ShowDialog(dialog, 100, 100);
  Pick(4);
  Frame(150, 150, true);
  EXPECT_EQ(editor.carryingTile, 1);
  Frame(150, 150, false);
  EXPECT_EQ(editor.carryingTile, 0);
  // nor does painting reach the map under the dialog
  Frame(150, 150, true);
  Frame(150, 150, false);
  EXPECT_EQ(editor.editorCellsWritten, 0u);
  CloseDialog(dialog);
  // The same press now writes, which shows that it was the dialog that held the paint back. The
  // view cell is (2, 2), on map row 3.
  Frame(150, 150, true);
  EXPECT_EQ(editor.editorCellsWritten, 1u);
  EXPECT_EQ(editor.editorMap[(2 + 1) * 8 + 2], 24);
}

TEST_F(EditorFrameTest, PaintingWritesEachCellPassedOverThatDoesNotShowTheTileYet) {
  EnterEditor(1);
  editor.scrollRow = 3;
  editor.editorMap[4 * 8 + 2] = 20 + 6;  // view cell (2, 0) shows frame 7 already
  editor.paletteTop = 7;
  Pick(0);  // frame 7, let go over the palette
  Frame(580, 100, false);
  ASSERT_EQ(editor.currentTile, 7);
  ASSERT_EQ(editor.editorCellsWritten, 0u);
  // a stroke along view row 0, then down column 4, then back over the painted cells
  std::vector<std::pair<int, int>> stroke;
  // Steps of 20 pixels cannot skip a 64 pixel cell and meet each one in several frames, so the 62
  // frames of the stroke must come out as just 13 writes.
  for (int x = 5; x < 512; x += 20) stroke.emplace_back(x, 30);
  for (int y = 30; y < 448; y += 20) stroke.emplace_back(290, y);
  for (int x = 290; x > 0; x -= 20) stroke.emplace_back(x, 40);
  for (auto [x, y] : stroke) Frame(x, y, true);
  Frame(5, 40, false);
  // 8 cells of row 0 but one showed the tile already, and 6 more of column 4
  EXPECT_EQ(editor.editorCellsWritten, 7u + 6u);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(editor.editorMap[4 * 8 + k], 26) << k;
  for (int j = 1; j < 7; ++j) EXPECT_EQ(editor.editorMap[(4 + j) * 8 + 4], 26) << j;
  // The cell beside column 4 was never under the pointer and keeps its loaded byte.
  EXPECT_EQ(editor.editorMap[5 * 8 + 3], LevelByte(5 * 8 + 3));
  // painting never stores a byte below 20
  for (size_t i = 0; i < editor.editorMapSize; ++i) ASSERT_GE(editor.editorMap[i], 20) << i;
}

TEST_F(EditorFrameTest, EscapeSavesReleasesTheMapAndReturnsToTheTitleMenu) {
  EnterEditor(5);
  PressEscape();
  EXPECT_EQ(screen.screenState, kScreenTitle);
  EXPECT_EQ(editor.editorActive, 0);
  EXPECT_EQ(editor.editorMap, nullptr);
  EXPECT_EQ(editor.editorMapSize, 0u);
  EXPECT_EQ(assets.editorPicture.data, nullptr);
  EXPECT_EQ(FileBytes(LevelMapFile(5).c_str()), LevelBytes());
  // A failed save would have left a message dialog open here.
  EXPECT_EQ(DialogTitles(), "");
}

}  // namespace
}  // namespace editortest
