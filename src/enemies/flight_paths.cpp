#include "enemies/flight_paths.h"

#include <cstdio>

std::array<DataBlob, kPathFileCount> pathTable{};
uint16_t pathCount = 0;

std::string PathFileName(uint16_t path) {
  char name[32];
  std::snprintf(name, sizeof name, "Data/NEMO/%02u.nem", unsigned{path});
  return name;
}

void LoadPaths() {
  for (uint16_t i = 0; i < kPathFileCount; ++i) {
    FreeDataBlob(pathTable[i]);  // a second load must not leak the first
    LoadDataBlob(pathTable[i], PathFileName(static_cast<uint16_t>(i + 1)).c_str());
  }
  pathCount = kPathFileCount;
}

static int16_t BigEndianWord(const uint8_t* bytes) { return static_cast<int16_t>((bytes[0] << 8) | bytes[1]); }

bool PathWhole(std::span<const uint8_t> file) {
  for (size_t at = 0; at + 4 <= file.size(); at += 4)
    if (BigEndianWord(&file[at]) == kPathEnd) return true;
  return false;
}

PixelPoint PathPoint(int16_t path, uint32_t step) {
  constexpr PixelPoint kEnd{kPathEnd, -1};
  if (path < 1 || path > pathCount || path > kPathFileCount) return kEnd;
  const DataBlob& blob = pathTable[path - 1];
  if (blob.data == nullptr || blob.size < 4 || step > blob.size - 4) return kEnd;
  const uint8_t* point = blob.data + step;
  return {BigEndianWord(point), BigEndianWord(point + 2)};
}
