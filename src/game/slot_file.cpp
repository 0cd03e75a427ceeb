// Reading and writing the slot files. A slot is the player's data: it is replaced whole by
// renaming a finished file over it, never truncated and written in place.
#include <array>
#include <string>

#include "formats/data_files.h"
#include "game/saved_game.h"
#include "platform/platform.h"
#include "platform/whole_file.h"
#include "platform/whole_file_replace.h"

namespace {

constexpr auto kSlotFileNames = [] {
  std::array<NumberedFileName, kSaveSlots> names{};
  for (int slot = 1; slot <= kSaveSlots; ++slot) names[size_t(slot - 1)] = SavedGameFile(slot);
  return names;
}();

}  // namespace

const char* SlotFileName(int slot) {
  return slot >= 1 && slot <= kSaveSlots ? kSlotFileNames[size_t(slot - 1)].c_str() : nullptr;
}

uint32_t ReadSlotFile(int slot, SavedGameRecord& record) {
  const char* name = SlotFileName(slot);
  if (name == nullptr) return 0;
  return ReadWholeFile(record.data(), name, kSavedGameSize);
}

bool WriteSlotFile(int slot, const SavedGameRecord& record) {
  const char* name = SlotFileName(slot);
  if (name == nullptr) return false;
  if (!ReplaceFileWhole(name, record)) return false;
  platform::Trace(std::string("write ") + name + " " + std::to_string(record.size()));
  return true;
}
