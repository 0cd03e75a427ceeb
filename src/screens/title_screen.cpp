#include "screens/title_screen.h"

#include <cstring>

#include "core/input.h"
#include "core/screen_state.h"
#include "editor/level_editor.h"
#include "gfx/asset_table.h"
#include "gfx/blit.h"
#include "gfx/frame.h"
#include "screens/controls_page.h"
#include "screens/credits.h"
#include "screens/new_game.h"
#include "screens/options_window.h"
#include "screens/save_dialogs.h"
#include "screens/settings_dialog.h"
#include "ui/dialog.h"
#include "ui/message_box.h"
#include "ui/window_system.h"

TitleState title;

namespace {

void ContinueArea() {
  if (screen.gameInProgress) screen.screenState = screen.continueState;
  else ShowMessage("No game in progress.\nPlease start a new game...", 11);
}

void QuitArea() { screen.screenState = kScreenQuit; }

// The windows whose buttons act on the title's state go with it; a message box stays until
// its "Ok!".
void CloseTitleDialogs() {
  CloseDialogWithFlag(&newGameDialog.newGameDialogOpen);
  CloseDialogWithFlag(&settingsDialog.settingsDialogOpen);
  CloseDialogWithFlag(&credits.creditsOpen);
  CloseDialogWithFlag(&editor.levelSelectOpen);
  CloseDialogWithFlag(&saveDialogs.saveDialogOpen);
  CloseOptionsWindow();
}

void ClearScreen() {
  FrameLock lock;
  if (!lock.locked) return;
  for (int y = 0; y < screenTarget.height; ++y)
    std::memset(screenTarget.pixels + static_cast<size_t>(y) * screenTarget.pitch, 0, screenTarget.width);
}

}  // namespace

void (*const titleAreaActions[kTitleAreaCount])() = {
    OpenNewGameDialog, ShowLoadDialog, ContinueArea, OpenSettingsDialog, OpenCredits, QuitArea,
};

int TitleAreaAt(int16_t x, int16_t y) {
  for (int i = 0; i < kTitleAreaCount; ++i)
    if (kTitleAreaBoxes[i].Contains(x, y)) return i;
  return -1;
}

void TitleScreenFrame() {
  if (title.titlePictureStale) {
    title.titlePictureStale = 0;
    LoadScreenBackground(assets.titlePicture, kTitlePictureFile);
  }
  if (assets.titlePicture.byteSize == 0)
    ClearScreen();  // without its picture the menu is black, not what was drawn before
  else DrawImage(&assets.titlePicture, &screenTarget, 0, 0);

  // A held button repeats the area's action on every frame; the dialogs ignore it while
  // they are open, the message box while it shows the same message.
  if (ScreenClicked()) {
    int16_t x = 0, y = 0;
    GetMousePosition(&x, &y);
    int area = TitleAreaAt(x, y);
    if (area >= 0) titleAreaActions[area]();
    // This press belongs to the title: a window it has just opened under the pointer
    // must not take it as a press of its own.
    if (openDialogs != nullptr) press.mouseHeld = 1;
  }

  // E opens the level editor's dialog; no menu area leads there.
  HandleTitleEditorKey();
  // The help key (H unless Controls.cfg binds Help elsewhere) opens the controls page.
  HandleTitleHelpKey();
  // O opens the options window.
  HandleTitleOptionsKey();

  PresentFrame();

  if (screen.screenState != kScreenTitle) {
    title.titlePictureStale = 1;
    FreeImageAsset(assets.titlePicture);
    CloseTitleDialogs();
  }
}
