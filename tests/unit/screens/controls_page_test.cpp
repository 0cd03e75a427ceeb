// The controls page of the title menu: opened once by H, listing the keys as bound, closed
// by its "Ok!" button.
#include "screens/controls_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/input.h"
#include "title_fixture.h"
#include "ui/controls_file.h"

namespace {

using Titles = std::vector<std::string>;

class ControlsPageTest : public titletest::TitleTest {};

// The page's lines from top to bottom (the list holds the newest label first).
std::vector<std::string> PageLines(const Dialog* d) {
  std::vector<std::string> lines;
  // Inserting each text at the front turns the newest-first list round. The texts are copied, so
  // the result outlives the dialog.
  for (const LabelItem* l = d->items->labels; l != nullptr; l = l->next) lines.insert(lines.begin(), l->text);
  return lines;
}

// The key state stays 1 for as long as H is held while the handler runs again and again, so it has
// to react to the change from up to down. A call that sees the key up is what arms it for the next
// press.
TEST_F(ControlsPageTest, HOpensThePageOncePerPressAndOkClosesIt) {
  input.KeyState[kKeyH] = 1;
  HandleTitleHelpKey();
  ASSERT_EQ(titletest::OpenTitles(), Titles{"Controls"});
  CloseDialog(openDialogs.get());
  HandleTitleHelpKey();  // still the same press
  EXPECT_EQ(openDialogs, nullptr);
  input.KeyState[kKeyH] = 0;
  HandleTitleHelpKey();
  input.KeyState[kKeyH] = 1;
  HandleTitleHelpKey();
  ASSERT_EQ(titletest::OpenTitles(), Titles{"Controls"});
  input.KeyState[kKeyH] = 0;

  const ButtonItem* ok = openDialogs->items->buttons;
  ASSERT_NE(ok, nullptr);
  EXPECT_STREQ(ok->text, "Ok!");
  EXPECT_EQ(ok->next, nullptr);
  Dialog* d = openDialogs.get();
  // The button's own corner is enough to hit it. Closing must also clear controlsPage.open, not
  // just remove the dialog.
  titletest::ClickItem(d, ok->x, ok->y);
  EXPECT_EQ(openDialogs, nullptr);
  EXPECT_EQ(controlsPage.open, 0);
}

TEST_F(ControlsPageTest, TheKeysAreTheBoundOnesAndTheDifficultiesTheirGifts) {
  // Two lines for one action add up, in file order: SPACE then RETURN, F5 then H. Special2 changes
  // only the middle one of the three specials, and Pause, not named here, keeps its P and PAUSE.
  const std::string text = "Fire SPACE\nFire RETURN\nDock L\nSpecial2 Q\nHelp F5\nHelp H\n";
  ApplyControlsText({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  OpenControlsPage();
  ASSERT_NE(openDialogs, nullptr);
  const std::vector<std::string> lines = PageLines(openDialogs.get());
  // Looks for a part of a line anywhere on the page, so the checks don't depend on the layout.
  auto has = [&](const std::string& wanted) {
    for (const std::string& line : lines)
      if (line.find(wanted) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("Fire: SPACE RETURN ")) << lines[2];
  EXPECT_TRUE(has("Dock at a planet: L"));
  EXPECT_TRUE(has("Specials: F1 / Q / F3"));
  EXPECT_TRUE(has("Pause: P PAUSE"));
  EXPECT_TRUE(has("Screenshot: PRINTSCREEN F11"));
  EXPECT_TRUE(has("This page, on the title menu: F5 H"));
  EXPECT_TRUE(has("ARCADE MODE"));
  EXPECT_TRUE(has("SPACE FLIGHT MODE"));
  EXPECT_TRUE(has("Easy: 2000 money, 5 ships, one of each of the three specials."));
  EXPECT_TRUE(has("Medium: 1000 money, 4 ships, no specials."));
  EXPECT_TRUE(has("Hard: no money, 2 ships, no specials."));
}

TEST_F(ControlsPageTest, WhatTheFileDidNotUnderstandIsNamedOnceBesideItsFolder) {
  const std::string text = "Jump X\nFire SPACE\n\nMusicVolume loud\n";
  ApplyControlsText({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  // Every call opens a new page and closes it again. The first opening uses up the complaint, so
  // the second one ends with the folder line.
  auto lastLine = [] {
    OpenControlsPage();
    std::vector<std::string> lines = PageLines(openDialogs.get());
    CloseDialog(openDialogs.get());
    return lines.back();
  };
  EXPECT_EQ(lastLine(), "Not understood in Controls.cfg, left out: line 1: Jump X; line 4: MusicVolume loud.");
  const std::string folderLine = lastLine();
  EXPECT_EQ(folderLine.find("  Controls.cfg is in "), 0u) << folderLine;
  EXPECT_NE(folderLine.find(std::filesystem::current_path().filename().string()), std::string::npos) << folderLine;
}

}  // namespace
