// Reading and writing the slot files. A slot is the player's data: it is replaced whole by
// renaming a finished file over it, never truncated and written in place.
#include <cstdio>
#include <string>

#include "game/saved_game.h"
#include "gfx/whole_file.h"
#include "platform/file_sync.h"
#include "platform/platform.h"

namespace {

constexpr const char* kSlotFolder = "Data/SaveGame";

const char* const kSlotFileNames[kSaveSlots] = {
    "Data/SaveGame/Game1.sav", "Data/SaveGame/Game2.sav", "Data/SaveGame/Game3.sav", "Data/SaveGame/Game4.sav",
    "Data/SaveGame/Game5.sav", "Data/SaveGame/Game6.sav", "Data/SaveGame/Game7.sav",
};

// Writes the whole record and makes sure it is on the disk before anything is renamed.
bool WriteFileDurably(const char* name, const SavedGameRecord& record) {
  std::FILE* file = std::fopen(name, "wb");
  if (file == nullptr) return false;
  bool ok = std::fwrite(record.data(), 1, record.size(), file) == record.size();
  ok = platform::SyncFileToDisk(file) && ok;
  ok = std::fclose(file) == 0 && ok;
  return ok;
}

}  // namespace

const char* SlotFileName(int slot) { return slot >= 1 && slot <= kSaveSlots ? kSlotFileNames[slot - 1] : nullptr; }

uint32_t ReadSlotFile(int slot, SavedGameRecord& record) {
  const char* name = SlotFileName(slot);
  if (name == nullptr) return 0;
  uint8_t* into = record.data();
  return ReadWholeFile(&into, name, false, kSavedGameSize);
}

bool WriteSlotFile(int slot, const SavedGameRecord& record) {
  const char* name = SlotFileName(slot);
  if (name == nullptr) return false;
  const std::string temporary = std::string(name) + ".new";
  if (!WriteFileDurably(temporary.c_str(), record) || !platform::RenameReplacing(temporary.c_str(), name)) {
    std::remove(temporary.c_str());
    return false;
  }
  // The rename itself reaches the disk once the folder is synced.
  platform::SyncFolderToDisk(kSlotFolder);
  platform::Trace(std::string("write ") + name + " " + std::to_string(record.size()));
  return true;
}
