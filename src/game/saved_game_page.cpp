// What the web page's export and import buttons call (web_files.js; the browser build names
// these in its exported functions): a saved game passes through one record-sized buffer of
// ours, so the page needs no memory of the game's own. The page writes an import itself: these
// are called between the game's frames, where the game's own durable write (which waits for
// the browser's storage) cannot wait. Plain functions, built everywhere.
#include <cstdint>
#include <span>

#include "game/saved_game_transfer.h"

namespace {
SavedGameRecord transfer{};
}  // namespace

extern "C" {

uint8_t* kestrel_saved_game_buffer() { return transfer.data(); }
int kestrel_saved_game_size() { return static_cast<int>(kSavedGameSize); }
// The slot's file below the game's folder, or null for a slot outside 1 to 7.
const char* kestrel_saved_game_file(int slot) { return SlotFileName(slot); }

// The slot's record into the buffer; 1 when there was one, 0 for an empty slot.
int kestrel_saved_game_export(int slot) { return ExportSavedGame(slot, transfer) ? 1 : 0; }

// 1 when a file of `size` bytes, the first of them in the buffer, is a saved game the slot
// may take (the page copies at most a record's worth).
int kestrel_saved_game_importable(int size) {
  if (size != static_cast<int>(kSavedGameSize)) return 0;
  return SavedGameImportable(std::span<const uint8_t>(transfer.data(), transfer.size())) ? 1 : 0;
}
}
