#include "game/saved_game_transfer.h"

#include <algorithm>

bool ExportSavedGame(int slot, SavedGameRecord& record) { return ReadSlotFile(slot, record) == kSavedGameSize; }

bool ImportSavedGame(int slot, std::span<const uint8_t> bytes) {
  if (SlotFileName(slot) == nullptr || bytes.size() != kSavedGameSize) return false;
  SavedGameRecord record{};
  std::copy(bytes.begin(), bytes.end(), record.begin());
  return SavedGameRecordSound(record) && WriteSlotFile(slot, record);
}
