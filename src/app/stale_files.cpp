/*
 * Builds the name of each possible leftover and passes it to RemoveStaleTemporary, without first
 * checking that it exists.
 */
#include "app/stale_files.h"

#include <string>

#include "editor/level_editor.h"
#include "game/saved_game.h"
#include "platform/whole_file_replace.h"
#include "ui/config_file.h"
#include "ui/controls_file.h"

void RemoveStaleTemporaries() {
  RemoveStaleTemporary(std::string(kConfigFileName) + kReplaceSuffix);
  RemoveStaleTemporary(std::string(kControlsFileName) + kReplaceSuffix);
  for (int slot = 1; slot <= kSaveSlots; ++slot) RemoveStaleTemporary(std::string(SlotFileName(slot)) + kReplaceSuffix);
  // Levels count from 0, save slots from 1; map files carry their own suffix.
  for (uint16_t level = 0; level <= kEditLastLevel; ++level)
    RemoveStaleTemporary(std::string(EditorMapFile(level)) + kEditorTemporarySuffix);
}
