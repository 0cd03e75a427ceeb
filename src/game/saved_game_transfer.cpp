/*
 * A record leaves a slot only when read at full length, and enters one only if its planet indexes
 * also fit.
 */
#include "game/saved_game_transfer.h"

#include <algorithm>

bool ExportSavedGame(int slot, SavedGameRecord& record) { return ReadSlotFile(slot, record) == kSavedGameSize; }

bool SavedGameImportable(std::span<const uint8_t> bytes) {
  if (bytes.size() != kSavedGameSize) return false;
  SavedGameRecord record{};
  std::copy(bytes.begin(), bytes.end(), record.begin());
  return SavedGameRecordSound(record);
}
