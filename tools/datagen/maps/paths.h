// The flight paths the enemies follow, one point per game step. Paths come in mirrored
// pairs: path 2k - 1 is drawn from the left, path 2k is its mirror image from the right.
#pragma once
#include <cstdint>
#include <vector>

#include "maps/check.h"

namespace mappaths {

using Path = std::vector<mapcheck::PathPoint>;

// All thirty-eight paths, index 0 holding path 1; without their end markers.
const std::vector<Path>& FlightPaths();
// The file of a path: big-endian x and y per point, then the end marker.
std::vector<uint8_t> EncodePath(const Path& path);
// The number of points of each path, for timing the wave scripts.
std::vector<int> PathLengths();

}  // namespace mappaths
