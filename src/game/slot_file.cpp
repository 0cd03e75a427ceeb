// Reading and writing the slot files. A slot is the player's data: it is replaced whole by
// renaming a finished file over it, never truncated and written in place.
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>

#include "formats/data_files.h"
#include "game/saved_game.h"
#include "gfx/whole_file.h"
#include "platform/platform.h"

namespace {

constexpr auto kSlotFileNames = [] {
  std::array<NumberedFileName, kSaveSlots> names{};
  for (int slot = 1; slot <= kSaveSlots; ++slot) names[size_t(slot - 1)] = SavedGameFile(slot);
  return names;
}();

// Writes the whole record and makes sure it is on the disk before anything is renamed.
bool WriteFileDurably(const char* name, const SavedGameRecord& record) {
  std::FILE* file = std::fopen(name, "wb");
  if (file == nullptr) return false;
  bool ok = std::fwrite(record.data(), 1, record.size(), file) == record.size();
  ok = std::fflush(file) == 0 && ok;
  ok = ok && fsync(fileno(file)) == 0;
  ok = std::fclose(file) == 0 && ok;
  return ok;
}

// The rename itself reaches the disk once the folder is synced.
void SyncFolder(const char* folder) {
  int fd = open(folder, O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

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
  const std::string temporary = std::string(name) + ".new";
  if (!WriteFileDurably(temporary.c_str(), record) || std::rename(temporary.c_str(), name) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  SyncFolder(kSaveGameFolder);
  platform::Trace(std::string("write ") + name + " " + std::to_string(record.size()));
  return true;
}
