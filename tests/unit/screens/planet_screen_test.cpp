// The planet screen: the bounds of its eight regions, which texts it writes for an open
// mission, a rescued planet and a held mission elsewhere, and its picture, loaded on entry
// and released on leaving.
#include "screens/planet_screen.h"

#include <gtest/gtest.h>

#include <vector>

#include "campaign/campaign.h"
#include "campaign_fixture.h"
#include "core/screen_state.h"
#include "formats/data_files.h"
#include "formats/picture_files.h"
#include "gfx/asset_table.h"
#include "platform/headless_control.h"
#include "test_support.h"
#include "ui/window_system.h"

namespace {

using campaigntest::CampaignTest;

TEST(PlanetScreenRegions, EveryRegionEndsWhereItsBoundsSay) {
  for (int region = 0; region < kPlanetScreenRegionCount; ++region) {
    const ScreenBox b = kPlanetScreenRegionBoxes[region];
    const int16_t midX = static_cast<int16_t>((b.left + b.right) / 2),
                  midY = static_cast<int16_t>((b.top + b.bottom) / 2);
    struct Probe {
      int16_t x, y;
      int region;
    } probes[] = {
        {b.left, b.top, region},
        {b.right, b.bottom, region},
        {b.left, b.bottom, region},
        {b.right, b.top, region},
        {static_cast<int16_t>(b.left - 1), midY, -1},
        {static_cast<int16_t>(b.right + 1), midY, -1},
        {midX, static_cast<int16_t>(b.top - 1), -1},
        {midX, static_cast<int16_t>(b.bottom + 1), -1},
    };
    for (const Probe& p : probes)
      EXPECT_EQ(PlanetScreenRegionAt(p.x, p.y), p.region) << "region " << region << " at " << p.x << ", " << p.y;
  }
}

// A small font whose every glyph is solid colour 200, so written text shows as that colour.
class PlanetScreen : public CampaignTest {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    glyphs.assign(static_cast<size_t>(8 * 96 * 14) + 4, 200);
    glyphs[0] = 0;  // the key colour, found nowhere else
    assets.smallFont.data = glyphs.data();
    assets.smallFont.width = 8;
    assets.smallFont.height = 14;
    assets.smallFont.frameCount = 96;
    assets.smallFont.byteSize = static_cast<uint32_t>(8 * 96 * 14);
    SetTestButton(platform::MouseButton::Left, false);
    platform::headless::SetPointer(0, 0);
  }
  void TearDown() override {
    assets.smallFont = ImageAsset{};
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
    campaign.currentPlanet = 2;
    planetTable[2].done = c.hereDone ? 1 : 0;
    campaign.missionActive = c.held;
    campaign.missionIndex = 7;
    campaign.missionPlanet = &planetTable[7];
    FillBackBuffer(0);
    PlanetScreenFrame();
    // One line of the small font at each place, three for the next mission.
    constexpr int kRight = 620, kLine = 14;
    EXPECT_EQ(TextIn(kBriefingX, kMissionTitleY, kRight, kMissionTitleY + kLine - 1), c.title);
    EXPECT_EQ(TextIn(kBriefingX, kMissionTextY, kRight, kMissionTextY + kLine - 1), c.text);
    EXPECT_EQ(TextIn(kBriefingX, kNoMoreMissionsY, kRight, kNoMoreMissionsY + kLine - 1), c.noMore);
    EXPECT_EQ(TextIn(kBriefingX, kNextMissionY, kRight, kNextMissionTitleY + kLine - 1), c.next);
  }
}

TEST_F(PlanetScreen, LoadsItsPictureOnEntryAndReleasesItWhenTheScreenChanges) {
  folder.Write(kPlanetScreenPictureFile, std::vector<uint8_t>(PictureBytes(kPlanetScreenBackground), 9));
  planetScreen.planetPictureStale = 1;
  PlanetScreenFrame();
  EXPECT_NE(assets.planetScreenPicture.data, nullptr);
  EXPECT_EQ(ShownPixel(320, 240), 9);
  EXPECT_EQ(planetScreen.planetPictureStale, 0);

  // The shop region: the screen changes, and the picture goes with it.
  const ScreenBox shop = kPlanetScreenRegionBoxes[kRegionShop];
  platform::headless::SetPointer((shop.left + shop.right) / 2, (shop.top + shop.bottom) / 2);
  SetTestButton(platform::MouseButton::Left, true);
  PlanetScreenFrame();
  EXPECT_EQ(screen.screenState, kScreenShop);
  EXPECT_EQ(assets.planetScreenPicture.data, nullptr);
  EXPECT_EQ(planetScreen.planetPictureStale, 1);
  SetTestButton(platform::MouseButton::Left, false);
}

}  // namespace
