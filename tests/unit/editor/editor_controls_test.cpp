#include <gtest/gtest.h>

#include "editor/editor_fixture.h"
#include "editor/level_editor.h"
#include "platform/headless_control.h"
#include "test_support.h"
#include "ui/dialog.h"

namespace editortest {
namespace {

class EditorControlsTest : public EditorTest {
 protected:
  // Calls the controls as the editor frame does, with the button held or not.
  static void Controls(int x, int y, bool down) {
    platform::headless::SetPointer(x, y);
    SetTestButton(platform::MouseButton::Left, down);
    EditorControls(static_cast<int16_t>(x), static_cast<int16_t>(y));
  }
};

// One frame of a press at a point, from the middle of the star map with the palette in the
// middle of its range: which value moves, and by how much.
TEST_F(EditorControlsTest, EachButtonAndItsEdges) {
  struct Case {
    int x, y;
    int palette, row, column;
  };
  const Case cases[] = {
      // palette up and down, right of x 617
      {618, 88, -1, 0, 0},
      {639, 116, -1, 0, 0},
      {618, 87, 0, 0, 0},
      {618, 117, 0, 0, 0},
      {618, 446, 0, 0, 0},
      {618, 447, +1, 0, 0},
      {639, 479, +1, 0, 0},
      {617, 100, 0, 0, 0},
      {617, 460, 0, 0, 0},
      // row up and down, x from 513 to 533
      {513, 0, 0, -1, 0},
      {533, 28, 0, -1, 0},
      {513, 29, 0, 0, 0},
      {520, 419, 0, 0, 0},
      {520, 420, 0, +1, 0},
      {533, 446, 0, +1, 0},
      {520, 447, 0, 0, 0},
      {512, 10, 0, 0, 0},
      {534, 430, 0, 0, 0},
      // column left and right, y from 449 to 469
      {0, 449, 0, 0, -1},
      {27, 469, 0, 0, -1},
      {28, 460, 0, 0, 0},
      {10, 448, 0, 0, 0},
      {10, 470, 0, 0, 0},
      {482, 449, 0, 0, +1},
      {510, 469, 0, 0, +1},
      {481, 460, 0, 0, 0},
      {511, 460, 0, 0, 0},
      {495, 470, 0, 0, 0},
      // the map area and the palette tiles are no buttons
      {200, 200, 0, 0, 0},
      {580, 300, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
    ASSERT_TRUE(LoadEditorLevel(0));
    paletteTop = 30;
    scrollRow = 200;
    scrollColumn = 200;
    Controls(c.x, c.y, false);
    Controls(c.x, c.y, true);
    EXPECT_EQ(paletteTop, 30 + c.palette);
    EXPECT_EQ(scrollRow, 200 + c.row);
    EXPECT_EQ(scrollColumn, 200 + c.column);
  }
}

TEST_F(EditorControlsTest, PaletteButtonsActOncePerPressAndStopAtTheEnds) {
  ASSERT_TRUE(LoadEditorLevel(1));
  for (int frame = 0; frame < 50; ++frame) Controls(630, 460, true);
  EXPECT_EQ(paletteTop, 2);
  Controls(630, 460, false);
  Controls(630, 460, true);
  EXPECT_EQ(paletteTop, 3);
  // the held press slides onto the row buttons: still nothing until all buttons are up
  Controls(520, 430, true);
  EXPECT_EQ(scrollRow, 0);
  Controls(520, 430, false);
  Controls(520, 430, true);
  EXPECT_EQ(scrollRow, 1);

  for (uint16_t top : {uint16_t{1}, uint16_t{145}}) {
    SCOPED_TRACE(top);
    paletteTop = top;
    int y = top == 1 ? 100 : 460;  // up at the top, down at the bottom
    Controls(630, y, false);
    Controls(630, y, true);
    EXPECT_EQ(paletteTop, top);
  }
}

TEST_F(EditorControlsTest, RowAndColumnButtonsRunToTheMapEdges) {
  struct Case {
    uint16_t level;
    int x, y, frames;
    uint16_t startRow, startColumn, wantRow, wantColumn;
  };
  const Case cases[] = {
      {1, 520, 430, 10, 0, 0, 10, 0},                                      // one row per frame
      {1, 520, 430, 400, 0, 0, 254, 0},                                    // down to mapHeight - 9
      {1, 520, 10, 400, 254, 0, 0, 0},                                     // and back up to 0
      {1, 495, 460, 20, 0, 0, 0, 0},                                       // a level never scrolls sideways
      {1, 10, 460, 20, 0, 0, 0, 0},     {0, 495, 460, 500, 0, 0, 0, 390},  // the star map: columns 0 to 390
      {0, 10, 460, 500, 0, 390, 0, 0},  {0, 520, 430, 500, 0, 0, 391, 0},  // rows 0 to 391
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " (" << c.x << ", " << c.y << ") x " << c.frames);
    ASSERT_TRUE(LoadEditorLevel(c.level));
    scrollRow = c.startRow;
    scrollColumn = c.startColumn;
    for (int i = 0; i < c.frames; ++i) Controls(c.x, c.y, true);
    EXPECT_EQ(scrollRow, c.wantRow);
    EXPECT_EQ(scrollColumn, c.wantColumn);
    Controls(c.x, c.y, false);
  }
}

TEST_F(EditorControlsTest, APressOnADialogIsNoPressOfTheButtonsBelow) {
  ASSERT_TRUE(LoadEditorLevel(1));
  Canvas* canvas = CreateCanvas(140, 60);
  Dialog* dialog = CreateDialog(canvas);
  ShowDialog(dialog, 500, 400);  // 500 to 649 by 400 to 483: over the palette-down and row-down buttons
  Controls(630, 460, true);
  Controls(520, 430, true);
  EXPECT_EQ(paletteTop, 1);
  EXPECT_EQ(scrollRow, 0);
  CloseDialog(dialog);
  Controls(630, 460, true);
  EXPECT_EQ(paletteTop, 2);
}

}  // namespace
}  // namespace editortest
