// Feeds arbitrary bytes to the level editor as a map file, with whatever scroll position,
// palette position and current tile an earlier editing session may have left, then drives
// a few frames of pointer and button input and saves. A saved map must keep its length,
// and no cell may receive a byte below 20.
//
// Input layout (missing parts read as zero):
//   byte  0      the map: even the star map, odd a level
//   bytes 1-6    scrollRow, scrollColumn, paletteTop, little-endian 16-bit
//   bytes 7-8    currentTile
//   bytes 9-32   eight frames of input, three bytes each: x (0 to 639 from the first two),
//                y (0 to 479 from the third), the button held when bit 7 of the second is set
//   the rest     the map file
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/start_up.h"
#include "core/screen_state.h"
#include "editor/level_editor.h"
#include "gfx/asset_table.h"
#include "gfx/frame.h"
#include "platform/headless_control.h"
#include "platform/platform.h"
#include "support.h"

namespace {

std::vector<uint8_t> tilePixels;
std::vector<uint8_t> starPixels;

void SetUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  StartFuzzDisplay(640, 480);
  FakeTileStrip(assets.tileImages, tilePixels, 150);
  FakeTileStrip(assets.starTiles, starPixels, 62);
  EnterScratchFolder("kestrel_fuzz_editor", {"Data/Levels", "Data/Other"});
}

uint8_t At(const uint8_t* data, size_t size, size_t at) { return at < size ? data[at] : 0; }
uint16_t Read16(const uint8_t* data, size_t size, size_t at) {
  return static_cast<uint16_t>(At(data, size, at) | At(data, size, at + 1) << 8);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SetUpOnce();
  constexpr size_t kHeader = 33;
  const uint8_t* file = size > kHeader ? data + kHeader : data;
  const size_t fileSize = size > kHeader ? size - kHeader : 0;
  editor.editedLevel = At(data, size, 0) % 2 == 0 ? kEditStarMap : 3;
  const char* name = EditorMapFile(editor.editedLevel);
  std::FILE* out = std::fopen(name, "wb");
  if (out == nullptr) return 0;
  if (fileSize > 0) std::fwrite(file, 1, fileSize, out);
  std::fclose(out);

  editor.scrollRow = Read16(data, size, 1);
  editor.scrollColumn = Read16(data, size, 3);
  editor.paletteTop = Read16(data, size, 5);
  editor.currentTile = Read16(data, size, 7);
  if (!LoadEditorLevel(editor.editedLevel)) std::abort();
  if (editor.paletteTop < 1 || editor.paletteTop > editor.paletteMax) std::abort();

  screen.screenState = kScreenEditor;
  screen.windowSystemActive = 0;
  for (int frame = 0; frame < 8; ++frame) {
    const size_t at = 9 + 3 * static_cast<size_t>(frame);
    const uint16_t raw = Read16(data, size, at);
    platform::headless::SetPointer((raw & 0x3FF) % 640, At(data, size, at + 2) * 480 / 256);
    platform::headless::SetButton(platform::MouseButton::Left, (raw & 0x8000) != 0);
    LevelEditorFrame();
  }
  platform::headless::SetButton(platform::MouseButton::Left, false);
  LevelEditorFrame();

  for (size_t i = 0; i < editor.editorMapSize; ++i)
    if (editor.editorMap[i] != file[i] && editor.editorMap[i] < kFirstTileByte) std::abort();
  if (!SaveEditorLevel()) std::abort();
  if (std::filesystem::file_size(name) != fileSize) std::abort();
  CloseEditorLevel();
  return 0;
}
