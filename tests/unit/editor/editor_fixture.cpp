/*
 * Runs the level editor without a real window, on made-up level files, and feeds it pointer,
 * button and key state one frame at a time. SetUp clears the global dialogs, input and editor
 * state and lends the asset table test tile pictures; TearDown clears them again and gives the old
 * pictures back. In between, the input helpers all end in LevelEditorFrame, so each call advances
 * the editor by at least one frame.
 */
#include "editor/editor_fixture.h"

#include <fstream>
#include <iterator>

#include "core/input.h"
#include "core/screen_state.h"
#include "editor/level_editor.h"
#include "formats/data_files.h"
#include "gfx/asset_table.h"
#include "gfx/frame.h"
#include "platform/headless_control.h"
#include "platform/whole_file.h"
#include "state_records.h"
#include "test_support.h"
#include "ui/dialog.h"
#include "ui/window_font.h"
#include "ui/window_system.h"

namespace editortest {

std::vector<uint8_t> LevelBytes(size_t size) {
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = LevelByte(i);
  return bytes;
}

// A file that cannot be opened gives an empty vector, just as an empty file does.
std::vector<uint8_t> FileBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Dialog* TopDialog() {
  Dialog* last = openDialogs.get();
  while (last != nullptr && last->next != nullptr) last = last->next.get();
  return last;
}

// Titles run from the head of the list to TopDialog's, as in "A|B"; with no dialog open the text
// is empty.
std::string DialogTitles() {
  std::string text;
  for (const Dialog* d = openDialogs.get(); d != nullptr; d = d->next.get()) {
    if (d != openDialogs.get()) text += '|';
    text += d->title;
  }
  return text;
}

void EditorTest::SetUp() {
  StartHeadlessForTest();
  SetUpWindowFont();
  SetUpWindowIcons();
  while (openDialogs != nullptr) CloseDialog(openDialogs.get());
  ResetStateRecords();
  input.KeyState.fill(0);
  SetTestButton(platform::MouseButton::Left, false);
  platform::headless::SetPointer(0, 0);

  for (int n = 1; n <= 16; ++n) folder.Write(LevelMapFile(n).c_str(), LevelBytes());
  std::vector<uint8_t> star(kStarMapBytes);
  // Tile numbers run from 0 to 61 and start over, so entry 62 repeats entry 0.
  for (size_t i = 0; i < star.size(); ++i) star[i] = static_cast<uint8_t>(TileByteOfNumber(i % 62));
  folder.Write(kStarMapFile, star);

  savedTiles_ = std::exchange(assets.tileImages, PictureView(levelTiles.asset));
  savedStarTiles_ = std::exchange(assets.starTiles, PictureView(starTileStrip.asset));

  // Flags not named here fall back to their defaults, so nothing carries over from an earlier
  // test.
  screen = ScreenFlags{.screenState = kScreenTitle, .windowSystemActive = 1};
  FillBackBuffer(kScreenFill);
}

void EditorTest::TearDown() {
  while (openDialogs != nullptr) CloseDialog(openDialogs.get());
  ResetStateRecords();
  assets.tileImages = std::move(savedTiles_);
  assets.starTiles = std::move(savedStarTiles_);
  input.KeyState.fill(0);
  SetTestButton(platform::MouseButton::Left, false);
  StopHeadlessForTest();
}

// A failed ASSERT leaves only this helper; the calling test runs on.
void EditorTest::EnterEditor(uint16_t level) {
  OpenLevelSelectDialog();
  ASSERT_NE(TopDialog(), nullptr);
  editor.editedLevel = level;
  StartLevelEditor(TopDialog());
  ASSERT_EQ(screen.screenState, kScreenEditor);
  ASSERT_EQ(editor.editorActive, 1);
}

void EditorTest::Frame(int x, int y, bool down) {
  platform::headless::SetPointer(x, y);
  SetTestButton(platform::MouseButton::Left, down);
  LevelEditorFrame();
}

// The closing frame releases the button at the same point, so 3 held frames make 4 editor frames.
void EditorTest::Press(int x, int y, int frames) {
  for (int i = 0; i < frames; ++i) Frame(x, y, true);
  Frame(x, y, false);
}

// Slot 2 is pressed at y 230. The button stays down afterwards.
void EditorTest::Pick(int slot) { Frame(580, 100 + 65 * slot, true); }

void EditorTest::PressEscape() {
  input.KeyState[kKeyEscape] = 1;
  LevelEditorFrame();
  input.KeyState[kKeyEscape] = 0;
}

}  // namespace editortest
