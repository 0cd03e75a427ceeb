#include <gtest/gtest.h>

#include <vector>

#include "core/input.h"
#include "editor/editor_fixture.h"
#include "editor/level_editor.h"
#include "formats/level_map_format.h"

namespace editortest {
namespace {

using EditorHistoryTest = EditorTest;

std::vector<uint8_t> MapBytes() { return {editor.editorMap.get(), editor.editorMap.get() + editor.editorMapSize}; }

// A press of the letter with the modifiers held, one frame down and one up.
void PressKeys(uint16_t letter, bool control, bool shift) {
  input.KeyState[kKeyControl] = control;
  input.KeyState[kKeyShift] = shift;
  input.KeyState[letter] = 1;
  LevelEditorFrame();
  input.KeyState[letter] = 0;
  LevelEditorFrame();
  input.KeyState[kKeyControl] = 0;
  input.KeyState[kKeyShift] = 0;
}

TEST_F(EditorHistoryTest, ChangesOfOneCellComeBackInTurn) {
  EnterEditor(4);
  const std::vector<uint8_t> loaded = MapBytes();
  const size_t cell = static_cast<size_t>(LevelByteIndex(1, 2));  // view cell (2, 0)
  Pick(1);
  Frame(140, 20, false);  // drop: frame 2
  const std::vector<uint8_t> afterDrop = MapBytes();
  Pick(4);
  Frame(600, 20, false);  // let go over the palette: frame 5 is current, nothing placed
  Press(140, 20, 3);      // a stroke of frame 5 over the same cell
  ASSERT_EQ(editor.editorMap[cell], TileByteOfFrame(5));
  const std::vector<uint8_t> afterStroke = MapBytes();
  ASSERT_EQ(editor.undoHistory.size(), 2u);

  PressKeys(kKeyZ, true, false);
  EXPECT_EQ(MapBytes(), afterDrop);
  PressKeys(kKeyZ, true, false);
  EXPECT_EQ(MapBytes(), loaded);
  PressKeys(kKeyZ, true, false);  // nothing more to take back
  EXPECT_EQ(MapBytes(), loaded);
  PressKeys(kKeyY, true, false);
  EXPECT_EQ(MapBytes(), afterDrop);
  PressKeys(kKeyZ, true, true);
  EXPECT_EQ(MapBytes(), afterStroke);
  PressKeys(kKeyY, true, false);  // nothing more to put back
  EXPECT_EQ(MapBytes(), afterStroke);
}

TEST_F(EditorHistoryTest, OnlyAPressOfTheLetterWithControlActs) {
  EnterEditor(2);
  const std::vector<uint8_t> loaded = MapBytes();
  Pick(0);
  Frame(10, 10, false);
  Pick(0);
  Frame(80, 10, false);
  const std::vector<uint8_t> twoDrops = MapBytes();
  ASSERT_NE(twoDrops, loaded);

  PressKeys(kKeyZ, false, false);  // Z alone
  PressKeys(kKeyZ, false, true);   // Shift+Z
  EXPECT_EQ(MapBytes(), twoDrops);

  // Ctrl+Z held for many frames takes back one change.
  input.KeyState[kKeyControl] = 1;
  input.KeyState[kKeyZ] = 1;
  for (int i = 0; i < 10; ++i) LevelEditorFrame();
  input.KeyState[kKeyZ] = 0;
  input.KeyState[kKeyControl] = 0;
  LevelEditorFrame();
  EXPECT_EQ(editor.undoHistory.size(), 1u);
  EXPECT_EQ(editor.redoHistory.size(), 1u);
}

TEST_F(EditorHistoryTest, AStrokeThatLeavesTheMapAreaStaysOneChange) {
  EnterEditor(1);
  const std::vector<uint8_t> loaded = MapBytes();
  Pick(2);
  Frame(600, 300, false);
  Frame(10, 10, true);
  Frame(80, 10, true);
  Frame(520, 10, true);  // beside the view, the button still held
  Frame(150, 10, true);
  Frame(150, 10, false);
  EXPECT_EQ(editor.editorCellsWritten, 3u);
  ASSERT_EQ(editor.undoHistory.size(), 1u);
  EXPECT_TRUE(UndoEditorChange());
  EXPECT_EQ(MapBytes(), loaded);
}

}  // namespace
}  // namespace editortest
