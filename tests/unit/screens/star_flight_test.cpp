// The star map flight frame on the virtual clock: controls on every tick and game steps
// at their own pace, docking, the random encounters, the position read-out and the end
// of the game when the last ship is lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/screen_dispatch.h"
#include "campaign/campaign.h"
#include "core/input.h"
#include "core/screen_state.h"
#include "enemies/spawn.h"
#include "fight_test_support.h"
#include "formats/data_files.h"
#include "game/flight_state.h"
#include "game/moving_text.h"
#include "game/object_list.h"
#include "game/player.h"
#include "game/player_ship.h"
#include "game/star_map.h"
#include "gfx/asset_table.h"
#include "platform/headless_control.h"
#include "test_support.h"
#include "ui/dialog.h"
#include "ui/message_box.h"

namespace {

// Each test starts on the star flight screen with flightStarted at 0, so its first Tick runs the
// flight's start-up, and what the test wants to find in the lists or in the ship's controls is set
// after that Tick. Screen, player and ship position are set again for every test.
class StarFlightTest : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    screen.screenState = kScreenStarFlight;
    screen.gameMode = 1;
    flight.flightStarted = 0;
    player.playerX = kStarShipX;
    player.playerY = kStarShipY;
    SetObjectPosition(objectLists.playerShip, kStarShipX, kStarShipY);
  }
  // Dialogs a test left open, such as the game-over message, are closed before the base class
  // takes down what it set up.
  void TearDown() override {
    while (openDialogs != nullptr) CloseDialog(openDialogs.get());
    FightTest::TearDown();
  }
  // The clock moves first, so the frame sees the new time. Going through the dispatcher means that
  // a change of screen made by one tick decides what the next one runs.
  static void Tick(uint32_t ms) {
    Advance(ms);
    DispatchScreenFrame();
  }
  // A star map of open space with one planet tile at cell (x, y).
  void WriteStarMapWithPlanet(int x, int y, uint8_t planetIndex) {
    // Space fills the whole map, so the planet at (x, y) is the only one to dock at. The file has
    // to be written before LoadStarMap reads it.
    std::vector<uint8_t> map(kStarMapBytes, TileByteOfNumber(0));
    map[StarMapIndex(x, y)] = static_cast<uint8_t>(TileByteOfNumber(kFirstPlanetTile + planetIndex));
    WriteDataFile(kStarMapFile, map);
    LoadStarMap();
  }
};

TEST_F(StarFlightTest, ControlsRunOnEveryTickAndAGameStepOnEverySecondTick) {
  Tick(30);  // start-up
  EXPECT_EQ(flight.flightStarted, 1);
  EXPECT_EQ(shipControl.lastControlTime, Now());
  // From 0, eight ticks of 30 ms with the key held give speed 8. Were acceleration tied to the
  // game steps, the four steps in that time would give only 4.
  shipControl.starSpeed = 0;
  input.KeyState[kKeyUp] = 1;
  std::vector<int> drawn;
  for (int tick = 0; tick < 8; ++tick) {
    // The difference in the shown frames tells whether this tick drew: 0 for controls alone, 1
    // when a game step ran too.
    const uint32_t frames = platform::headless::FramesShown();
    Tick(30);
    drawn.push_back(static_cast<int>(platform::headless::FramesShown() - frames));
    EXPECT_EQ(shipControl.lastControlTime, Now()) << "tick " << tick;
  }
  input.KeyState[kKeyUp] = 0;
  EXPECT_EQ(shipControl.starSpeed, 8) << "one acceleration per tick, up to the top speed";
  EXPECT_EQ(drawn, (std::vector<int>{0, 1, 0, 1, 0, 1, 0, 1}));
}

TEST_F(StarFlightTest, DockingBesideAPlanetEmptiesTheListsInTheSameFrame) {
  // The ship's cell is the view's corner plus 4 both ways, as the position read-out test also
  // shows, and planet index 6 is what currentPlanet must hold after docking.
  WriteStarMapWithPlanet(kNewGameViewX + 4, kNewGameViewY + 4, 6);
  Tick(1);
  Enemy(kObjectEnemy, 10, 10, 64, 64);
  Enemy(kObjectEnemyBullet, 100, 10, 8, 8);
  Shot(300, 10);
  SpawnScoreDigits(250, 10, 10);
  // Makes sure that the zero expected after docking comes from clearing and not from a list that
  // was empty all along.
  ASSERT_EQ(CountObjects(objectLists.effectList), 3u);
  input.KeyState[kKeyL] = 1;
  Tick(30);
  input.KeyState[kKeyL] = 0;
  EXPECT_EQ(screen.screenState, kScreenPlanet);
  EXPECT_EQ(campaign.currentPlanet, 6);
  EXPECT_EQ(flight.flightStarted, 0);
  EXPECT_EQ(CountObjects(objectLists.enemyList), 0u);
  EXPECT_EQ(CountObjects(objectLists.effectList), 0u);
  EXPECT_EQ(ListObjects(objectLists.playerList), std::vector<GameObject*>{objectLists.playerShip});
}

// Unlike docking, leaving by Escape keeps flightStarted at 1 and the very same enemy object, which
// the pointer comparison checks.
TEST_F(StarFlightTest, EscapeKeepsTheFlightsObjectsForTheTitleMenusContinue) {
  Tick(1);
  GameObject* enemy = Enemy(kObjectEnemy, 10, 10, 64, 64);
  input.KeyState[kKeyEscape] = 1;
  Tick(30);
  input.KeyState[kKeyEscape] = 0;
  EXPECT_EQ(screen.screenState, kScreenTitle);
  EXPECT_EQ(screen.continueState, kScreenStarFlight);
  EXPECT_EQ(flight.flightStarted, 1);
  EXPECT_EQ(OfType(objectLists.enemyList, kObjectEnemy), std::vector<GameObject*>{enemy});
}

TEST_F(StarFlightTest, EnemiesAppearAtRandomNowAndThen) {
  Tick(1);
  int stepsWithANewcomer = 0;
  for (int step = 0; step < 2700; ++step) {
    // 41 ms is long enough for a game step on every tick, where 30 ms gives one only on every
    // second.
    Tick(41);
    const auto enemies = OfType(objectLists.enemyList, kObjectEnemy);
    stepsWithANewcomer += !enemies.empty();
    // Clearing after each step counts a newcomer once, and the refilled energy keeps the ship from
    // being lost during the long run.
    ClearObjectList(objectLists.enemyList);
    player.energy = 100;
  }
  // One step in 270 on average.
  EXPECT_GT(stepsWithANewcomer, 2);
  // 2700 steps at one in 270 give about 10 newcomers, so the bounds leave wide room for chance on
  // both sides.
  EXPECT_LT(stepsWithANewcomer, 25);
}

TEST_F(StarFlightTest, ThePositionReadOutShowsTheShipsCellAndTheLowBitsOfTheScore) {
  // A font whose every glyph is flat colour 100 + frame - 1.
  TestPicture font(16, 16, 96, 255, 100);
  // The real font is kept aside and put back at the end. The checks between are EXPECTs, since a
  // failing ASSERT would return before that.
  ImageAsset saved = std::exchange(assets.largeFont, PictureView(font.asset));
  player.score = 65536 + 7;
  starMap.viewX = 251;
  starMap.viewY = 8;
  Tick(1);
  Tick(41);
  // Reads the middle of a 16 by 16 glyph and turns its colour back into a character: colour 118
  // gives 118 - 100 + 32 = 50, which is '2'.
  auto glyphAt = [](int x, int y) { return static_cast<char>(ShownPixel(x + 8, y + 8) - 100 + 1 + 31); };
  EXPECT_EQ(std::string() + glyphAt(0, 408) + glyphAt(16, 408) + glyphAt(32, 408), "255");
  EXPECT_EQ(std::string() + glyphAt(0, 428) + glyphAt(16, 428), "12");
  EXPECT_EQ(glyphAt(400, 408), '7');
  // 65543 keeps only 7 in its low 16 bits, and no second 7 may follow it.
  EXPECT_NE(glyphAt(416, 408), '7');
  assets.largeFont = std::move(saved);
}

TEST_F(StarFlightTest, TheLastShipLostEndsTheGameAtOnceWithAMessage) {
  Tick(1);
  player.ships = 1;
  player.energy = 4;
  Enemy(kObjectEnemyBullet, kStarShipX + 10, kStarShipY + 10, 8, 8);
  // This second enemy lies away from the ship, so that something is left for the end of the game
  // to clear.
  Enemy(kObjectEnemy, 10, 10, 64, 64, 100);
  Events();
  Tick(41);
  EXPECT_EQ(player.ships, 0u);
  EXPECT_EQ(screen.screenState, kScreenTitle);
  EXPECT_EQ(screen.gameInProgress, 0);
  ASSERT_NE(openDialogs, nullptr);
  EXPECT_STREQ(openDialogs->title, "Message");
  const auto events = Events();
  EXPECT_NE(std::find(events.begin(), events.end(), "message 4124 Game Over! Your last ship just exploded!"),
            events.end());
  // Nothing of the lost flight is kept: a new game's flight starts afresh.
  EXPECT_EQ(flight.flightStarted, 0);
  EXPECT_EQ(CountObjects(objectLists.enemyList), 0u);
  EXPECT_EQ(ListObjects(objectLists.playerList), std::vector<GameObject*>{objectLists.playerShip});
}

TEST_F(StarFlightTest, AFlightStartedAfterAMissionLeftDuringABigEnemyCanMove) {
  // Escape from a mission while a big enemy lived leaves the map flag down.
  flight.mapScrolling = 0;
  Tick(1);
  EXPECT_EQ(flight.mapScrolling, 1);
  shipControl.starSpeed = 8;
  objectLists.playerShip->angle = 0;
  const int16_t y = starMap.viewY;
  // Twenty game steps at top speed are enough for the view to leave its row if the map scrolls.
  for (int i = 0; i < 20; ++i) Tick(41);
  EXPECT_NE(starMap.viewY, y);
}

}  // namespace
