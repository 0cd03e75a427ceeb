/*
 * Gives each enemy test controlled values in the game's globals and undoes them afterwards. SetUp
 * moves the real images, list pointer, random state and paths into members, puts small known
 * values in their place and makes a temporary folder the working directory; TearDown moves them
 * back. The enemy list and its group are function-local statics shared by the tests, so TearDown
 * has to empty the list between them.
 */
#include "enemy_fixture.h"

#include <unistd.h>

#include <fstream>

#include "core/game_random.h"
#include "enemies/spawn.h"
#include "formats/data_files.h"
#include "game/flight_state.h"
#include "game/object_list.h"
#include "game/object_list_passes.h"
#include "state_records.h"

namespace enemy_test {

namespace {

// One list and one group for all enemy tests, made once; emptied after every test.
ObjectList* TestEnemyList() {
  static ObjectList* list = NewObjectList();
  return list;
}

ObjectGroup* TestGroup() {
  // The lambda runs during the first call, so the list is appended to the group one time however
  // often TestGroup is called.
  static ObjectGroup* group = [] {
    ObjectGroup* g = NewObjectGroup(nullptr);
    AppendList(TestEnemyList(), g);
    return g;
  }();
  return group;
}

void Geometry(ImageAsset& asset, int16_t width, int16_t height, uint16_t frames) {
  asset = ImageAsset{};
  asset.width = width;
  asset.height = height;
  asset.frameCount = frames;
}

}  // namespace

Bytes Words(std::initializer_list<int> units) {
  Bytes bytes;
  for (int unit : units) {
    // 0x1234 becomes 0x12, 0x34 and -64 becomes 0xFF, 0xC0; bits above the low sixteen are
    // dropped.
    bytes.push_back(static_cast<uint8_t>((unit >> 8) & 0xFF));
    bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
  }
  return bytes;
}

Bytes ScriptOf(std::initializer_list<int> units) {
  Bytes bytes(kWaveScriptHeaderBytes, '?');
  const Bytes body = Words(units);
  bytes.insert(bytes.end(), body.begin(), body.end());
  return bytes;
}

void EnemyTest::SetUp() {
  oldDirectory_ = std::filesystem::current_path();
  std::string pattern = (std::filesystem::temp_directory_path() / "kestrel-enemies-XXXXXX").string();
  // mkdtemp overwrites the X letters in place, so the name has to be a writable string and is
  // copied to scratch_ afterwards.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  scratch_ = pattern;
  std::filesystem::current_path(scratch_);

  oldEnemyImages_ = std::exchange(assets.enemyImages, {});
  oldShot_ = std::exchange(assets.enemyShotImage, {});
  oldRocket_ = std::exchange(assets.enemyRocketImage, {});
  for (int i = 0; i < 16; ++i) Geometry(assets.enemyImages[i], 64, 64, 2);
  // Slots 8 and 9 are set after the loop, which would otherwise leave them at 64 by 64.
  Geometry(assets.enemyImages[8], 32, 32, 2);
  Geometry(assets.enemyImages[9], 32, 32, 2);
  Geometry(assets.enemyImages[kCrystalImageSlot], 16, 16, 6);
  Geometry(assets.enemyImages[kExplosionImageSlot], 64, 64, 8);
  Geometry(assets.enemyImages[kFirstBigEnemyImageSlot + 0], 180, 128, 1);
  Geometry(assets.enemyImages[kFirstBigEnemyImageSlot + 1], 176, 138, 1);
  Geometry(assets.enemyImages[kFirstBigEnemyImageSlot + 2], 180, 128, 1);
  Geometry(assets.enemyImages[kFirstBigEnemyImageSlot + 3], 180, 128, 1);
  Geometry(assets.enemyShotImage, 8, 8, 1);
  Geometry(assets.enemyRocketImage, 16, 32, 1);

  oldEnemyList_ = objectLists.enemyList;
  objectLists.enemyList = TestEnemyList();
  TestGroup();

  ResetStateRecords();
  // These come after the reset so that it can't overwrite them.
  player.playerX = 224;
  player.playerY = 384;
  screen.screenState = kScreenMission;
  flight.mapScrolling = 1;
  oldRandom_ = gameRandom.state;
  SeedGameRandom(1);

  oldPaths_ = std::exchange(flightPaths.pathTable, {});
  oldPathCount_ = flightPaths.pathCount;
  flightPaths.pathCount = 0;
}

void EnemyTest::TearDown() {
  ClearObjectList(TestEnemyList());
  objectLists.enemyList = oldEnemyList_;
  assets.enemyImages = std::move(oldEnemyImages_);
  assets.enemyShotImage = std::move(oldShot_);
  assets.enemyRocketImage = std::move(oldRocket_);
  gameRandom.state = oldRandom_;

  flightPaths.pathTable = std::move(oldPaths_);
  flightPaths.pathCount = oldPathCount_;
  ResetStateRecords();

  // Leaves the folder before deleting it. The error_code overload reports a failed removal instead
  // of throwing.
  std::filesystem::current_path(oldDirectory_);
  std::error_code ignored;
  std::filesystem::remove_all(scratch_, ignored);
}

void EnemyTest::WriteDataFile(const std::string& name, const Bytes& bytes) {
  const std::filesystem::path path = scratch_ / name;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void EnemyTest::LoadScript(const Bytes& bytes) {
  WriteDataFile(WaveScriptFile(1).c_str(), bytes);
  LoadWaveScript(1);
}

void EnemyTest::Update() { UpdateObjects(TestGroup()); }

std::vector<GameObject*> EnemyTest::Enemies() const {
  std::vector<GameObject*> all;
  for (GameObject* obj = NextObject(objectLists.enemyList, nullptr); obj != nullptr;
       obj = NextObject(objectLists.enemyList, obj)) {
    all.push_back(obj);
  }
  return all;
}

// Null when the list is empty.
GameObject* EnemyTest::LastEnemy() const { return objectLists.enemyList->last; }

uint32_t EnemyTest::EnemyCount() const { return CountObjects(objectLists.enemyList); }

void EnemyTest::ArrangeNextRand(bool (*wanted)(int value)) {
  // Tries seeds upward from 1, so the same condition gives the same seed on each call. The trial
  // used up the value, hence the second seeding. A condition that is never met would loop without
  // end.
  for (uint32_t seed = 1;; ++seed) {
    SeedGameRandom(seed);
    if (wanted(GameRand())) {
      SeedGameRandom(seed);
      return;
    }
  }
}

}  // namespace enemy_test
