/*
 * Loads the path files into one table and reads points from it by byte offset, with the bounds
 * checked on each read so that a short file acts as a finished path.
 */
#include "enemies/flight_paths.h"

#include "formats/data_files.h"

FlightPaths flightPaths;

std::string PathFileName(uint16_t path) { return FlightPathFile(path).c_str(); }

void LoadPaths() {
  for (uint16_t i = 0; i < kPathFileCount; ++i) {
    FreeDataBlob(flightPaths.pathTable[i]);  // a file gone since the last load leaves no path behind
    LoadDataBlob(flightPaths.pathTable[i], PathFileName(static_cast<uint16_t>(i + 1)).c_str(), kLargestPathFileBytes);
  }
  flightPaths.pathCount = kPathFileCount;
}

bool PathWhole(std::span<const uint8_t> file) {
  for (size_t at = 0; at + kPathPointBytes <= file.size(); at += kPathPointBytes)
    if (PathWord(file[at], file[at + 1]) == kPathEnd) return true;
  return false;
}

PixelPoint PathPoint(int16_t path, uint32_t step) {
  constexpr PixelPoint kEnd{kPathEnd, -1};
  if (path < 1 || path > flightPaths.pathCount || path > kPathFileCount) return kEnd;
  const DataBlob& blob = flightPaths.pathTable[path - 1];
  // The size test comes first so that the subtraction cannot go below zero; with 8 bytes, step 4
  // is the last that reads a point.
  if (blob.data == nullptr || blob.size < kPathPointBytes || step > blob.size - kPathPointBytes) return kEnd;
  const uint8_t* point = blob.data.get() + step;
  return {PathWord(point[0], point[1]), PathWord(point[2], point[3])};
}
