#include "enemies/flight_paths.h"

#include <cstdio>

std::array<DataBlob, kPathFileCount> pathTable{};
uint16_t pathCount = 0;

void LoadPaths() {
  for (uint16_t i = 0; i < kPathFileCount; ++i) {
    FreeDataBlob(pathTable[i]);  // a second load must not leak the first
    char name[32];
    std::snprintf(name, sizeof name, "Data/NEMO/%02u.nem", unsigned{i} + 1u);
    LoadDataBlob(pathTable[i], name);
  }
  pathCount = kPathFileCount;
}

PixelPoint PathPoint(int16_t path, uint32_t step) {
  constexpr PixelPoint kEnd{kPathEnd, -1};
  if (path < 1 || path > pathCount || path > kPathFileCount) return kEnd;
  const DataBlob& blob = pathTable[path - 1];
  if (blob.data == nullptr || blob.size < kPathPointBytes || step > blob.size - kPathPointBytes) return kEnd;
  const uint8_t* point = blob.data + step;
  return {PathWord(point[0], point[1]), PathWord(point[2], point[3])};
}
