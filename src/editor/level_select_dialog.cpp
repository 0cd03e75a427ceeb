// The way into the editor: the level-select dialog, opened by E on the title menu.
#include <string>

#include "core/input.h"
#include "core/screen_state.h"
#include "editor/editor_notice.h"
#include "editor/level_editor.h"
#include "gfx/asset_table.h"
#include "ui/dialog.h"

namespace {

// Entry n - 1 names level n; the star map gets its own button in the dialog.
const char* const levelNames[kEditLastLevel] = {"Level 1",  "Level 2",  "Level 3",  "Level 4",  "Level 5",  "Level 6",
                                                "Level 7",  "Level 8",  "Level 9",  "Level 10", "Level 11", "Level 12",
                                                "Level 13", "Level 14", "Level 15", "Level 16"};

}  // namespace

void OpenLevelSelectDialog() {
  if (editor.levelSelectOpen) return;
  Dialog* dialog = CreateDialog(CreateCanvas(300, 200));
  SetDialogOpenFlag(dialog, &editor.levelSelectOpen);
  dialog->title = "Ion Tempest LevelEditor";
  AddLabel(dialog->items.get(), editor.selectLabel, 10, 5);
  // The star map and the sixteen levels share editedLevel, so the chosen button's number is the
  // map that StartLevelEditor loads.
  AddRadioButton(dialog->items.get(), kEditStarMap, "StarMap", 10, 30, &editor.editedLevel);
  for (uint16_t n = 1; n <= kEditLastLevel; ++n) {
    // Two columns of eight: level 8 lands at x 10, y 152, and level 9 starts the second column at
    // x 100, y 54.
    int16_t x = n <= 8 ? 10 : 100;
    int16_t y = static_cast<int16_t>(54 + 14 * ((n - 1) % 8));
    AddRadioButton(dialog->items.get(), n, levelNames[n - 1], x, y, &editor.editedLevel);
  }
  AddButton(dialog->items.get(), "Ok!", 115, 170, 50, 20, StartLevelEditor);
  ShowDialog(dialog, 160, 120);
}

void HandleTitleEditorKey() {
  uint8_t down = IsKeyDown(kKeyE);
  if (down && !editor.editorKeyWasDown) OpenLevelSelectDialog();
  editor.editorKeyWasDown = down;
}

void StartLevelEditor(Dialog* dialog) {
  // A failed load changes nothing, so the return below leaves the screen state and the picture as
  // they were.
  if (!LoadEditorLevel(editor.editedLevel)) {
    // Nothing to edit: the title menu stays, and so does the dialog for another choice.
    const char* name = EditorMapFile(editor.editedLevel);
    // The name can be null, which must not reach the string addition.
    std::string text =
        std::string("The map file ") + (name != nullptr ? name : "?") + " cannot be read, so it cannot be edited.";
    ShowEditorNotice(text.c_str());
    return;
  }
  editor.editorActive = 1;
  screen.screenState = kScreenEditor;
  FreeImageAsset(assets.editorPicture);
  LoadScreenBackground(assets.editorPicture, kEditorPictureFile);
  // Closed last, and only after a successful load.
  CloseDialog(dialog);
}
