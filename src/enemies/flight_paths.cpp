#include "enemies/flight_paths.h"

#include <cstdio>

std::array<DataBlob, kPathFileCount> pathTable{};
uint16_t pathCount = 0;

void LoadPaths() {
  for (uint16_t i = 0; i < kPathFileCount; ++i) {
    FreeDataBlob(pathTable[i]);  // a file gone since the last load leaves no path behind
    char name[32];
    std::snprintf(name, sizeof name, "Data/NEMO/%02u.nem", unsigned{i} + 1u);
    LoadDataBlob(pathTable[i], name);
  }
  pathCount = kPathFileCount;
}

static int16_t BigEndianWord(const uint8_t* bytes) { return static_cast<int16_t>((bytes[0] << 8) | bytes[1]); }

PixelPoint PathPoint(int16_t path, uint32_t step) {
  constexpr PixelPoint kEnd{kPathEnd, -1};
  if (path < 1 || path > pathCount || path > kPathFileCount) return kEnd;
  const DataBlob& blob = pathTable[path - 1];
  if (blob.data == nullptr || blob.size < 4 || step > blob.size - 4) return kEnd;
  const uint8_t* point = blob.data.get() + step;
  return {BigEndianWord(point), BigEndianWord(point + 2)};
}
