// Replacing a file whole: the new contents go to a temporary file beside it, made new for
// the write (a leftover temporary or a link of its name is removed, never written through),
// are synced to the disk and renamed over the old file, and the folder is synced, so that a
// crash or a full disk leaves the old file or the new one, never a mixture or an empty file.
// Every file the game writes for the player goes this way.
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "platform/file_sync.h"

// What is appended to a file's name for its temporary file.
inline constexpr const char* kReplaceSuffix = ".new";

// Writes `bytes` as the new contents of `name`, through the temporary `name` + `suffix`. False
// when anything fails; the old file then stays as it was and no temporary file is left behind.
bool ReplaceFileWhole(const char* name, std::span<const uint8_t> bytes, const char* suffix = kReplaceSuffix);

// A replace written in pieces while the program runs (a recording): the pieces go to the
// temporary as they come, the file takes its name only at the end.
struct PieceWiseReplace {
  std::string name;
  std::string temporary;
  platform::FreshFile file;
};
// Makes the temporary `name` + `suffix`; false when it cannot be made.
bool BeginReplace(PieceWiseReplace& replace, const std::string& name, const char* suffix);
// Adds bytes at the end of the temporary; false when they could not be written.
bool AppendToReplace(PieceWiseReplace& replace, std::span<const uint8_t> bytes);
// Waits until what was written so far is on the disk.
bool SyncReplace(PieceWiseReplace& replace);
// Syncs and closes the temporary and renames it over the file. False when anything fails;
// the temporary is then removed and the old file stays as it was.
bool FinishReplace(PieceWiseReplace& replace);
// Closes and removes the temporary; the old file stays as it was.
void AbandonReplace(PieceWiseReplace& replace);

// Removes a temporary file that a killed write left beside `name` (only a plain file: a
// folder of that name was not made by a write).
void RemoveStaleTemporary(const std::string& temporary);
