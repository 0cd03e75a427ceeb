// Feeds arbitrary bytes to the level map and star map readers, then scrolls and searches
// the result from view positions the input chooses and draws the view where the scrolling
// ends. One drawn frame per map keeps each input quick, so the fuzzer tries many files.
//
// Input layout (missing parts read as zero):
//   bytes 0-1   the level view row, signed 16-bit little-endian
//   bytes 2-3   the star map view column, signed 16-bit
//   bytes 4-5   the star map view row, signed 16-bit
//   byte  6     the star map velocity along both axes, signed
//   the rest    both the level file and the star map file
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/start_up.h"
#include "enemies/level_scroll.h"
#include "formats/data_files.h"
#include "game/level_map.h"
#include "game/star_map.h"
#include "gfx/asset_table.h"
#include "gfx/frame.h"
#include "platform/platform.h"
#include "support.h"

namespace {

std::vector<uint8_t> tilePixels;
std::vector<uint8_t> starPixels;

void SetUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  StartFuzzDisplay(512, 448);
  FakeTileStrip(assets.tileImages, tilePixels, 150);
  FakeTileStrip(assets.starTiles, starPixels, 62);
  EnterScratchFolder("kestrel_fuzz_maps", {"Data/Levels", "Data/Other"});
}

int16_t Read16(const uint8_t* data, size_t size, size_t at) {
  const uint8_t lo = at < size ? data[at] : 0;
  const uint8_t hi = at + 1 < size ? data[at + 1] : 0;
  return static_cast<int16_t>(lo | hi << 8);
}

void WriteFile(const char* name, const uint8_t* data, size_t size) {
  // A new file each time: the file system flushes one truncated and rewritten to the disk
  // when it is closed, which would make the disk set the pace.
  std::remove(name);
  std::FILE* file = std::fopen(name, "wb");
  if (file == nullptr) return;
  if (size > 0) std::fwrite(data, 1, size, file);
  std::fclose(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SetUpOnce();
  constexpr size_t kHeader = 7;
  const uint8_t* file = size > kHeader ? data + kHeader : data;
  const size_t fileSize = size > kHeader ? size - kHeader : 0;
  WriteFile(LevelMapFile(1).c_str(), file, fileSize);
  WriteFile(kStarMapFile, file, fileSize);

  LoadLevel(1);
  levelMap.row = Read16(data, size, 0);
  levelMap.pixel = 0;
  for (int step = 0; step < 40; ++step) ScrollLevel();
  DrawLevelView();

  LoadStarMap();
  starMap.viewX = Read16(data, size, 2);
  starMap.viewY = Read16(data, size, 4);
  starMap.pixelX = starMap.pixelY = 0;
  const auto velocity = static_cast<int8_t>(size > 6 ? data[6] : 0);
  starMap.velocityX = starMap.velocityY = velocity;
  FindPlanets();
  for (int step = 0; step < 20; ++step) {
    ScrollStarView();
    const int16_t planet = PlanetNearShip();
    if (planet < -1 || planet >= kPlanetTiles) std::abort();
  }
  DrawStarView();
  for (uint16_t i = 0; i < starMap.planetCount; ++i)
    if (starMap.planets[i].planet < 1 || starMap.planets[i].planet > kPlanetTiles) std::abort();
  return 0;
}
