// Reading the edited map into memory and writing it back into its file.
#include <array>
#include <span>
#include <string>
#include <utility>

#include "editor/level_editor.h"
#include "formats/data_files.h"
#include "formats/level_map_format.h"
#include "formats/star_map_format.h"
#include "gfx/asset_table.h"
#include "platform/file_places.h"
#include "platform/platform.h"
#include "platform/whole_file.h"
#include "platform/whole_file_replace.h"

namespace {

// The length of the plain file, or -1 when there is none.
long long FileLength(const std::string& name) {
  uint64_t size = 0;
  if (platform::LookAtFile(name, &size) != platform::ReadRefusal::None) return -1;
  return static_cast<long long>(size);
}

// The largest file of the map's kind that the editor reads.
uint32_t LargestMapFile(uint16_t level) {
  return level == kEditStarMap ? kLargestStarMapFileBytes : kLargestLevelFileBytes;
}

}  // namespace

const char* EditorMapFile(uint16_t level) {
  static constexpr auto levelFiles = [] {
    std::array<NumberedFileName, kEditLastLevel + 1> names{};
    for (int level = 1; level <= kEditLastLevel; ++level) names[size_t(level)] = LevelMapFile(level);
    return names;
  }();
  if (level == kEditStarMap) return kStarMapFile;
  return level <= kEditLastLevel ? levelFiles[level].c_str() : nullptr;
}

bool LoadEditorLevel(uint16_t level) {
  const char* name = EditorMapFile(level);
  if (name == nullptr) return false;
  FileBuffer buffer;
  uint32_t size = ReadWholeFile(&buffer, name, LargestMapFile(level));
  if (buffer == nullptr) return false;

  editor.editorMap = std::move(buffer);
  editor.editorMapSize = size;
  editor.editorCellsWritten = 0;
  ForgetEditorHistory();
  if (level == kEditStarMap) {
    editor.editorTiles = &assets.starTiles;
    editor.mapWidth = kStarMapSize;
    editor.mapHeight = kStarMapSize;
    editor.columnBase = 0;
  } else {
    editor.editorTiles = &assets.tileImages;
    editor.mapWidth = kLevelColumns;
    editor.mapHeight = kLevelRows;
    editor.columnBase = 1;
  }

  // What the last map left behind stays, as far as this map has room for it: a level is
  // shorter and narrower than the star map and has more tiles.
  const uint16_t frames = editor.editorTiles->frameCount;
  editor.paletteMax = frames > 6 ? static_cast<uint16_t>(frames - 5) : 1;
  if (editor.paletteTop < 1) editor.paletteTop = 1;
  if (editor.paletteTop > editor.paletteMax) editor.paletteTop = editor.paletteMax;
  const uint16_t lastRow = static_cast<uint16_t>(editor.mapHeight - 9);
  if (editor.scrollRow > lastRow) editor.scrollRow = lastRow;
  const uint16_t lastColumn = editor.mapWidth > 10 ? static_cast<uint16_t>(editor.mapWidth - 10) : 0;
  if (editor.scrollColumn > lastColumn) editor.scrollColumn = lastColumn;
  if (editor.currentTile > frames) editor.currentTile = 0;
  // A tile still carried when the last map was left must not fall onto this one.
  editor.carryingTile = 0;
  editor.controlLatched = 0;
  return true;
}

bool SaveEditorLevel() {
  const char* name = EditorMapFile(editor.editedLevel);
  if (name == nullptr || editor.editorMap == nullptr) return false;
  // The file keeps its length: a missing file, or one longer than the map in memory, is
  // left alone. An installed game's first save copies the map into the player's folder.
  const long long length = FileLength(platform::ReadablePath(name));
  if (length < 0 || static_cast<unsigned long long>(length) > editor.editorMapSize) return false;
  const std::span<const uint8_t> bytes(editor.editorMap.get(), static_cast<size_t>(length));
  if (!ReplaceFileWhole(name, bytes, kEditorTemporarySuffix)) return false;
  platform::Trace("write " + std::string(name) + " " + std::to_string(length));
  return true;
}

void CloseEditorLevel() {
  editor.editorMap.reset();
  editor.editorMapSize = 0;
  ForgetEditorHistory();
  FreeImageAsset(assets.editorPicture);
}
