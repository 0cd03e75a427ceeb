// The sixteen level maps, composed from the corner tiles of the terrain themes.
#pragma once
#include <cstdint>
#include <vector>

namespace maplevels {

// The file of level n (1 to 16): 263 rows of 8 tile bytes, row 0 first.
std::vector<uint8_t> BuildLevel(int level);

}  // namespace maplevels
