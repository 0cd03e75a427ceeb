/*
 * Checks the way from the title menu into the editor: the E key opens the level-select dialog, its
 * radio buttons set the edited level, and its button loads that map and switches the screen. The
 * tests call the key handler and the button's action directly and judge the result by the shared
 * editor and screen state and by the titles of the open dialogs.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/input.h"
#include "core/screen_state.h"
#include "editor/editor_fixture.h"
#include "editor/level_editor.h"
#include "formats/data_files.h"
#include "ui/dialog.h"

namespace editortest {
namespace {

using LevelSelectTest = EditorTest;

TEST_F(LevelSelectTest, DialogOffersTheStarMapAndSixteenLevelsOnEditedLevel) {
  OpenLevelSelectDialog();
  Dialog* dialog = TopDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_STREQ(dialog->title, "Ion Tempest LevelEditor");
  EXPECT_EQ(dialog->x, 160);
  EXPECT_EQ(dialog->y, 120);
  EXPECT_EQ(dialog->width, 309);
  EXPECT_EQ(dialog->height, 223);
  EXPECT_EQ(editor.levelSelectOpen, 1);

  // The lists hold their items newest first; gather them in the order they were added.
  std::vector<std::tuple<uint16_t, std::string, int, int>> radios;
  // Inserting each item at the front turns the newest-first list round. All the buttons share one
  // variable, so choosing one replaces the choice before it.
  for (const RadioButtonItem* r = dialog->items->radioButtons; r != nullptr; r = r->next) {
    EXPECT_EQ(r->variable, &editor.editedLevel);
    radios.insert(radios.begin(), {r->value, r->text, r->x, r->y});
  }
  // Two columns of eight: level 8 is at (10, 152) and level 9 starts the second column at (100,
  // 54).
  std::vector<std::tuple<uint16_t, std::string, int, int>> expected{{0, "StarMap", 10, 30}};
  for (int n = 1; n <= 16; ++n)
    expected.emplace_back(n, "Level " + std::to_string(n), n <= 8 ? 10 : 100, 54 + 14 * ((n - 1) % 8));
  EXPECT_EQ(radios, expected);

  const ButtonItem* ok = dialog->items->buttons;
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->next, nullptr);
  EXPECT_STREQ(ok->text, "Ok!");
  EXPECT_EQ(std::make_tuple(ok->x, ok->y, ok->width, ok->height), std::make_tuple(115, 170, 50, 20));
  EXPECT_EQ(ok->action, StartLevelEditor);
  ASSERT_NE(dialog->items->labels, nullptr);
  EXPECT_STREQ(dialog->items->labels->text, "Select level to edit and press OK");

  // Open already: a second call adds nothing.
  OpenLevelSelectDialog();
  // A second dialog would show as the same title twice with '|' between.
  EXPECT_EQ(DialogTitles(), "Ion Tempest LevelEditor");
  CloseDialog(dialog);
  EXPECT_EQ(editor.levelSelectOpen, 0);
}

TEST_F(LevelSelectTest, OnePressOfEOpensTheDialogOnce) {
  input.KeyState[kKeyE] = 1;
  // Five calls with the key held stand for five frames of one press.
  for (int i = 0; i < 5; ++i) HandleTitleEditorKey();
  EXPECT_EQ(DialogTitles(), "Ion Tempest LevelEditor");
  // Closed by its close box while E is still down: it stays closed until the next press.
  CloseDialog(TopDialog());
  HandleTitleEditorKey();
  EXPECT_EQ(DialogTitles(), "");
  input.KeyState[kKeyE] = 0;
  // The handler has to be called once with the key up to notice the release; otherwise the next
  // press would look like the old one still held.
  HandleTitleEditorKey();
  EXPECT_EQ(DialogTitles(), "");
  input.KeyState[kKeyE] = 1;
  HandleTitleEditorKey();
  EXPECT_EQ(DialogTitles(), "Ion Tempest LevelEditor");
}

TEST_F(LevelSelectTest, OkEntersTheEditorWithTheChosenMapAndClosesTheDialog) {
  OpenLevelSelectDialog();
  editor.editedLevel = 0;
  StartLevelEditor(TopDialog());
  EXPECT_EQ(screen.screenState, kScreenEditor);
  EXPECT_EQ(editor.editorActive, 1);
  EXPECT_EQ(editor.levelSelectOpen, 0);
  EXPECT_EQ(DialogTitles(), "");
  EXPECT_EQ(editor.mapWidth, 400);
  ASSERT_NE(editor.editorMap, nullptr);
  // 400 columns by 400 rows, one byte for each cell.
  EXPECT_EQ(editor.editorMapSize, 160000u);
}

TEST_F(LevelSelectTest, AMissingMapFileIsNotEditedAndTheTitleMenuStays) {
  folder.Remove(LevelMapFile(5).c_str());
  OpenLevelSelectDialog();
  editor.editedLevel = 5;
  StartLevelEditor(TopDialog());
  EXPECT_EQ(screen.screenState, kScreenTitle);
  EXPECT_EQ(editor.editorActive, 0);
  EXPECT_EQ(editor.editorMap, nullptr);
  // The select dialog stays open beneath the notice, so another level can be chosen at once.
  EXPECT_EQ(DialogTitles(), "Ion Tempest LevelEditor|Message");
  const LabelItem* label = TopDialog()->items->labels;
  ASSERT_NE(label, nullptr);
  EXPECT_NE(std::string(label->text).find(LevelMapFile(5).c_str()), std::string::npos) << label->text;

  // Another try replaces the notice instead of piling a second one on it.
  StartLevelEditor(openDialogs.get());
  EXPECT_EQ(DialogTitles(), "Ion Tempest LevelEditor|Message");

  editor.editedLevel = 6;
  StartLevelEditor(openDialogs.get());
  EXPECT_EQ(screen.screenState, kScreenEditor);
  // Entering the editor closes the select dialog but leaves the earlier notice open.
  EXPECT_EQ(DialogTitles(), "Message");
}

}  // namespace
}  // namespace editortest
