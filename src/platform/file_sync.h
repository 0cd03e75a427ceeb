// Making a written file survive a crash: a file made new for the write, its bytes, and the
// folder entry that names it.
#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace platform {

// A file made by CreateFreshFile: a descriptor (a handle on Windows); -1 when none is open.
struct FreshFile {
  intptr_t handle = -1;
};

// Makes `name` as a new, empty file for writing. Whatever has that name now (a file a killed
// write left, or a link) is removed first, never followed or written through; the file is
// then created only if nothing of that name exists (O_CREAT | O_EXCL | O_NOFOLLOW), so a
// link made in between is refused too. On Windows nothing is removed (wine follows a link
// even to delete it, so the file it points to would go): where `name` is taken, the first
// free one of `name` + "1" to "9" is made instead, and `name` says which. False when none
// can be made.
bool CreateFreshFile(std::string& name, FreshFile* file);
// Whether a leftover temporary may be removed by its name: not on Windows, for the reason above.
inline constexpr bool kLeftoversRemovable =
#ifdef _WIN32
    false;
#else
    true;
#endif
// Writes all of `bytes` at the end of the file. False on a short or failed write.
bool WriteFreshFile(FreshFile& file, std::span<const uint8_t> bytes);
// Waits until the file's bytes are on the disk.
bool SyncFreshFile(FreshFile& file);
// Closes the file; false when the system reports a failed write at the close.
bool CloseFreshFile(FreshFile& file);
// Removes the file `name` itself (a link, not what it points to); nothing when it is missing.
void RemoveFileEntry(const char* name);

// Renames `from` to `to`, replacing a file `to` that exists, in one step: a reader finds the
// old file or the new one, never none (the C library's rename refuses to replace on Windows).
bool RenameReplacing(const char* from, const char* to);
// Waits until the entries of a folder (a rename into it) are on the disk. Where the
// system does that with the rename itself, this does nothing.
void SyncFolderToDisk(const char* folder);

}  // namespace platform
