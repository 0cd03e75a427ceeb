// The cockpit: where its numbers, icons, bars, planet picture and radar land on the screen,
// and its two once-per-step duties. The pictures are the tests' own: every frame of a
// picture is one flat colour, so a pixel tells which frame was drawn there.
#include "game/cockpit.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "campaign/campaign.h"
#include "core/screen_state.h"
#include "fight_test_support.h"
#include "formats/cockpit_layout.h"
#include "formats/data_files.h"
#include "game/flight_state.h"
#include "game/object_list.h"
#include "game/player.h"
#include "game/player_ship.h"
#include "game/player_specials.h"
#include "game/radar.h"
#include "game/star_map.h"
#include "gfx/asset_table.h"
#include "platform/headless_control.h"
#include "test_support.h"

namespace {

// Colours of the test pictures: frame f of a picture shows base + f - 1.
constexpr uint8_t kDigitBase = 100;  // frame 1 (empty cell) 100, digit d 101 + d
constexpr uint8_t kSideBar = 40;
constexpr uint8_t kSideBar2 = 45;
constexpr uint8_t kBottomBar = 50;
constexpr uint8_t kStatusBase = 60;
constexpr uint8_t kEquipBase = 70;
constexpr uint8_t kStarTileBase = 150;
constexpr uint8_t kKey = 255;

class CockpitTest : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    saved_[0] = std::exchange(assets.displayDigits, PictureView(digits_.asset));
    saved_[1] = std::exchange(assets.sideBarImage, PictureView(side_.asset));
    saved_[2] = std::exchange(assets.sideBar2Image, PictureView(side2_.asset));
    saved_[3] = std::exchange(assets.bottomBarImage, PictureView(bottom_.asset));
    saved_[4] = std::exchange(assets.statusIcons, PictureView(status_.asset));
    saved_[5] = std::exchange(assets.equipIcons, PictureView(equip_.asset));
    saved_[6] = std::exchange(assets.starTiles, PictureView(tiles_.asset));
    screen.windowSystemActive = 0;
    cockpit.radarColour = 52;
    player.score = 0;
    player.money = 0;
  }
  void TearDown() override {
    assets.displayDigits = std::move(saved_[0]);
    assets.sideBarImage = std::move(saved_[1]);
    assets.sideBar2Image = std::move(saved_[2]);
    assets.bottomBarImage = std::move(saved_[3]);
    assets.statusIcons = std::move(saved_[4]);
    assets.equipIcons = std::move(saved_[5]);
    assets.starTiles = std::move(saved_[6]);
    FightTest::TearDown();
  }

  // What the display digit cell i cells left of a field's ones digit shows: "0" to "9", " "
  // for an empty cell, "?" for anything else.
  static char Cell(const DisplayField& f, int i) {
    const uint8_t colour = ShownPixel(kSideBarX + f.onesX - kDigitPitch * i + 8, f.y + 16);
    if (colour == kDigitBase) return ' ';
    if (colour > kDigitBase && colour <= kDigitBase + 10) return static_cast<char>('0' + colour - kDigitBase - 1);
    return '?';
  }
  // The cells of a field of `width` cells, leftmost first.
  static std::string Field(const DisplayField& f, int width) {
    std::string shown;
    for (int i = width - 1; i >= 0; --i) shown += Cell(f, i);
    return shown;
  }

  TestPicture digits_{16, 32, 11, kKey, kDigitBase};
  TestPicture side_{128, 480, 1, kKey, kSideBar};
  TestPicture side2_{128, 480, 1, kKey, kSideBar2};
  TestPicture bottom_{512, 32, 1, kKey, kBottomBar};
  TestPicture status_{32, 32, 8, kKey, kStatusBase};
  TestPicture equip_{32, 32, 16, kKey, kEquipBase};
  TestPicture tiles_{64, 64, 62, kKey, kStarTileBase};
  std::array<ImageAsset, 7> saved_;
};

TEST_F(CockpitTest, MissionNumbersStandAtTheirColumnsAndRows) {
  screen.screenState = kScreenMission;
  player.score = 1234567;  // beyond the field: shows its limit
  player.money = 0;
  player.specials = {5, 0, 12, 0, 0, 0};
  player.shieldPower = 17;
  player.laserPower = 10;
  player.speedPower = 250;  // two cells: 99
  player.rocketPower = 5;
  player.energy = 7;
  player.ships = 4;
  DrawCockpit();
  EXPECT_EQ(Field(kScoreField, 6), "999999");
  EXPECT_EQ(Field(kMoneyField, 1), "0");
  EXPECT_EQ(ShownPixel(kSideBarX + kMoneyField.onesX - kDigitPitch + 8, kMoneyField.y + 16), kSideBar)
      << "a 0 takes one cell";
  EXPECT_EQ(Field(kSpecialFields[0], 2), " 5");
  EXPECT_EQ(Field(kSpecialFields[1], 2), " 0");
  EXPECT_EQ(Field(kSpecialFields[2], 2), "12");
  EXPECT_EQ(Field(kShieldField, 2), "17");
  EXPECT_EQ(Field(kLaserField, 2), "10");
  EXPECT_EQ(Field(kSpeedField, 2), "99");
  EXPECT_EQ(Field(kRocketField, 2), " 5");
  EXPECT_EQ(Field(kEnergyField, 3), "  7");
  EXPECT_EQ(Field(kShipsField, 1), "4");
  // The bars under the numbers.
  EXPECT_EQ(ShownPixel(520, 5), kSideBar);
  EXPECT_EQ(ShownPixel(5, 470), kBottomBar);
  EXPECT_EQ(cockpit.savedSpecials, (std::array<uint32_t, 3>{5, 0, 12}));
}

TEST_F(CockpitTest, EnergyAboveFullShowsAllThreeDigits) {
  screen.screenState = kScreenMission;
  player.energy = 120;
  DrawCockpit();
  EXPECT_EQ(Field(kEnergyField, 3), "120");
}

TEST_F(CockpitTest, AScoreBeyondWhatAFieldHoldsShowsTheLimitNotGarbage) {
  // A score past the top of a signed number must not read as a negative one.
  screen.screenState = kScreenMission;
  player.score = 4000000000u;
  DrawCockpit();
  EXPECT_EQ(Field(kScoreField, 6), "999999");
}

TEST_F(CockpitTest, StarFlightShowsScoreEnergyAndShipsOnItsOwnSideBar) {
  screen.screenState = kScreenStarFlight;
  player.score = 4250;
  player.energy = 100;
  player.ships = 12;
  player.specials = {7, 7, 7, 0, 0, 0};
  DrawCockpit();
  EXPECT_EQ(Field(kStarScoreField, 4), "4250");
  EXPECT_EQ(Field(kStarEnergyField, 3), "100");
  EXPECT_EQ(Field(kStarShipsField, 2), "12");
  EXPECT_EQ(ShownPixel(520, 5), kSideBar2);
  EXPECT_EQ(ShownPixel(5, 470), kBottomBar);
  // Only a mission refreshes the saved specials.
  EXPECT_EQ(cockpit.savedSpecials, (std::array<uint32_t, 3>{0, 0, 0}));
}

TEST_F(CockpitTest, StatusIconsStandBySlotAndEquipmentPacksFromTheRight) {
  screen.screenState = kScreenMission;
  activeSpecials.statusIconCodes = {0, 0, 0, 0, 0, 0, 2, 1};  // slots 6 and 7
  player.equipment = {4, 0, 10, 0, 0, 13, 0, 0};
  DrawCockpit();
  // The middle of each 32 x 32 icon tells its frame.
  constexpr int kMidY = kBottomIconY + 16;
  EXPECT_EQ(ShownPixel(StatusIconX(7) + 16, kMidY), kStatusBase + 1 - 1) << "slot 7, icon 1";
  EXPECT_EQ(ShownPixel(StatusIconX(6) + 16, kMidY), kStatusBase + 2 - 1) << "slot 6, icon 2";
  EXPECT_EQ(ShownPixel(kEquipmentRightX + 16, kMidY), kEquipBase + 4 - 1) << "slot 0 rightmost";
  EXPECT_EQ(ShownPixel(kEquipmentRightX - kEquipmentStep + 16, kMidY), kEquipBase + 10 - 1) << "slot 2 next";
  EXPECT_EQ(ShownPixel(kEquipmentRightX - 2 * kEquipmentStep + 16, kMidY), kEquipBase + 13 - 1) << "slot 5 next";
  EXPECT_EQ(ShownPixel(kEquipmentRightX - 3 * kEquipmentStep + 16, kMidY), kBottomBar) << "nothing further left";
  EXPECT_EQ(ShownPixel(StatusIconX(5) + 16, kMidY), kBottomBar) << "no icon in slot 5";
}

TEST_F(CockpitTest, ThePlanetBesideTheShipShowsItsOwnTileFirstFoundFirst) {
  // The ship's cell is view + (4, 4); planets of tiles 32 (index 2) on the ship's left and
  // 35 (index 5) on its right: the left one is looked at first.
  std::vector<uint8_t> map(kStarMapBytes, TileByteOfNumber(0));
  const int mx = kNewGameViewX + kShipCellOffset;
  const int my = kNewGameViewY + kShipCellOffset;
  map[StarMapIndex(mx - 1, my)] = TileByteOfNumber(32);
  map[StarMapIndex(mx + 1, my)] = TileByteOfNumber(35);
  WriteDataFile(kStarMapFile, map);
  LoadStarMap();
  screen.screenState = kScreenStarFlight;
  DrawCockpit();
  EXPECT_EQ(ShownPixel(kNearPlanetX + 32, kNearPlanetY + 32), kStarTileBase + 32) << "tile 32 is frame 33";
  EXPECT_EQ(ShownPixel(kNearPlanetX - 1, kNearPlanetY + 32), kSideBar2);
  EXPECT_EQ(ShownPixel(kNearPlanetX + 64, kNearPlanetY + 32), kSideBar2);

  // Away from every planet no picture is drawn.
  starMap.viewX = 10;
  DrawCockpit();
  EXPECT_EQ(ShownPixel(kNearPlanetX + 32, kNearPlanetY + 32), kSideBar2);
}

TEST_F(CockpitTest, RadarShowsPlanetsTheMissionPlanetAndAFlickeringShipMark) {
  screen.screenState = kScreenStarFlight;
  campaign.missionPlanet = &planetTable[3];
  planetTable[3].number = 4;
  starMap.planets[0] = {1, 399, 399};
  starMap.planets[1] = {4, 200, 100};
  starMap.planetCount = 2;
  starMap.viewX = 0;
  starMap.viewY = 388;
  DrawCockpit();
  EXPECT_EQ(ShownPixel(RadarX(399), RadarY(399)), 32) << "a planet at cell (399, 399)";
  EXPECT_EQ(ShownPixel(kRadarLeft + kRadarWidth - 1, kRadarTop + kRadarHeight - 1), 32) << "the radar's corner";
  // The mission planet: a 2 x 2 block up and left of its pixel.
  const int px = RadarX(200), py = RadarY(100);
  EXPECT_EQ(ShownPixel(px, py), 248);
  EXPECT_EQ(ShownPixel(px - 1, py - 1), 248);
  EXPECT_EQ(ShownPixel(px - 1, py), 248);
  EXPECT_EQ(ShownPixel(px, py - 1), 248);
  EXPECT_EQ(ShownPixel(px + 1, py), kSideBar2);
  // The ship mark at cell (0, 388), a cross of five pixels.
  const int rx = kRadarLeft, ry = RadarY(388);
  for (auto [dx, dy] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, 1}, {0, -1}}) EXPECT_EQ(ShownPixel(rx + dx, ry + dy), 52);
  EXPECT_EQ(ShownPixel(rx + 1, ry + 1), kSideBar2);
  // One colour further per drawn step, 52 to 57 and round again.
  std::vector<int> colours;
  for (int step = 0; step < 7; ++step) {
    DrawCockpit();
    colours.push_back(ShownPixel(rx, ry));
  }
  EXPECT_EQ(colours, (std::vector<int>{53, 54, 55, 56, 57, 52, 53}));
}

TEST_F(CockpitTest, TheFlightHintRunsOnceAndNeverInArcadeMode) {
  screen.screenState = kScreenStarFlight;
  screen.gameMode = 0;
  flight.flightHintShown = 0;
  DrawCockpit();
  EXPECT_EQ(flight.flightHintShown, 1);
  EXPECT_EQ(CountObjects(objectLists.effectList), 0u);

  screen.gameMode = 1;
  flight.flightHintShown = 0;
  DrawCockpit();
  EXPECT_EQ(flight.flightHintShown, 1);
  // One glyph per character that is not a blank, entering at the top right.
  size_t glyphs = 0;
  for (const char* p = kFlightHint; *p; ++p) glyphs += *p != ' ';
  const auto letters = ListObjects(objectLists.effectList);
  ASSERT_EQ(letters.size(), glyphs);
  EXPECT_EQ(letters[0]->x, 400);
  EXPECT_EQ(letters[0]->y, 0);
  EXPECT_EQ(letters[0]->vx, -1);
  DrawCockpit();
  EXPECT_EQ(CountObjects(objectLists.effectList), glyphs);
}

TEST_F(CockpitTest, TheShieldOfALostShipEndsAtTheFirstDrawnStepAfter3000Ms) {
  screen.screenState = kScreenMission;
  player.invulnerable = 1;
  player.invulnerableSince = Now();
  SetPlayerFrames(1);
  Advance(3000);
  DrawCockpit();
  EXPECT_EQ(player.invulnerable, 1);
  Advance(1);
  DrawCockpit();
  EXPECT_EQ(player.invulnerable, 0);
  EXPECT_EQ(objectLists.playerShip->lastFrame, 2);
}

TEST_F(CockpitTest, EveryDrawnStepPresentsOneFrame) {
  const uint32_t before = platform::headless::FramesShown();
  screen.screenState = kScreenMission;
  DrawCockpit();
  screen.screenState = kScreenStarFlight;
  DrawCockpit();
  EXPECT_EQ(platform::headless::FramesShown(), before + 2);
}

}  // namespace
