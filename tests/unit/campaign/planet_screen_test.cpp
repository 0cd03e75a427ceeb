// The planet screen: the bounds of its eight regions, which texts it writes for an open
// mission, a rescued planet and a held mission elsewhere, and its picture, loaded on entry
// and released on leaving.
#include "screens/planet_screen.h"

#include <gtest/gtest.h>

#include <vector>

#include "campaign/campaign.h"
#include "campaign/campaign_fixture.h"
#include "core/screen_state.h"
#include "gfx/asset_table.h"
#include "platform/headless_control.h"
#include "test_support.h"
#include "ui/window_system.h"

namespace {

using campaigntest::CampaignTest;

TEST(PlanetScreenRegions, EveryRegionEndsWhereItsBoundsSay) {
  struct Case {
    int16_t x, y;
    int region;
  } cases[] = {
      {132, 288, kRegionMission},
      {306, 474, kRegionMission},
      {131, 300, -1},
      {200, 287, -1},
      {200, 475, -1},
      {307, 300, -1},
      {312, 300, -1},
      {313, 288, kRegionLaunch},
      {468, 474, kRegionLaunch},
      {469, 300, -1},
      {475, 300, -1},
      {476, 288, kRegionShop},
      {624, 474, kRegionShop},
      {625, 300, -1},
      {551, 7, kRegionTitle},
      {625, 26, kRegionTitle},
      {550, 10, -1},
      {600, 27, -1},
      {23, 302, kRegionLoad},
      {107, 347, kRegionLoad},
      {60, 348, -1},
      {60, 356, -1},
      {23, 357, kRegionSave},
      {107, 402, kRegionSave},
      {60, 405, -1},
      {23, 412, kRegionQuit},
      {107, 457, kRegionQuit},
      {22, 420, -1},
      {108, 420, -1},
      {60, 458, -1},
      {25, 167, kRegionSpace},
      {242, 266, kRegionSpace},
      {24, 200, -1},
      {243, 200, -1},
      {100, 166, -1},
      {100, 267, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(PlanetScreenRegionAt(c.x, c.y), c.region) << c.x << ", " << c.y;
}

// A small font whose every glyph is solid colour 200, so written text shows as that colour.
class PlanetScreen : public CampaignTest {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    glyphs.assign(static_cast<size_t>(8 * 96 * 14) + 4, 200);
    glyphs[0] = 0;  // the key colour, found nowhere else
    smallFont.data = glyphs.data();
    smallFont.width = 8;
    smallFont.height = 14;
    smallFont.frameCount = 96;
    smallFont.byteSize = static_cast<uint32_t>(8 * 96 * 14);
    platform::headless::SetButton(platform::MouseButton::Left, false);
    platform::headless::SetPointer(0, 0);
  }
  void TearDown() override {
    smallFont = ImageAsset{};
    CampaignTest::TearDown();
  }
  // Writing shown in the last frame inside the box.
  static bool TextIn(int x1, int y1, int x2, int y2) {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (ShownPixel(x, y) == 200) return true;
    return false;
  }
  std::vector<uint8_t> glyphs;
};

TEST_F(PlanetScreen, WritesTheMissionOfAnOpenPlanetOrWhereTheNextMissionIs) {
  struct Case {
    const char* what;
    bool hereDone;
    uint8_t held;
    bool title, text, noMore, next;
  } cases[] = {
      {"open mission here", false, 1, true, true, false, false},
      {"rescued, mission held elsewhere", true, 1, false, false, true, true},
      {"rescued, no mission held", true, 0, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetCampaign();
    currentPlanet = 2;
    planetTable[2].done = c.hereDone ? 1 : 0;
    missionActive = c.held;
    missionIndex = 7;
    missionPlanet = &planetTable[7];
    FillBackBuffer(0);
    PlanetScreenFrame();
    EXPECT_EQ(TextIn(270, 40, 620, 53), c.title);   // missionTitle
    EXPECT_EQ(TextIn(270, 80, 620, 93), c.text);    // missionText
    EXPECT_EQ(TextIn(270, 60, 620, 73), c.noMore);  // "No more missions on this planet"
    EXPECT_EQ(TextIn(270, 120, 620, 169), c.next);  // the next mission's planet and title
  }
}

TEST_F(PlanetScreen, LoadsItsPictureOnEntryAndReleasesItWhenTheScreenChanges) {
  folder.Write("Data/Other/MisScr", std::vector<uint8_t>(640 * 480, 9));
  planetPictureStale = 1;
  PlanetScreenFrame();
  EXPECT_NE(planetScreenPicture.data, nullptr);
  EXPECT_EQ(ShownPixel(320, 240), 9);
  EXPECT_EQ(planetPictureStale, 0);

  // The shop region: the screen changes, and the picture goes with it.
  platform::headless::SetPointer(550, 400);
  platform::headless::SetButton(platform::MouseButton::Left, true);
  PlanetScreenFrame();
  EXPECT_EQ(screenState, kScreenShop);
  EXPECT_EQ(planetScreenPicture.data, nullptr);
  EXPECT_EQ(planetPictureStale, 1);
  platform::headless::SetButton(platform::MouseButton::Left, false);
}

}  // namespace
