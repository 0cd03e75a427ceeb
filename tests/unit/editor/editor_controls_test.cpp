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
  struct Effect {
    int palette, row, column;
  };
  const Effect effects[kEditorButtonCount] = {
      {-1, 0, 0},  // palette up
      {+1, 0, 0},  // palette down
      {0, -1, 0},  // row up
      {0, +1, 0},  // row down
      {0, 0, -1},  // column left
      {0, 0, +1},  // column right
  };
  const auto expect = [this](int x, int y, Effect e) {
    SCOPED_TRACE(testing::Message() << "(" << x << ", " << y << ")");
    ASSERT_TRUE(LoadEditorLevel(0));
    editor.paletteTop = 30;
    editor.scrollRow = 200;
    editor.scrollColumn = 200;
    Controls(x, y, false);
    Controls(x, y, true);
    EXPECT_EQ(editor.paletteTop, 30 + e.palette);
    EXPECT_EQ(editor.scrollRow, 200 + e.row);
    EXPECT_EQ(editor.scrollColumn, 200 + e.column);
  };
  const Effect none{0, 0, 0};
  for (int button = 0; button < kEditorButtonCount; ++button) {
    SCOPED_TRACE(button);
    const ScreenBox b = kEditorButtonBoxes[button];
    const int midX = (b.left + b.right) / 2, midY = (b.top + b.bottom) / 2;
    for (auto [x, y] : {std::pair{b.left, b.top}, std::pair{b.right, b.bottom}, std::pair{b.left, b.bottom},
                        std::pair{b.right, b.top}})
      expect(x, y, effects[button]);
    // Just outside each edge, where that is still on the screen.
    for (auto [x, y] : {std::pair{b.left - 1, midY}, std::pair{b.right + 1, midY}, std::pair{midX, b.top - 1},
                        std::pair{midX, b.bottom + 1}})
      if (x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight) expect(x, y, none);
  }
  // the map area and the palette tiles are no buttons
  expect(200, 200, none);
  expect(kPaletteX + 28, kPaletteY + 3 * kPaletteStep, none);
}

TEST_F(EditorControlsTest, PaletteButtonsActOncePerPressAndStopAtTheEnds) {
  ASSERT_TRUE(LoadEditorLevel(1));
  for (int frame = 0; frame < 50; ++frame) Controls(630, 460, true);
  EXPECT_EQ(editor.paletteTop, 2);
  Controls(630, 460, false);
  Controls(630, 460, true);
  EXPECT_EQ(editor.paletteTop, 3);
  // the held press slides onto the row buttons: still nothing until all buttons are up
  Controls(520, 430, true);
  EXPECT_EQ(editor.scrollRow, 0);
  Controls(520, 430, false);
  Controls(520, 430, true);
  EXPECT_EQ(editor.scrollRow, 1);

  for (uint16_t top : {uint16_t{1}, uint16_t{145}}) {
    SCOPED_TRACE(top);
    editor.paletteTop = top;
    int y = top == 1 ? 100 : 460;  // up at the top, down at the bottom
    Controls(630, y, false);
    Controls(630, y, true);
    EXPECT_EQ(editor.paletteTop, top);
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
    editor.scrollRow = c.startRow;
    editor.scrollColumn = c.startColumn;
    for (int i = 0; i < c.frames; ++i) Controls(c.x, c.y, true);
    EXPECT_EQ(editor.scrollRow, c.wantRow);
    EXPECT_EQ(editor.scrollColumn, c.wantColumn);
    Controls(c.x, c.y, false);
  }
}

TEST_F(EditorControlsTest, APressOnADialogIsNoPressOfTheButtonsBelow) {
  ASSERT_TRUE(LoadEditorLevel(1));
  Dialog* dialog = CreateDialog(CreateCanvas(140, 60));
  ShowDialog(dialog, 500, 400);  // 500 to 649 by 400 to 483: over the palette-down and row-down buttons
  Controls(630, 460, true);
  Controls(520, 430, true);
  EXPECT_EQ(editor.paletteTop, 1);
  EXPECT_EQ(editor.scrollRow, 0);
  CloseDialog(dialog);
  Controls(630, 460, true);
  EXPECT_EQ(editor.paletteTop, 2);
}

}  // namespace
}  // namespace editortest
