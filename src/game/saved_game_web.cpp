// What the web page's export and import buttons call (web_files.js): a saved game passes
// through one record-sized buffer of ours, so the page needs no memory of the game's own.
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

#include "game/saved_game_transfer.h"

namespace {
SavedGameRecord transfer{};
}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE uint8_t* kestrel_saved_game_buffer() { return transfer.data(); }
EMSCRIPTEN_KEEPALIVE int kestrel_saved_game_size() { return static_cast<int>(kSavedGameSize); }
EMSCRIPTEN_KEEPALIVE int kestrel_save_slots() { return kSaveSlots; }

// The slot's record into the buffer; 1 when there was one, 0 for an empty slot.
EMSCRIPTEN_KEEPALIVE int kestrel_saved_game_export(int slot) { return ExportSavedGame(slot, transfer) ? 1 : 0; }

// The first `size` bytes of the buffer (the page copies at most a record's worth; a file of
// another length is refused here) replace the slot's file; 1 when they did.
EMSCRIPTEN_KEEPALIVE int kestrel_saved_game_import(int slot, int size) {
  if (size != static_cast<int>(kSavedGameSize)) return 0;
  return ImportSavedGame(slot, transfer) ? 1 : 0;
}
}
#endif
