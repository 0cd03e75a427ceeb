// Making a written file survive a crash: its bytes, and the folder entry that names it.
#pragma once
#include <cstdio>

namespace platform {

// Flushes the file's buffers and waits until its bytes are on the disk.
bool SyncFileToDisk(std::FILE* file);
// Renames `from` to `to`, replacing a file `to` that exists, in one step: a reader finds the
// old file or the new one, never none (the C library's rename refuses to replace on Windows).
bool RenameReplacing(const char* from, const char* to);
// Waits until the entries of a folder (a rename into it) are on the disk. Where the
// system does that with the rename itself, this does nothing.
void SyncFolderToDisk(const char* folder);

}  // namespace platform
