#include "enemies/flight_paths.h"

#include "formats/data_files.h"

std::array<DataBlob, kPathFileCount> pathTable{};
uint16_t pathCount = 0;

void LoadPaths() {
  for (uint16_t i = 0; i < kPathFileCount; ++i) {
    FreeDataBlob(pathTable[i]);  // a file gone since the last load leaves no path behind
    LoadDataBlob(pathTable[i], FlightPathFile(i + 1).c_str());
  }
  pathCount = kPathFileCount;
}

PixelPoint PathPoint(int16_t path, uint32_t step) {
  constexpr PixelPoint kEnd{kPathEnd, -1};
  if (path < 1 || path > pathCount || path > kPathFileCount) return kEnd;
  const DataBlob& blob = pathTable[path - 1];
  if (blob.data == nullptr || blob.size < kPathPointBytes || step > blob.size - kPathPointBytes) return kEnd;
  const uint8_t* point = blob.data.get() + step;
  return {PathWord(point[0], point[1]), PathWord(point[2], point[3])};
}
