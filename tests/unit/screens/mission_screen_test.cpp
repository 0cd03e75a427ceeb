// The mission frame on the virtual clock: its start-up, the pace of its game steps, the
// map and the wave script standing still while a big enemy lives, the fight inside the
// steps, the regeneration item, and the two endings with their banners.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/screen_dispatch.h"
#include "audio/music.h"
#include "audio/sound.h"
#include "campaign/campaign.h"
#include "core/input.h"
#include "core/screen_state.h"
#include "enemies/spawn.h"
#include "enemies/wave_script.h"
#include "fight_test_support.h"
#include "formats/data_files.h"
#include "formats/wave_script_format.h"
#include "game/flight_state.h"
#include "game/level_map.h"
#include "game/object_list.h"
#include "game/player.h"
#include "game/player_ship.h"
#include "gfx/asset_table.h"
#include "platform/headless_control.h"

namespace {

// The unit that closes a wave step; units before it belong to the same step.
constexpr int kStepEnd = WaveInstruction(kOpControl, kEndStep);

// Runs the mission through the screen dispatcher on a clock the tests move by hand. A test writes
// a wave script for the planet, makes one start-up tick, then counts game steps. The script
// matters even where a test isn't about waves: when it runs out, the mission begins to end.
class MissionFrameTest : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    ResetCampaign();
    screen.screenState = kScreenMission;
    // Makes the next tick a start-up tick, which prepares the flight but runs no game step.
    flight.flightStarted = 0;
    campaign.currentPlanet = 0;
    campaign.missionActive = 1;
  }

  // Data/ABD/01.abd: the header, then the given 16-bit units.
  void WriteScript(std::initializer_list<int> units) {
    // The header's content is filler; only its length counts, to put the first unit in the right
    // place.
    std::vector<uint8_t> bytes(kWaveScriptHeaderBytes, '?');
    for (int unit : units) {
      // Units are stored high byte first: 400, which is 0x0190, becomes 0x01, 0x90.
      bytes.push_back(static_cast<uint8_t>(unit >> 8));
      bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
    }
    WriteDataFile(WaveScriptFile(1).c_str(), bytes);
  }
  // A script that runs for `waveSteps` wave steps, each bringing a crystal at (100, 0).
  void WriteCrystalScript(int waveSteps) {
    std::vector<uint8_t> bytes(kWaveScriptHeaderBytes, '?');
    // Five units a wave step: the place instruction, the object, its x, its y, and the step's end.
    for (int i = 0; i < waveSteps; ++i)
      for (int unit : {int{WaveInstruction(kOpControl, kPlaceObject)}, CrystalObject(1), 100, 0, kStepEnd}) {
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
        bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
      }
    WriteDataFile(WaveScriptFile(1).c_str(), bytes);
  }
  // A script that brings nothing for a long while.
  void WriteQuietScript() {
    std::vector<uint8_t> bytes(kWaveScriptHeaderBytes, '?');
    // Two hundred wave steps with nothing in them, so the script can't run out and start the
    // ending during a test.
    for (int i = 0; i < 200; ++i) {
      bytes.push_back(kOpControl);
      bytes.push_back(kEndStep);
    }
    WriteDataFile(WaveScriptFile(1).c_str(), bytes);
  }

  // One timer tick `ms` after the last, through the dispatcher.
  static void Tick(uint32_t ms) {
    // The clock has to move first, since the frame decides by the time passed whether a game step
    // is due.
    Advance(ms);
    DispatchScreenFrame();
  }
  // The start-up tick, then `n` ticks that each run a game step.
  static void StartAndStep(int n) {
    Tick(1);
    Steps(n);
  }
  static void Steps(int n) {
    // One tick of 41 ms is long enough for exactly one game step, so ticks and steps can be
    // counted as the same thing; 30 ms would be too short.
    for (int i = 0; i < n; ++i) Tick(41);
  }
  // Compares the sprite's address, not its picture, so pass the very asset the game uses.
  static std::vector<GameObject*> WithSprite(const ObjectList* list, const ImageAsset* sprite) {
    std::vector<GameObject*> found;
    for (GameObject* obj = list->first; obj != nullptr; obj = obj->next)
      if (obj->sprite == sprite) found.push_back(obj);
    return found;
  }
  static size_t Glyphs(const char* text) {
    // Spaces get no object in a banner or text line, so only the other characters are counted.
    return static_cast<size_t>(
        std::count_if(text, text + std::char_traits<char>::length(text), [](char c) { return c != ' '; }));
  }
};

TEST_F(MissionFrameTest, TicksThirtyMsApartGiveAGameStepOnEverySecondTick) {
  WriteQuietScript();
  Tick(30);  // start-up: no step yet
  EXPECT_EQ(flight.flightStarted, 1);
  std::vector<int> drawn, controlled;
  for (int tick = 0; tick < 8; ++tick) {
    const uint32_t frames = platform::headless::FramesShown();
    // Taken before the tick, so that each entry tells what this one tick did.
    const uint32_t control = shipControl.lastControlTime;
    const int16_t pixel = levelMap.pixel;
    Tick(30);
    drawn.push_back(static_cast<int>(platform::headless::FramesShown() - frames));
    controlled.push_back(shipControl.lastControlTime != control);
    // The map moves only in a game step.
    EXPECT_EQ(levelMap.pixel != pixel, drawn.back() == 1) << "tick " << tick;
  }
  // Thirty ms after the last step is too early and sixty is enough; the wait then begins again,
  // which gives the even pattern.
  EXPECT_EQ(drawn, (std::vector<int>{0, 1, 0, 1, 0, 1, 0, 1}));
  // In a mission the controls run inside the game step.
  EXPECT_EQ(controlled, (std::vector<int>{0, 1, 0, 1, 0, 1, 0, 1}));
}

TEST_F(MissionFrameTest, StartUpPreparesTheLevelTheShipAndTheLists) {
  WriteQuietScript();
  campaign.currentPlanet = 0;
  // No energy at the start means a new ship: full energy and three ships. The other values up to
  // the tick are deliberately wrong, so that each check shows start-up setting it.
  player.energy = 0;
  player.ships = 0;
  player.playerX = 7;
  objectLists.playerShip->angle = 1.5f;
  flight.mapScrolling = 0;
  levelMap.row = 3;
  levelMap.pixel = 40;
  // Leftovers of an earlier flight; start-up must clear them and keep only the player's ship in
  // its list.
  Enemy(kObjectEnemy, 0, 0, 64, 64);
  Shot(10, 10);
  flight.endCountdown = 12;
  Tick(1);
  EXPECT_EQ(player.energy, 100);
  EXPECT_EQ(player.ships, 3u);
  EXPECT_EQ(player.playerX, 224);
  EXPECT_EQ(player.playerY, 384);
  EXPECT_EQ(objectLists.playerShip->angle, 0.0f);
  EXPECT_EQ(flight.mapScrolling, 1);
  EXPECT_EQ(levelMap.row, 255);
  EXPECT_EQ(levelMap.pixel, 0);
  EXPECT_EQ(flight.endCountdown, 100);
  EXPECT_EQ(flight.missionLevel, 0);
  EXPECT_EQ(flight.lastStepTime, Now());
  EXPECT_EQ(CountObjects(objectLists.enemyList), 0u);
  EXPECT_EQ(ListObjects(objectLists.playerList), std::vector<GameObject*>{objectLists.playerShip});
  // The planet's start line scrolls in from the top right.
  const auto line = ListObjects(objectLists.effectList);
  ASSERT_EQ(line.size(), Glyphs(missionStartLines[0]));
  EXPECT_EQ(line[0]->x, 400);
  EXPECT_EQ(line[0]->y, 0);
  const auto events = Events();
  EXPECT_NE(std::find(events.begin(), events.end(),
                      std::string("mci open ") + LevelMusicFile(0) + " type sequencer alias MUSIC"),
            events.end());
}

// Energy above 0 marks a game in progress, so start-up must not refill it or hand out ships.
TEST_F(MissionFrameTest, AMissionFlownWithEnergyLeftKeepsTheShipsItHas) {
  WriteQuietScript();
  player.energy = 40;
  player.ships = 1;
  Tick(1);
  EXPECT_EQ(player.energy, 40);
  EXPECT_EQ(player.ships, 1u);
}

TEST_F(MissionFrameTest, TheLevelAndStartLineFollowTheCurrentPlanet) {
  // The last planet, to show that level and text come from currentPlanet and not from a fixed
  // first entry.
  campaign.currentPlanet = 15;
  Tick(1);
  EXPECT_EQ(flight.missionLevel, 15);
  EXPECT_EQ(CountObjects(objectLists.effectList), Glyphs("Destroy Keldors Home World"));
}

TEST_F(MissionFrameTest, ABigEnemyStopsTheMapAndTheScriptWhileObjectsAndControlsGoOn) {
  WriteCrystalScript(20);
  // Forty steps are enough for the first wave step but not for a second, hence exactly one
  // crystal, and a script with plenty left to run.
  StartAndStep(40);         // one wave step has brought a crystal
  player.energy = 1000000;  // the big enemy's guns must not end the mission here
  ASSERT_EQ(OfType(objectLists.enemyList, kObjectCrystalFirst).size(), 1u);
  SpawnBigEnemy(0);
  // Spawning the enemy stops the map at once, before any further step, so the values saved below
  // are those it must keep.
  ASSERT_EQ(flight.mapScrolling, 0);
  GameObject* big = OfType(objectLists.enemyList, kObjectBigEnemy).at(0);
  const int16_t row = levelMap.row, pixel = levelMap.pixel;
  const uint32_t cursor = waves.waveScript.cursor;
  const int16_t bigX = big->x;
  const int16_t shipX = player.playerX;
  input.KeyState[kKeyLeft] = 1;
  const uint32_t frames = platform::headless::FramesShown();
  Steps(70);  // more than two wave steps' worth
  input.KeyState[kKeyLeft] = 0;
  EXPECT_EQ(levelMap.row, row);
  EXPECT_EQ(levelMap.pixel, pixel);
  EXPECT_EQ(waves.waveScript.cursor, cursor);
  EXPECT_NE(big->x, bigX) << "the big enemy moves";
  EXPECT_LT(player.playerX, shipX) << "the ship steers";
  // The standing map must not stop the steps themselves: 70 ticks still show 70 frames.
  EXPECT_EQ(platform::headless::FramesShown(), frames + 70) << "the cockpit is drawn every step";

  // Its death: five explosions, and the map and the script go on.
  big->energy = 1;
  Shot(big->x + 50, big->y + 50);
  Steps(1);
  EXPECT_EQ(big->dead, 1);
  EXPECT_EQ(flight.mapScrolling, 1);
  EXPECT_EQ(OfType(objectLists.enemyList, kObjectExplosion).size(), 5u);
  Steps(1);
  // Either value may be the one that changes, as the map's place is kept in both.
  EXPECT_TRUE(levelMap.pixel != pixel || levelMap.row != row);
  // The script's wait goes on at its own slower pace, so its cursor is checked only after many
  // more steps.
  Steps(64);
  EXPECT_GT(waves.waveScript.cursor, cursor);
}

TEST_F(MissionFrameTest, AShotKillsAnEnemyPaysItsScoreWithFloatingDigitsAndTheExplosionSound) {
  WriteQuietScript();
  Tick(1);
  ClearObjectList(objectLists.effectList);  // the start line
  GameObject* enemy = Enemy(kObjectEnemy, 224, 150, 64, 64, 1, 250);
  Sounds();
  input.KeyState[kKeyD] = 1;
  // Stops in the step of the kill, because the next step takes the object off the list and it may
  // not be read after that. The limit of 30 makes a missed shot fail instead of looping for ever.
  for (int step = 0; step < 30 && !enemy->dead; ++step) Steps(1);
  input.KeyState[kKeyD] = 0;
  ASSERT_EQ(enemy->dead, 1);
  EXPECT_EQ(player.score, 250u);
  const auto digits = WithSprite(objectLists.effectList, &assets.scoreDigits);
  ASSERT_EQ(digits.size(), 3u);
  // The digits come lowest first and the frame is the digit plus one, so 250 gives 0, 5, 2 and
  // frames 1, 6, 3.
  EXPECT_EQ(digits[0]->frame, 1u);  // the ones digit 0
  EXPECT_EQ(digits[1]->frame, 6u);  // 5
  EXPECT_EQ(digits[2]->frame, 3u);  // 2
  const auto sounds = Sounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), kSoundExplosion), sounds.end());
  EXPECT_EQ(OfType(objectLists.enemyList, kObjectExplosion).size(), 1u);
  // The dead enemy leaves its list at the next step.
  Steps(1);
  EXPECT_TRUE(OfType(objectLists.enemyList, kObjectEnemy).empty());
}

TEST_F(MissionFrameTest, BulletsAndRocketsDrainTheShipAndTheLastShipLostEndsInGameOver) {
  WriteQuietScript();
  player.ships = 2;
  player.energy = 100;
  player.money = 100;
  Tick(1);
  ClearObjectList(objectLists.effectList);
  // Still enemy shots at the ship's place.
  Enemy(kObjectEnemyBullet, 240, 400, 8, 8);
  Enemy(kObjectEnemyRocket, 260, 400, 16, 32);
  Steps(1);
  // Bullet and rocket hit in the same step and together cost 12 of the 100, without costing a
  // ship.
  EXPECT_EQ(player.energy, 88);
  EXPECT_EQ(player.ships, 2u);

  // Too little energy to survive one bullet, with no ship in reserve.
  player.energy = 4;
  player.ships = 1;
  Enemy(kObjectEnemyBullet, 240, 400, 8, 8);
  input.KeyState[kKeyRight] = 1;
  Steps(1);
  EXPECT_EQ(player.ships, 0u);
  // The script hasn't run out; losing the last ship marks it done, so both endings go through the
  // same countdown.
  EXPECT_EQ(waves.waveScriptDone, 1);
  // The ship is put far outside the picture instead of being removed.
  EXPECT_EQ(player.playerX, -1000);
  EXPECT_EQ(player.playerY, -1000);
  // GAME OVER rises.
  const auto letters = WithSprite(objectLists.effectList, &assets.bigLetters);
  ASSERT_EQ(letters.size(), 8u);
  // GAME above OVER, with letters 64 apart: 128 + 3 * 64 = 320 for the last in each row.
  const int16_t expected[8][2] = {{128, 250}, {192, 250}, {256, 250}, {320, 250},
                                  {128, 320}, {192, 320}, {256, 320}, {320, 320}};
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(letters[i]->x, expected[i][0]) << "letter " << i;
    EXPECT_EQ(letters[i]->y, expected[i][1]) << "letter " << i;
  }
  // The step in which the ship was lost already counts. 98 more leave 1, and the step after those
  // leaves the screen.
  EXPECT_EQ(flight.endCountdown, 99);
  Steps(98);
  EXPECT_EQ(screen.screenState, kScreenMission);
  // The right key has been down all along, so an unchanged place proves that the controls are off.
  EXPECT_EQ(player.playerX, -1000) << "no ship, no controls";
  Steps(1);
  input.KeyState[kKeyRight] = 0;
  EXPECT_EQ(screen.screenState, kScreenTitle);
  EXPECT_EQ(screen.gameInProgress, 0);
  EXPECT_EQ(flight.flightStarted, 0);
  EXPECT_EQ(CountObjects(objectLists.enemyList), 0u);
  EXPECT_EQ(CountObjects(objectLists.effectList), 0u);
  EXPECT_EQ(flight.endCountdown, 100);
}

TEST_F(MissionFrameTest, AFinishedWaveScriptShowsMissionCompleteAndAfter100StepsPaysAndMarksThePlanet) {
  player.money = 1000;
  campaign.currentPlanet = 4;
  // Planet index, mission and script file have to agree: index 4 is planet 5, whose script is
  // WaveScriptFile(5).
  campaign.missionPlanet = &planetTable[4];
  campaign.missionIndex = 4;
  WriteDataFile(WaveScriptFile(5).c_str(), {'W', 'A', 'V', 'E'});  // nothing to run: done at once
  Tick(1);
  ASSERT_EQ(waves.waveScriptDone, 1);
  ClearObjectList(objectLists.effectList);
  Steps(1);
  const auto letters = WithSprite(objectLists.effectList, &assets.bigLetters);
  // Seven letters for MISSION, then eight for COMPLETE, so letters[7] is the first of the second
  // row.
  ASSERT_EQ(letters.size(), 15u);  // MISSION COMPLETE
  EXPECT_EQ(letters[0]->x, 74);
  EXPECT_EQ(letters[0]->y, 250);
  EXPECT_EQ(letters[7]->x, 10);
  EXPECT_EQ(letters[7]->y, 320);
  // The closing steps go on: the ship steers, the map scrolls.
  const int16_t x = player.playerX;
  const int16_t pixel = levelMap.pixel;
  input.KeyState[kKeyLeft] = 1;
  // With the step above this makes 99 of the 100. Nothing may be paid yet; the reward comes with
  // the last step only.
  Steps(98);
  input.KeyState[kKeyLeft] = 0;
  EXPECT_LT(player.playerX, x);
  EXPECT_NE(levelMap.pixel, pixel);
  EXPECT_EQ(screen.screenState, kScreenMission);
  EXPECT_EQ(player.money, 1000u);
  Events();
  Steps(1);
  EXPECT_EQ(screen.screenState, kScreenPlanet);
  // The reward is 2500 on top of the 1000 held before.
  EXPECT_EQ(player.money, 3500u);
  EXPECT_EQ(planetTable[4].done, 1);
  EXPECT_EQ(planetTable[0].done, 0);
  EXPECT_EQ(campaign.missionActive, 0);
  EXPECT_EQ(flight.flightStarted, 0);
  EXPECT_EQ(screen.gameInProgress, 1);
  EXPECT_EQ(flight.endCountdown, 100);
  EXPECT_EQ(CountObjects(objectLists.enemyList), 0u);
  EXPECT_EQ(CountObjects(objectLists.effectList), 0u);
  const auto events = Events();
  EXPECT_NE(
      std::find(events.begin(), events.end(), std::string("mci open ") + kTitleMusic + " type sequencer alias MUSIC"),
      events.end());
}

TEST_F(MissionFrameTest, LosingTheLastShipWhileTheCompletionBannerRisesAddsNoGameOverAndEndsOnTheTitle) {
  // A script with a header and no units is done at start-up, so the completion banner comes with
  // the first step.
  WriteScript({});
  Tick(1);
  ClearObjectList(objectLists.effectList);
  Steps(10);
  ASSERT_EQ(WithSprite(objectLists.effectList, &assets.bigLetters).size(), 15u);
  player.ships = 1;
  player.energy = 4;
  // Placed relative to the ship so that it hits wherever the ship is by now.
  Enemy(kObjectEnemyBullet, player.playerX + 10, player.playerY + 10, 8, 8);
  Steps(1);
  EXPECT_EQ(player.ships, 0u);
  EXPECT_EQ(WithSprite(objectLists.effectList, &assets.bigLetters).size(), 15u);
  // 10 + 1 + 89 = 100 steps: the death doesn't restart the countdown. It does change where it
  // leads, to the title instead of the planet.
  Steps(89);
  EXPECT_EQ(screen.screenState, kScreenTitle);
  EXPECT_EQ(screen.gameInProgress, 0);
}

TEST_F(MissionFrameTest, TheRegenerationItemNeverLiftsEnergyAboveFull) {
  WriteQuietScript();
  // Seven working slots all hold the item, which makes the climb from 95 quick and any overshoot
  // past 100 likely to show.
  player.equipment = {kItemRegeneration, kItemRegeneration, kItemRegeneration, kItemRegeneration,
                      kItemRegeneration, kItemRegeneration, kItemRegeneration, 0};
  player.energy = 95;
  StartAndStep(300);
  EXPECT_EQ(player.energy, 100);
  // Above full after an energy crystal: the item neither adds nor takes away.
  player.energy = 120;
  Steps(300);
  EXPECT_EQ(player.energy, 120);
}

TEST_F(MissionFrameTest, TheRegenerationItemGivesEnergyBackNowAndThenFromTheFirstSevenSlotsOnly) {
  WriteQuietScript();
  player.equipment = {0, 0, 0, 0, 0, 0, 0, kItemRegeneration};  // the eighth slot takes no effect
  player.energy = 50;
  StartAndStep(300);
  EXPECT_EQ(player.energy, 50);
  player.equipment = {0, 0, kItemRegeneration, 0, 0, 0, 0, 0};
  Steps(300);
  // About one point in thirty steps.
  EXPECT_GT(player.energy, 52);
  EXPECT_LT(player.energy, 70);
}

TEST_F(MissionFrameTest, EscapeLeavesWithoutRewardAndTheNextStartClearsTheObjects) {
  WriteQuietScript();
  player.money = 100;
  StartAndStep(2);
  // Left in the list on purpose: the next start-up, not the escape, is what this test relies on to
  // clear it.
  Enemy(kObjectEnemy, 0, 0, 64, 64);
  Events();
  input.KeyState[kKeyEscape] = 1;
  Steps(1);
  input.KeyState[kKeyEscape] = 0;
  EXPECT_EQ(screen.screenState, kScreenPlanet);
  EXPECT_EQ(flight.flightStarted, 0);
  // Back to the title piece, the mission's wave script freed.
  const auto events = Events();
  EXPECT_NE(
      std::find(events.begin(), events.end(), std::string("mci open ") + kTitleMusic + " type sequencer alias MUSIC"),
      events.end());
  EXPECT_EQ(waves.waveScript.script.data, nullptr);
  EXPECT_EQ(player.money, 100u);
  EXPECT_EQ(planetTable[0].done, 0);
  // The mission stays open after an escape, so the planet can be tried again.
  EXPECT_EQ(campaign.missionActive, 1);
  screen.screenState = kScreenMission;
  // Leaving reset flightStarted, so this tick is a start-up tick again.
  Tick(1);
  EXPECT_TRUE(OfType(objectLists.enemyList, kObjectEnemy).empty());
}

}  // namespace
