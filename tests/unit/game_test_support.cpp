/*
 * Gives the game core tests a common starting state, along with small pictures, surfaces and
 * folders to work with. SetUp starts the headless platform, gives the player-side pictures their
 * sizes and empties the object lists, and only then writes the ship, player, screen and map
 * values. That state lives in globals that outlast a single test, so TearDown empties the lists
 * and records again before it stops the platform. The folder helpers change the working folder of
 * the whole process and put it back afterwards.
 */
#include "game_test_support.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "campaign/campaign.h"
#include "core/input.h"
#include "core/screen_state.h"
#include "game/flight_state.h"
#include "game/object_list.h"
#include "game/objects.h"
#include "game/player.h"
#include "game/player_ship.h"
#include "game/star_map.h"
#include "gfx/asset_table.h"
#include "platform/headless_control.h"
#include "platform/platform.h"
#include "state_records.h"
#include "test_support.h"

TestSurface::TestSurface(int16_t width, int16_t height, uint8_t fill)
    : pixels(static_cast<size_t>(width) * static_cast<size_t>(height), fill),
      target{pixels.data(), width, height, static_cast<uint32_t>(pixels.size()), static_cast<uint32_t>(width)} {}

// Frames lie side by side in one strip, so a row is w * frames bytes long. With w 8 and 3 frames
// the stride is 24, and pixel (2, 1) of the second frame sits at 24 + 8 + 2 = 34. Four spare zero
// bytes follow the pixels.
TestPicture::TestPicture(int16_t w, int16_t h, uint16_t frames, uint8_t key, uint8_t colour)
    : bytes(static_cast<size_t>(w) * h * frames + 4, 0) {
  const size_t stride = static_cast<size_t>(w) * frames;
  for (int f = 0; f < frames; ++f)
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) bytes[y * stride + static_cast<size_t>(f) * w + x] = static_cast<uint8_t>(colour + f);
  // Written after the fill, which would otherwise overwrite the key. Only the first frame carries
  // it.
  bytes[0] = key;
  asset.data = bytes.data();
  asset.width = w;
  asset.height = h;
  asset.frameCount = frames;
  asset.frame = 1;
  asset.byteSize = static_cast<uint32_t>(bytes.size() - 4);
  asset.drawMode = 0;
}

ScopedDataFolder::ScopedDataFolder() {
  namespace fs = std::filesystem;
  previous_ = fs::current_path().string();
  static int counter = 0;
  // The process id keeps test programs running side by side apart, and the counter does the same
  // for several folders within one process.
  const fs::path folder =
      fs::temp_directory_path() / ("kestrel_game_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  fs::create_directories(folder / "Data" / "Levels");
  fs::create_directories(folder / "Data" / "Other");
  folder_ = folder.string();
  fs::current_path(folder);
}

ScopedDataFolder::~ScopedDataFolder() {
  // Step out before deleting, so that the process is not left in a folder that is gone. The error
  // code form keeps a failed removal from throwing out of the destructor.
  std::filesystem::current_path(previous_);
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void ScopedDataFolder::Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
  std::ofstream out(folder_ + "/" + name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void ScopedDataFolder::Remove(const std::string& name) const { std::filesystem::remove(folder_ + "/" + name); }

void ReadFromDataSet(const std::function<void()>& read) {
  const std::filesystem::path own = std::filesystem::current_path();
  // The names already begin with Data/, so the working folder has to be the parent of the data
  // folder.
  std::filesystem::current_path(std::filesystem::path(KESTREL_DATA_DIR).parent_path());
  read();
  std::filesystem::current_path(own);
}

namespace {

// The player-side pictures with their geometry but no pixels: objects take their sizes
// from them, and the blitters draw nothing of them.
void SetGeometry(ImageAsset& asset, int16_t w, int16_t h, uint16_t frames) {
  asset.width = w;
  asset.height = h;
  asset.frameCount = frames;
}

}  // namespace

void GameCoreTest::SetUp() {
  StartHeadlessForTest();
  SetGeometry(assets.playerImage, 64, 64, 3);
  SetGeometry(assets.playerShotImage, 8, 8, 1);
  SetGeometry(assets.laserImage, 8, 64, 3);
  SetGeometry(assets.rocketImage, 16, 32, 3);
  SetGeometry(assets.nuclearShotImage, 16, 17, 1);
  SetGeometry(assets.ballImage, 16, 17, 1);
  SetGeometry(assets.wallImage, 16, 48, 2);
  SetUpObjectLists();
  CreatePlayerShip();
  ClearObjectList(objectLists.enemyList);
  ClearObjectList(objectLists.effectList);
  ClearPlayerShots();
  // The ship as start-up made it, whatever an earlier test did to it.
  SetObjectSprite(objectLists.playerShip, &assets.playerImage);
  SetObjectFrames(objectLists.playerShip, 1, 2);
  SetObjectPosition(objectLists.playerShip, 0, 0);
  objectLists.playerShip->vx = objectLists.playerShip->vy = 0;
  objectLists.playerShip->hidden = 0;
  objectLists.playerShip->visible = 1;
  objectLists.playerShip->dead = 0;
  objectLists.playerShip->hitFlash = 0;
  objectMemory.objectsOutOfMemory = 0;

  // The reset comes before the assignments below, so that it cannot wipe the values they set.
  ResetStateRecords();
  player.playerX = kMissionStartX;
  player.playerY = kMissionStartY;
  player.energy = kFullEnergy;
  player.ships = 3;
  // Far enough on that every interval of the game has passed since the zero clock values.
  Advance(100000);
  screen.screenState = kScreenMission;
  flight.flightStarted = 1;
  campaign.currentPlanet = 0;
  starMap.viewX = kNewGameViewX;
  starMap.viewY = kNewGameViewY;
  input.KeyState.fill(0);
}

void GameCoreTest::TearDown() {
  ClearObjectList(objectLists.enemyList);
  ClearObjectList(objectLists.effectList);
  ClearPlayerShots();
  ResetStateRecords();
  input.KeyState.fill(0);
  StopHeadlessForTest();
}

void GameCoreTest::Advance(uint32_t ms) { platform::headless::AdvanceClock(ms); }

uint32_t GameCoreTest::Now() { return platform::Milliseconds(); }

std::vector<GameObject*> ListObjects(const ObjectList* list) {
  std::vector<GameObject*> objects;
  const GameObject* prev = nullptr;
  for (GameObject* obj = list->first; obj != nullptr; obj = obj->next) {
    EXPECT_EQ(obj->prev, prev) << "back link broken at object " << objects.size();
    objects.push_back(obj);
    prev = obj;
    // A list linked into a ring would never reach null; the cap ends the walk after 1000001
    // objects.
    if (objects.size() > 1000000) {
      ADD_FAILURE() << "list does not end";
      break;
    }
  }
  // For an empty list prev is still null here, so last must be null too.
  EXPECT_EQ(list->last, prev) << "last does not name the final object";
  return objects;
}
