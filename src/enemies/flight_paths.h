// Flight paths: the lists of screen positions that ordinary enemies fly along.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "enemies/aim.h"
#include "formats/flight_path_format.h"
#include "gfx/image_asset.h"

// The path files in memory, loaded by LoadPaths and kept for the whole run.
struct FlightPaths {
  // Entry i holds path file number i + 1.
  std::array<DataBlob, kPathFileCount> pathTable{};
  // Number of paths loaded; 0 until LoadPaths has run.
  uint16_t pathCount = 0;
};
extern FlightPaths flightPaths;

// "Data/NEMO/NN.nem" for path 1 to 38.
std::string PathFileName(uint16_t path);
// True when a path file is whole: its points, four bytes each, run inside the file up to one
// whose x is the end marker.
bool PathWhole(std::span<const uint8_t> file);

// Reads Data/NEMO/01.nem to 38.nem. A missing file is an empty path.
void LoadPaths();

// The point at byte offset `step` of path number `path` (1 to pathCount). A path number that
// does not exist, and any point that would lie past the end of the path's data, read as the
// end marker (kPathEnd, -1): a path cut short simply ends there.
PixelPoint PathPoint(int16_t path, uint32_t step);
