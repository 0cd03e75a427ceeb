// Shared set-up of the title menu, new game, message box, credits and settings tests: the
// window system on the headless display in a working folder of the test's own, the object
// lists with the ship, and the title screen's state as at start-up.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/screen_state.h"
#include "game/game_test_support.h"
#include "game/object_list.h"
#include "game/player_ship.h"
#include "gfx/asset_table.h"
#include "gfx/image_asset.h"
#include "screens/new_game.h"
#include "screens/title_screen.h"
#include "ui/dialog.h"
#include "ui_fixture.h"

namespace titletest {

// Titles of the open dialogs, in list order.
inline std::vector<std::string> OpenTitles() {
  std::vector<std::string> titles;
  for (const Dialog* d = openDialogs.get(); d != nullptr; d = d->next.get()) titles.push_back(d->title);
  return titles;
}

inline Dialog* FindDialog(const std::string& title) {
  for (Dialog* d = openDialogs.get(); d != nullptr; d = d->next.get())
    if (title == d->title) return d;
  return nullptr;
}

// Screen point of canvas point (cx, cy) of the dialog, as the mouse counts it.
inline int ScreenX(const Dialog* d, int cx) { return d->x + 5 + cx; }
inline int ScreenY(const Dialog* d, int cy) { return d->y + 20 + cy; }

// A click on the item whose top-left is (cx, cy) in the dialog's canvas.
inline void ClickItem(const Dialog* d, int cx, int cy) { uitest::ClickAt(ScreenX(d, cx + 3), ScreenY(d, cy + 3)); }

class TitleTest : public uitest::WindowSystemTest {
 protected:
  void SetUp() override {
    WindowSystemTest::SetUp();
    static bool listsMade = false;
    if (!listsMade) {
      SetUpObjectLists();
      CreatePlayerShip();
      listsMade = true;
    }
    screen = ScreenFlags{.screenState = kScreenTitle, .windowSystemActive = 1};
    title.titlePictureStale = 1;
    FreeImageAsset(assets.titlePicture);
  }
  void TearDown() override {
    FreeImageAsset(assets.titlePicture);
    title.titlePictureStale = 1;
    WindowSystemTest::TearDown();
  }

  // One title frame with the button held at (x, y), and one with it released.
  static void ClickTitle(int x, int y) {
    uitest::MouseAt(x, y);
    uitest::MouseButton(true);
    TitleScreenFrame();
    uitest::MouseButton(false);
    TitleScreenFrame();
  }

  ScopedDataFolder folder;
};

}  // namespace titletest
