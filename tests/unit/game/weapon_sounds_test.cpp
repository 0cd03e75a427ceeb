// The sounds of the ship's guns, as the headless trace records them (leaving a mission is
// the mission screen's: screens/mission_screen_test.cpp).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "audio/sound.h"
#include "core/input.h"
#include "core/screen_state.h"
#include "game/player.h"
#include "game/player_control.h"
#include "game/weapons.h"
#include "game_test_support.h"
#include "platform/trace_file.h"

namespace {

class WeaponSoundsTest : public GameCoreTest {
 protected:
  void SetUp() override {
    GameCoreTest::SetUp();
    // The sounds of the built data set, read into memory; the test runs in its own folder.
    ReadFromDataSet(LoadSounds);
    trace = std::filesystem::current_path() / "trace.txt";
    ASSERT_TRUE(platform::OpenTraceFile(trace.string()));
  }
  void TearDown() override {
    platform::CloseTraceFile();
    GameCoreTest::TearDown();
  }
  // The trace so far, without the clock values.
  std::string Events() {
    platform::CloseTraceFile();
    std::ifstream in(trace);
    std::string line, events;
    while (std::getline(in, line)) events += line.substr(line.find(' ') + 1) + "\n";
    return events;
  }
  ScopedDataFolder folder;
  std::filesystem::path trace;
};

TEST_F(WeaponSoundsTest, TheGunOrTheDoubleLaserSoundsOncePerVolley) {
  player.equipment = {kItemLaser1, kItemNuclear};
  FirePlayerWeapons();
  Advance(200);
  weapons.doubleLaser = 1;
  FirePlayerWeapons();
  FirePlayerWeapons();  // too soon: no volley, no sound
  EXPECT_EQ(Events(), "sound " + std::to_string(kSoundShot) + "\nsound " + std::to_string(kSoundLaser) + "\n");
}

TEST_F(WeaponSoundsTest, StarFlightShotsSoundTheGun) {
  screen.screenState = kScreenStarFlight;
  input.KeyState[kKeyD] = 1;
  Advance(26);
  PlayerControl();
  Advance(26);
  PlayerControl();  // within 125 ms of the shot: none
  EXPECT_EQ(Events(), "sound " + std::to_string(kSoundShot) + "\n");
}

}  // namespace
