// The save and load dialogs: the striped bands, the seven buttons and what they do, the
// slot labels for every kind of slot file, and the one open flag the two dialogs share.
#include "screens/save_dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "campaign/campaign.h"
#include "campaign_fixture.h"
#include "core/screen_state.h"
#include "formats/data_files.h"
#include "formats/saved_game_format.h"
#include "game/player.h"
#include "game/saved_game.h"
#include "gfx/colour_tables.h"
#include "ui/dialog.h"

namespace {

using campaigntest::CampaignTest;
using campaigntest::FindDialog;
using campaigntest::ReadBytes;
using campaigntest::WriteBytes;

// Builds a record of the full kSavedGameSize, all zero but for the planet number, stored low byte
// first: 16 becomes the bytes 16, 0 and 65535 becomes 255, 255.
std::vector<uint8_t> RecordOnPlanet(uint16_t planet) {
  std::vector<uint8_t> b(kSavedGameSize, 0);
  b[kSaveCurrentPlanet] = static_cast<uint8_t>(planet);
  b[kSaveCurrentPlanet + 1] = static_cast<uint8_t>(planet >> 8);
  return b;
}

// The buttons of a dialog by their y, and the labels' texts by their y.
std::map<int, const ButtonItem*> ButtonsByRow(const Dialog* d) {
  std::map<int, const ButtonItem*> rows;
  // Keyed by y, so the order of the list does not matter. Two buttons on one row would leave a
  // single entry, which the callers' count of seven would show.
  for (const ButtonItem* b = d->items->buttons; b != nullptr; b = b->next) rows[b->y] = b;
  return rows;
}
std::map<int, std::string> LabelsByRow(const Dialog* d) {
  std::map<int, std::string> rows;
  for (const LabelItem* l = d->items->labels; l != nullptr; l = l->next) {
    // The column is checked here, for each test that reads labels, since the map keeps only y and
    // text.
    EXPECT_EQ(l->x, 130);
    rows[l->y] = l->text;
  }
  return rows;
}

using SaveDialogs = CampaignTest;

TEST_F(SaveDialogs, BothDialogsHaveSevenStripedBandsWithAButtonOnEach) {
  struct Case {
    void (*show)();
    const char* title;
    const char* word;
  } cases[] = {{ShowSaveDialog, "** SAVE Game **", "Save"}, {ShowLoadDialog, "** LOAD Game **", "Load"}};
  const uint8_t dark = NearestColour(100, 100, 100);
  const uint8_t light = NearestColour(140, 140, 140);
  // If both greys fell on the same palette entry, the band check below would pass on a canvas
  // without stripes.
  ASSERT_NE(dark, light);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    c.show();
    Dialog* d = FindDialog(c.title);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->openFlag, &saveDialogs.saveDialogOpen);
    EXPECT_EQ(d->x, 166);
    EXPECT_EQ(d->y, 100);
    ASSERT_EQ(d->canvas->width, 300);
    ASSERT_EQ(d->canvas->height, 168);
    // Each band is 24 rows high and 168 / 24 gives seven: rows 0 to 23 are dark, 24 to 47 light,
    // and the last, 144 to 167, dark again. The three columns lie outside the buttons, which cover
    // 10 to 109.
    for (int y = 0; y < 168; ++y)
      for (int x : {0, 150, 299})
        ASSERT_EQ(d->canvas->pixels[y * d->canvas->pitch + x], (y / 24) % 2 == 0 ? dark : light) << x << ", " << y;

    const auto buttons = ButtonsByRow(d);
    ASSERT_EQ(buttons.size(), 7u);
    for (int k = 1; k <= 7; ++k) {
      // Each button starts two rows into its band: the seventh at 2 + 24 * 6 = 146, ending at 165
      // inside the band that ends at 167.
      const int y = 2 + 24 * (k - 1);
      ASSERT_TRUE(buttons.count(y)) << k;
      const ButtonItem* b = buttons.at(y);
      EXPECT_EQ(b->text, std::string(c.word) + " [Slot " + std::to_string(k) + "]");
      EXPECT_EQ(b->x, 10);
      EXPECT_EQ(b->width, 100);
      EXPECT_EQ(b->height, 20);
    }
    // Both dialogs share the flag, so the load dialog of the next case can open only after this
    // close has cleared it.
    CloseDialog(d);
    EXPECT_EQ(saveDialogs.saveDialogOpen, 0);
  }
}

TEST_F(SaveDialogs, TheSlotLabelsNameThePlanetOfTheSavedGameOrTellWhyThereIsNone) {
  WriteBytes(SavedGameFile(1).c_str(), RecordOnPlanet(0));
  // slot 2: no file
  WriteBytes(SavedGameFile(3).c_str(), {});
  // 15 is the last planet number with a name and 16 the first one refused; 65535 also fills the
  // high byte.
  WriteBytes(SavedGameFile(4).c_str(), RecordOnPlanet(15));
  WriteBytes(SavedGameFile(5).c_str(), RecordOnPlanet(16));
  WriteBytes(SavedGameFile(6).c_str(), RecordOnPlanet(65535));
  // Planet 3 is in range, so only the length of 200 bytes can make this slot a damaged one.
  std::vector<uint8_t> shortFile = RecordOnPlanet(3);
  shortFile.resize(200);
  WriteBytes(SavedGameFile(7).c_str(), shortFile);

  ShowLoadDialog();
  Dialog* d = FindDialog("** LOAD Game **");
  ASSERT_NE(d, nullptr);
  const auto labels = LabelsByRow(d);
  // A missing file and a file of zero bytes both count as empty; damaged is kept for files with
  // content that cannot be used.
  const char* expected[7] = {"Regulus",        "[Empty Slot]",   "[Empty Slot]",  "Death Planet",
                             "[Damaged Slot]", "[Damaged Slot]", "[Damaged Slot]"};
  ASSERT_EQ(labels.size(), 7u);
  for (int k = 1; k <= 7; ++k) {
    const int y = 6 + 24 * (k - 1);
    ASSERT_TRUE(labels.count(y)) << k;
    EXPECT_EQ(labels.at(y), expected[k - 1]) << "slot " << k;
  }
}

TEST_F(SaveDialogs, WhileOneIsOpenTheOtherDoesNotOpen) {
  ShowSaveDialog();
  ShowLoadDialog();
  ShowSaveDialog();
  ASSERT_NE(openDialogs, nullptr);
  EXPECT_EQ(openDialogs->next, nullptr);
  EXPECT_STREQ(openDialogs->title, "** SAVE Game **");
  // Frees the shared flag, so that the second half can try the opposite order, with the load
  // dialog first.
  CloseDialog(openDialogs.get());
  ShowLoadDialog();
  ShowSaveDialog();
  ASSERT_NE(openDialogs, nullptr);
  EXPECT_EQ(openDialogs->next, nullptr);
  EXPECT_STREQ(openDialogs->title, "** LOAD Game **");
}

TEST_F(SaveDialogs, AButtonClosesItsDialogThenSavesOrLoadsItsSlot) {
  player.score = 31337;
  ShowSaveDialog();
  Dialog* save = FindDialog("** SAVE Game **");
  ASSERT_NE(save, nullptr);
  // Row 2 + 24 * 4 = 98 is the button of slot 5. The action closes the dialog that owns this item,
  // so neither pointer may be used after the call.
  const ButtonItem* saveFifth = ButtonsByRow(save).at(2 + 24 * 4);
  saveFifth->action(save);
  EXPECT_EQ(openDialogs, nullptr);
  EXPECT_EQ(ReadBytes(SavedGameFile(5).c_str()).size(), kSavedGameSize);
  for (int k : {1, 2, 3, 4, 6, 7}) EXPECT_FALSE(std::filesystem::exists(SlotFileName(k))) << k;

  // Score and screen are set to other values first, so the checks at the end can pass only if
  // loading changed them.
  player.score = 0;
  screen.screenState = kScreenTitle;
  ShowLoadDialog();
  Dialog* load = FindDialog("** LOAD Game **");
  ASSERT_NE(load, nullptr);
  EXPECT_EQ(LabelsByRow(load).at(6 + 24 * 4), "Regulus");
  ButtonsByRow(load).at(2 + 24 * 4)->action(load);
  EXPECT_EQ(FindDialog("** LOAD Game **"), nullptr);
  EXPECT_EQ(player.score, 31337u);
  EXPECT_EQ(screen.screenState, kScreenPlanet);
}

}  // namespace
