// A saved game taken out of its slot as a file of its own, or brought back into a slot from
// one: the web page's export and import buttons, where the player cannot reach the slot files.
#pragma once
#include <cstdint>
#include <span>

#include "game/saved_game.h"

// The slot's record as its file holds it; false when the slot is outside 1 to 7, empty, or
// shorter than a whole record.
bool ExportSavedGame(int slot, SavedGameRecord& record);
// True when `bytes` are one whole record the game can restore (the planet indexes in range),
// so that they may replace a slot's file.
bool SavedGameImportable(std::span<const uint8_t> bytes);
