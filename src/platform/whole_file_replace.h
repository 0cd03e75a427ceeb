// Replacing a file whole: the new contents go to a temporary file beside it, are synced to
// the disk and renamed over the old file, so that a crash or a full disk leaves the old
// file or the new one, never a mixture or an empty file.
#pragma once
#include <cstdint>
#include <span>
#include <string>

// What is appended to a file's name for its temporary file.
inline constexpr const char* kReplaceSuffix = ".new";

// Writes `bytes` as the new contents of `name`. False when anything fails; the old file then
// stays as it was and no temporary file is left behind.
bool ReplaceFileWhole(const char* name, std::span<const uint8_t> bytes);

// Removes a temporary file that a killed write left beside `name` (only a plain file: a
// folder of that name was not made by a write).
void RemoveStaleTemporary(const std::string& temporary);
