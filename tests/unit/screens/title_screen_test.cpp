// The title menu: its areas and their bounds, the picture's life, the continue area with
// its message, held buttons, and clicks that land on a dialog lying over an area.
#include "screens/title_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/screen_state.h"
#include "game/player.h"
#include "gfx/asset_table.h"
#include "screens/credits.h"
#include "screens/new_game.h"
#include "screens/settings_dialog.h"
#include "test_support.h"
#include "title_fixture.h"
#include "ui/message_box.h"

namespace {

using titletest::FindDialog;
using titletest::OpenTitles;
using Titles = std::vector<std::string>;

class TitleScreenTest : public titletest::TitleTest {};

TEST_F(TitleScreenTest, AreasHoldTheirBoundsInclusive) {
  for (int area = 0; area < kTitleAreaCount; ++area) {
    const ScreenBox b = kTitleAreaBoxes[area];
    const int midX = (b.left + b.right) / 2, midY = (b.top + b.bottom) / 2;
    struct Probe {
      int x, y, area;
    } probes[] = {
        {b.left, b.top, area},  {b.right, b.bottom, area}, {b.left, b.bottom, area}, {b.right, b.top, area},
        {b.left - 1, midY, -1}, {b.right + 1, midY, -1},   {midX, b.top - 1, -1},    {midX, b.bottom + 1, -1},
    };
    for (const Probe& p : probes)
      EXPECT_EQ(TitleAreaAt(static_cast<int16_t>(p.x), static_cast<int16_t>(p.y)), p.area)
          << "area " << area << " at " << p.x << ", " << p.y;
  }
  EXPECT_EQ(TitleAreaAt(320, 400), -1);
  EXPECT_EQ(TitleAreaAt(0, 0), -1);
}

TEST_F(TitleScreenTest, ThePictureIsLoadedOnEntryAndReleasedOnLeaving) {
  // Without its file the menu is black, whatever the back buffer held.
  uitest::MouseAt(639, 479);
  FillBackBuffer(9);
  TitleScreenFrame();
  EXPECT_EQ(ShownPixel(300, 200), 0);
  screen.screenState = kScreenWaitRelease;  // leaving and coming back reads the file again
  TitleScreenFrame();
  screen.screenState = kScreenTitle;

  std::vector<uint8_t> picture(640 * 480);
  for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<uint8_t>(i % 640 / 3);
  folder.Write(kTitlePictureFile, picture);

  TitleScreenFrame();
  EXPECT_EQ(title.titlePictureStale, 0);
  EXPECT_EQ(assets.titlePicture.byteSize, 640u * 480u);
  EXPECT_EQ(ShownPixel(300, 200), 100);
  EXPECT_EQ(ShownPixel(30, 470), 10);

  // The quit area leaves the menu: the picture goes with it.
  ClickTitle(500, 430);
  EXPECT_EQ(screen.screenState, kScreenQuit);
  EXPECT_EQ(assets.titlePicture.data, nullptr);
  EXPECT_EQ(title.titlePictureStale, 1);

  // Back on the menu, it is read again.
  screen.screenState = kScreenTitle;
  TitleScreenFrame();
  EXPECT_EQ(assets.titlePicture.byteSize, 640u * 480u);
  EXPECT_EQ(title.titlePictureStale, 0);
}

TEST_F(TitleScreenTest, ContinueWithoutAGameShowsItsMessageOnceHoweverLongTheButtonIsHeld) {
  uitest::MouseAt(100, 430);
  uitest::MouseButton(true);
  for (int frame = 0; frame < 10; ++frame) TitleScreenFrame();
  uitest::MouseButton(false);
  TitleScreenFrame();
  EXPECT_EQ(OpenTitles(), Titles{"Message"});
  EXPECT_EQ(messageBox.messageId, 11);
  EXPECT_EQ(screen.screenState, kScreenTitle);
  Dialog* box = FindDialog("Message");
  ASSERT_NE(box, nullptr);
  ASSERT_NE(box->items->labels, nullptr);
  // Shown flowed: its line feed is a blank like the others.
  std::string text = box->items->labels->text;
  std::replace(text.begin(), text.end(), '\n', ' ');
  EXPECT_EQ(text, "No game in progress. Please start a new game...");

  // Closed with its button, a new click shows it again.
  titletest::ClickItem(box, 125, 92);
  EXPECT_EQ(openDialogs, nullptr);
  ClickTitle(100, 430);
  EXPECT_EQ(OpenTitles(), Titles{"Message"});
}

TEST_F(TitleScreenTest, ContinueWithAGameGoesBackToWhereItWasLeft) {
  screen.gameInProgress = 1;
  screen.continueState = kScreenStarFlight;
  ClickTitle(kTitleAreaBoxes[kAreaContinue].left, kTitleAreaBoxes[kAreaContinue].bottom);
  EXPECT_EQ(screen.screenState, kScreenStarFlight);
  EXPECT_EQ(openDialogs, nullptr);
}

TEST_F(TitleScreenTest, TheAreasOpenTheirWindowsOnceEach) {
  struct Case {
    int x, y;
    const char* title;
  } cases[] = {{100, 330, "Start New Game"}, {500, 330, "Ion Tempest Settings"}, {560, 380, "Credits"}};
  for (const Case& c : cases) {
    while (openDialogs != nullptr) CloseDialog(openDialogs.get());
    uitest::MouseAt(c.x, c.y);
    uitest::MouseButton(true);
    for (int frame = 0; frame < 5; ++frame) TitleScreenFrame();
    uitest::MouseButton(false);
    TitleScreenFrame();
    EXPECT_EQ(OpenTitles(), Titles{c.title}) << c.title;
  }
}

TEST_F(TitleScreenTest, ANewGameClickWhileItsDialogIsOpenKeepsTheChoice) {
  ClickTitle(100, 330);
  Dialog* dialog = FindDialog("Start New Game");
  ASSERT_NE(dialog, nullptr);
  titletest::ClickItem(dialog, 10, 58);   // "Hard"
  titletest::ClickItem(dialog, 120, 44);  // "Space Flight Mode"
  ASSERT_EQ(newGameChoice.difficulty, kHard);
  ASSERT_EQ(newGameChoice.gameMode, kSpaceFlightMode);

  ClickTitle(20, 340);  // the new-game area, beside the dialog
  EXPECT_EQ(newGameChoice.difficulty, kHard);
  EXPECT_EQ(newGameChoice.gameMode, kSpaceFlightMode);
  EXPECT_EQ(OpenTitles(), Titles{"Start New Game"});
}

TEST_F(TitleScreenTest, AClickOnADialogOverAnAreaIsNotTheAreas) {
  // The new-game dialog reaches over the left end of the settings area (x 431 to 469).
  ClickTitle(100, 330);
  ClickTitle(440, 330);
  EXPECT_EQ(OpenTitles(), Titles{"Start New Game"});
  ClickTitle(480, 330);
  EXPECT_EQ(OpenTitles(), (Titles{"Start New Game", "Ion Tempest Settings"}));

  // The credits window covers the quit area up to x 511; beside it the area acts.
  while (openDialogs != nullptr) CloseDialog(openDialogs.get());
  OpenCredits();
  ClickTitle(500, 430);
  EXPECT_EQ(screen.screenState, kScreenTitle);
  ClickTitle(520, 430);
  EXPECT_EQ(screen.screenState, kScreenQuit);
}

}  // namespace
