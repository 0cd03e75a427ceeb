// Shared set-up of the title menu, new game, credits, settings and controls page tests: the
// window system on the headless display in a working folder of the test's own, the object
// lists with the ship, and the title screen's state as at start-up.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/screen_state.h"
#include "game/object_list.h"
#include "game/player_ship.h"
#include "game_test_support.h"
#include "gfx/asset_table.h"
#include "gfx/image_asset.h"
#include "screens/new_game.h"
#include "screens/title_screen.h"
#include "ui/dialog.h"
#include "ui_fixture.h"

namespace titletest {

using uitest::ClickItem;
using uitest::FindDialog;
using uitest::OpenTitles;
using uitest::ScreenX;
using uitest::ScreenY;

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
