/*
 * Gives a test a fight that runs in memory: SetUp moves the process into a new scratch folder,
 * opens a trace file there and replaces the enemy images with sizes alone. A test places objects
 * with Enemy and Shot, runs Collide, then reads the result from the objects or, through Sounds and
 * Events, from the trace. The images and the working directory are shared by the whole process, so
 * TearDown puts both back.
 */
#include "fight_test_support.h"

#include <unistd.h>

#include <fstream>

#include "audio/sound.h"
#include "campaign/campaign.h"
#include "core/game_random.h"
#include "core/screen_state.h"
#include "enemies/spawn.h"
#include "enemies/wave_script.h"
#include "game/collision.h"
#include "game/damage.h"
#include "game/flight_state.h"
#include "game/object_list.h"
#include "game/object_list_passes.h"
#include "game/player.h"
#include "game/player_ship.h"
#include "platform/trace_file.h"
#include "screens/new_game.h"

namespace {

// Starts from an empty asset, so nothing of an earlier picture remains; only size and frame count
// are filled in.
void Geometry(ImageAsset& asset, int16_t width, int16_t height, uint16_t frames) {
  asset = ImageAsset{};
  asset.width = width;
  asset.height = height;
  asset.frameCount = frames;
}

}  // namespace

void FightTest::SetUp() {
  GameCoreTest::SetUp();
  previous_ = std::filesystem::current_path();
  // The sounds of the built data set, read into memory.
  ReadFromDataSet(LoadSounds);
  // mkdtemp writes the real folder name over the X's, so it needs a string it can change.
  std::string pattern = (std::filesystem::temp_directory_path() / "kestrel-fight-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  scratch = pattern;
  std::filesystem::current_path(scratch);
  trace_ = scratch / "trace.txt";
  ASSERT_TRUE(platform::OpenTraceFile(trace_.string()));

  oldEnemyImages_ = std::exchange(assets.enemyImages, {});
  for (int i = 0; i < 16; ++i) Geometry(assets.enemyImages[static_cast<size_t>(i)], 64, 64, 2);
  Geometry(assets.enemyImages[kCrystalImageSlot], 16, 16, 6);
  Geometry(assets.enemyImages[kExplosionImageSlot], 64, 64, 8);
  for (int n = 0; n < 4; ++n)
    Geometry(assets.enemyImages[static_cast<size_t>(kFirstBigEnemyImageSlot + n)], 180, 128, 1);

  // The position is held twice, in the player's numbers and in the ship object; the two must agree
  // before collisions are tested.
  SetObjectPosition(objectLists.playerShip, player.playerX, player.playerY);
  SeedGameRandom(1);
  campaign.difficulty = kMedium;
  screen.gameInProgress = 1;
  flight.mapScrolling = 1;
  flight.lastStepTime = Now();
  ResetCampaign();
  // Set after ResetCampaign, so the mission is active whatever the reset leaves here.
  campaign.missionActive = 1;
}

void FightTest::TearDown() {
  platform::CloseTraceFile();
  player.endlessShield = 0;
  assets.enemyImages = std::move(oldEnemyImages_);
  std::filesystem::current_path(previous_);
  std::error_code ignored;
  // This form reports a failed delete without throwing, so the base TearDown still runs.
  std::filesystem::remove_all(scratch, ignored);
  GameCoreTest::TearDown();
}

GameObject* FightTest::Enemy(uint16_t type, int16_t x, int16_t y, uint16_t w, uint16_t h, int32_t energy,
                             int32_t score) {
  GameObject* obj = NewObject();
  SetObjectType(obj, type);
  AppendObject(obj, objectLists.enemyList);
  SetObjectCollide(obj, HandleCollision);
  SetObjectPosition(obj, x, y);
  obj->width = w;
  obj->height = h;
  obj->energy = energy;
  obj->scoreValue = score;
  return obj;
}

GameObject* FightTest::Shot(int16_t x, int16_t y, bool piercing, uint16_t w, uint16_t h) {
  GameObject* obj = NewObject();
  SetObjectType(obj, kObjectPlayerShot);
  AppendObject(obj, objectLists.playerList);
  SetObjectCollide(obj, HandleCollision);
  SetObjectPosition(obj, x, y);
  obj->width = w;
  obj->height = h;
  obj->scoreValue = piercing ? kPiercingMark : 0;
  return obj;
}

void FightTest::Collide() { CollideLists(objectLists.enemyList, objectLists.playerList); }

std::vector<std::string> FightTest::Events() {
  platform::CloseTraceFile();
  std::vector<std::string> events;
  {
    // The inner block closes the reader before the trace file is opened again.
    std::ifstream in(trace_);
    std::string line;
    while (std::getline(in, line)) events.push_back(line.substr(line.find(' ') + 1));
  }
  // A fresh file for what comes next.
  EXPECT_TRUE(platform::OpenTraceFile(trace_.string()));
  return events;
}

std::vector<int> FightTest::Sounds() {
  std::vector<int> sounds;
  // Events uses up the trace, so lines other than sounds are dropped by this call. "sound 12"
  // gives 12.
  for (const std::string& e : Events())
    if (e.rfind("sound ", 0) == 0) sounds.push_back(std::stoi(e.substr(6)));
  return sounds;
}

void FightTest::WriteDataFile(const std::string& name, const std::vector<uint8_t>& bytes) const {
  const std::filesystem::path path = scratch / name;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<GameObject*> FightTest::OfType(const ObjectList* list, uint16_t type) {
  std::vector<GameObject*> found;
  // Dead objects that are still in the list are included.
  for (GameObject* obj = list->first; obj != nullptr; obj = obj->next)
    if (obj->type == type) found.push_back(obj);
  return found;
}
