// Reading and writing the slot files. A slot is the player's data: it is replaced whole by
// renaming a finished file over it, never truncated and written in place.
#include <cstdio>
#include <string>

#include "game/saved_game.h"
#include "gfx/whole_file.h"
#include "gfx/whole_file_replace.h"
#include "platform/platform.h"

namespace {

const char* const kSlotFileNames[kSaveSlots] = {
    "Data/SaveGame/Game1.sav", "Data/SaveGame/Game2.sav", "Data/SaveGame/Game3.sav", "Data/SaveGame/Game4.sav",
    "Data/SaveGame/Game5.sav", "Data/SaveGame/Game6.sav", "Data/SaveGame/Game7.sav",
};

}  // namespace

const char* SlotFileName(int slot) { return slot >= 1 && slot <= kSaveSlots ? kSlotFileNames[slot - 1] : nullptr; }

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
