// The sixteen wave scripts: which enemies come when, in which formations, along which paths.
#pragma once
#include <cstdint>
#include <vector>

namespace mapscripts {

// The file of mission n (1 to 16), built afresh (the same bytes every time).
std::vector<uint8_t> BuildScript(int mission);

}  // namespace mapscripts
