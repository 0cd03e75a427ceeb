// The "Select Mission" dialog: which planets it offers and where, the choice it starts
// with and the picture that follows it, accepting a mission in either mode, and the closing
// message once every planet is rescued.
#include "screens/mission_dialog.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "campaign/campaign.h"
#include "campaign_fixture.h"
#include "core/screen_state.h"
#include "gfx/asset_table.h"
#include "screens/new_game.h"
#include "ui/dialog.h"

namespace {

using campaigntest::CampaignTest;
using campaigntest::FindDialog;

// Takes planet numbers from 1 while planetTable counts from 0: Rescue({1, 3}) marks entries 0 and
// 2.
void Rescue(std::initializer_list<int> numbers) {
  for (int n : numbers) planetTable[static_cast<size_t>(n - 1)].done = 1;
}

// The rows of the open dialog: value -> (y, text).
std::map<uint16_t, std::pair<int, std::string>> Rows(const Dialog* d) {
  std::map<uint16_t, std::pair<int, std::string>> rows;
  for (const RadioButtonItem* r = d->items->radioButtons; r != nullptr; r = r->next) {
    // Checked for each row, since a button tied to another variable would draw correctly but
    // choose nothing.
    EXPECT_EQ(r->variable, &missionDialog.selectedMission);
    EXPECT_EQ(r->x, 10);
    rows[r->value] = {r->y, r->text};
  }
  return rows;
}

// Expectations don't stop the test, so null can come back; callers must assert before they use the
// result.
ButtonItem* OnlyButton(const Dialog* d) {
  ButtonItem* b = d->items->buttons;
  EXPECT_NE(b, nullptr);
  EXPECT_TRUE(b == nullptr || b->next == nullptr);
  return b;
}

using MissionDialog = CampaignTest;

// With planets 1 and 3 rescued, 14 of the 16 remain, and the lowest open number, 2, is the one
// chosen at the start.
TEST_F(MissionDialog, OffersTheOpenPlanetsInRowsKeptByPlanetAndChoosesTheFirst) {
  Rescue({1, 3});
  campaign.missionActive = 0;
  ShowMissionDialog();
  Dialog* d = FindDialog("Select Mission");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->x, 120);
  EXPECT_EQ(d->y, 90);
  EXPECT_EQ(d->canvas->width, 400);
  EXPECT_EQ(d->canvas->height, 300);
  EXPECT_EQ(d->openFlag, &missionDialog.missionDialogOpen);
  EXPECT_EQ(missionDialog.missionDialogOpen, 1);

  const auto rows = Rows(d);
  ASSERT_EQ(rows.size(), 14u);
  EXPECT_FALSE(rows.count(1));
  EXPECT_FALSE(rows.count(3));  // "Tau Alpha" leaves its row empty
  for (uint16_t n = 2; n <= 16; ++n) {
    if (n == 3) continue;
    ASSERT_TRUE(rows.count(n)) << n;
    // The row belongs to the planet number and doesn't close up: planet 2 sits at 44 and planet 4
    // at 72, with 58 left free for planet 3. Planet 16 ends at 240, above the button at 260.
    EXPECT_EQ(rows.at(n).first, 30 + 14 * (n - 1)) << n;
    EXPECT_EQ(rows.at(n).second, planetTexts[n - 1].name);
  }
  EXPECT_EQ(rows.at(2).second, "Pyro V");
  EXPECT_EQ(missionDialog.selectedMission, 2);

  const PictureItem* picture = d->items->pictures;
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->image, &assets.levelPictures);
  EXPECT_EQ(picture->x, 180);
  EXPECT_EQ(picture->y, 20);
  EXPECT_EQ(picture->frame, 2);
  EXPECT_EQ(picture->frameSource, &missionDialog.selectedMission);  // the picture follows the choice

  const ButtonItem* accept = OnlyButton(d);
  ASSERT_NE(accept, nullptr);
  EXPECT_STREQ(accept->text, "Accept Mission");
  EXPECT_EQ(accept->x, 130);
  EXPECT_EQ(accept->y, 260);
  EXPECT_EQ(accept->width, 140);
  EXPECT_EQ(accept->height, 20);
  EXPECT_EQ(accept->action, &AcceptMission);
  EXPECT_EQ(d->items->labels, nullptr);
}

TEST_F(MissionDialog, OpensOnceAndClosesOnlyWhenOpen) {
  planetTable[0].done = 1;
  ShowMissionDialog();
  Dialog* first = openDialogs.get();
  // Opening would choose planet 2 here, so a 9 that survives shows that the second call didn't set
  // the choice again.
  missionDialog.selectedMission = 9;
  ShowMissionDialog();
  EXPECT_EQ(openDialogs.get(), first);
  EXPECT_EQ(first->next, nullptr);
  EXPECT_EQ(missionDialog.selectedMission, 9);  // a second call changes nothing
  CloseMissionDialog();
  EXPECT_EQ(openDialogs, nullptr);
  EXPECT_EQ(missionDialog.missionDialogOpen, 0);
  CloseMissionDialog();  // nothing open: nothing happens
  EXPECT_EQ(openDialogs, nullptr);
}

// The choice is a planet number from 1, so 6 must end up as index 5 in missionIndex and
// missionPlanet. In arcade mode the ship is put at that planet; in space flight mode it stays at
// planet index 2 and has to be flown there.
TEST_F(MissionDialog, AcceptingMovesTheShipToThePlanetOnlyInArcadeMode) {
  struct Case {
    uint16_t mode;
    uint16_t planetAfter;
  } cases[] = {{kArcadeMode, 5}, {kSpaceFlightMode, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // Each case starts afresh, because accepting in the one before left a mission active and moved
    // the planet.
    ResetCampaign();
    Rescue({3});
    screen.gameMode = c.mode;
    campaign.currentPlanet = 2;
    campaign.missionActive = 0;
    ShowMissionDialog();
    missionDialog.selectedMission = 6;  // "Algol"
    ASSERT_NE(FindDialog("Select Mission"), nullptr);
    AcceptMission(FindDialog("Select Mission"));
    EXPECT_EQ(campaign.missionPlanet, &planetTable[5]);
    EXPECT_EQ(campaign.missionIndex, 5);
    EXPECT_EQ(campaign.missionActive, 1);
    EXPECT_EQ(campaign.currentPlanet, c.planetAfter);
    EXPECT_EQ(openDialogs, nullptr);
    EXPECT_EQ(missionDialog.missionDialogOpen, 0);
  }
}

TEST_F(MissionDialog, WithEveryPlanetRescuedShowsTheClosingMessageAndAnOkThatOnlyCloses) {
  for (int n = 1; n <= 16; ++n) planetTable[static_cast<size_t>(n - 1)].done = 1;
  campaign.missionActive = 0;
  // Recognisable values from the last mission, so the checks at the end can show that Ok! starts
  // nothing and moves nothing.
  campaign.missionIndex = 15;
  campaign.missionPlanet = &planetTable[15];
  campaign.currentPlanet = 15;
  ShowMissionDialog();
  Dialog* d = FindDialog("Select Mission");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->items->radioButtons, nullptr);
  EXPECT_EQ(d->items->pictures, nullptr);
  // With no planet to offer, the choice must not keep a number left over from an earlier dialog.
  EXPECT_EQ(missionDialog.selectedMission, kNoMission);
  ASSERT_NE(d->items->labels, nullptr);
  EXPECT_EQ(d->items->labels->x, 5);
  EXPECT_EQ(d->items->labels->y, 5);
  const std::string text = d->items->labels->text;
  // rfind with position 0 matches only at the very start, so this is a prefix test.
  EXPECT_EQ(text.rfind("There are no more missions available... CONGRATULATIONS! YOU WIN!", 0), 0u) << text;
  EXPECT_NE(text.find("example.com"), std::string::npos) << text;

  ButtonItem* ok = OnlyButton(d);
  ASSERT_NE(ok, nullptr);
  EXPECT_STREQ(ok->text, "Ok!");
  EXPECT_EQ(ok->x, 300);
  EXPECT_EQ(ok->y, 260);
  EXPECT_EQ(ok->width, 60);
  EXPECT_EQ(ok->height, 20);
  // The action closes the dialog, so neither d nor ok may be used after this call.
  ok->action(d);
  EXPECT_EQ(openDialogs, nullptr);
  EXPECT_EQ(campaign.missionActive, 0);
  EXPECT_EQ(campaign.missionIndex, 15);
  EXPECT_EQ(campaign.currentPlanet, 15);
}

}  // namespace
