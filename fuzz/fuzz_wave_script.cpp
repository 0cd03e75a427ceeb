// Feeds arbitrary bytes to the wave-script and flight-path readers, then plays the result:
// the script spawns enemies, big enemies and crystals, they fly their paths and fire, for
// many game steps.
//
// Input layout (missing parts read as zero or empty):
//   byte 0      level number passed to LoadWaveScript, as a signed byte (mostly 1 to 16)
//   byte 1      bit 0: star-map flight (turning enemies, random encounters); bits 1 to 7:
//               how many path files follow (modulo 39); the others are missing
//   per path    a 16-bit big-endian length, then that many bytes of the path file
//   the rest    the wave script file
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/game_random.h"
#include "core/screen_state.h"
#include "enemies/flight_paths.h"
#include "enemies/spawn.h"
#include "enemies/wave_script.h"
#include "formats/data_files.h"
#include "game/flight_state.h"
#include "game/object_list.h"
#include "game/object_list_passes.h"
#include "game/objects.h"
#include "game/player.h"
#include "gfx/asset_table.h"
#include "support.h"

namespace {

constexpr int kGameSteps = 1500;
constexpr int kStepsPerScriptStep = 2;  // the game takes 32; faster here to reach more of the script

ObjectGroup* fuzzGroup = nullptr;
void Geometry(ImageAsset& asset, int16_t width, int16_t height, uint16_t frames) {
  asset.width = width;
  asset.height = height;
  asset.frameCount = frames;
}

void SetUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  // The loaders read Data/... below the working directory.
  EnterScratchFolder("kestrel_fuzz_wave_script", {"Data/ABD", "Data/NEMO"});
  for (int i = 0; i < 16; ++i) Geometry(assets.enemyImages[i], 64, 64, 2);
  Geometry(assets.enemyImages[8], 32, 32, 2);
  Geometry(assets.enemyImages[9], 32, 32, 2);
  Geometry(assets.enemyImages[kCrystalImageSlot], 16, 16, 6);
  Geometry(assets.enemyImages[kExplosionImageSlot], 64, 64, 8);
  for (int n = 0; n < 4; ++n) Geometry(assets.enemyImages[kFirstBigEnemyImageSlot + n], 180, 128, 1);
  Geometry(assets.enemyShotImage, 8, 8, 1);
  Geometry(assets.enemyRocketImage, 16, 32, 1);
  objectLists.enemyList = NewObjectList();
  fuzzGroup = NewObjectGroup(nullptr);
  AppendList(objectLists.enemyList, fuzzGroup);
}

void WriteFile(const std::string& name, const uint8_t* bytes, size_t size) {
  std::FILE* file = std::fopen(name.c_str(), "wb");
  if (file == nullptr) std::abort();
  if (size > 0) std::fwrite(bytes, 1, size, file);
  std::fclose(file);
}

std::string PathFileName(int number) { return FlightPathFile(number).c_str(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SetUpOnce();
  size_t at = 0;
  auto next = [&]() -> uint8_t { return at < size ? data[at++] : 0; };

  const int16_t level = static_cast<int8_t>(next());
  const uint8_t flags = next();
  const int paths = (flags >> 1) % (kPathFileCount + 1);
  for (int i = 1; i <= kPathFileCount; ++i) {
    if (i > paths) {
      std::remove(PathFileName(i).c_str());
      continue;
    }
    size_t length = static_cast<size_t>(next()) << 8;
    length |= next();
    if (length > size - at) length = size - at;
    WriteFile(PathFileName(i), data + at, length);
    at += length;
  }
  const NumberedFileName scriptName = WaveScriptFile(level >= 1 && level <= 16 ? level : 1);
  WriteFile(scriptName.c_str(), data + at, size - at);

  SeedGameRandom(1);
  screen.screenState = (flags & 1) ? kScreenStarFlight : kScreenMission;
  player.playerX = 224;
  player.playerY = 384;
  flight.mapScrolling = 1;
  LoadPaths();
  LoadWaveScript(level);

  for (int step = 0; step < kGameSteps; ++step) {
    if (step % kStepsPerScriptStep == 0) RunWaveScript();
    if (screen.screenState == kScreenStarFlight) StarFlightEncounter();
    // The ship wanders so that aimed shots head every way.
    player.playerX = static_cast<int16_t>((step * 7) % 449);
    player.playerY = static_cast<int16_t>((step * 13) % 385);
    UpdateObjects(fuzzGroup);
    if (waves.waveScriptDone && objectLists.enemyList->first == nullptr) break;
  }

  ClearObjectList(objectLists.enemyList);
  FreeWaveScript();
  std::remove(scriptName.c_str());
  return 0;
}
