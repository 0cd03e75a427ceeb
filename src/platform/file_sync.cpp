/*
 * Forces written bytes out and swaps finished files into place; the contents need syncing before
 * the rename, the folder after it.
 */
#include "platform/file_sync.h"

#include <cstdio>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform {

bool SyncFileToDisk(std::FILE* file) {
  // The C library's own buffer must be emptied first, since the system call covers only bytes
  // already handed over.
  if (std::fflush(file) != 0) return false;
#ifdef _WIN32
  return _commit(_fileno(file)) == 0;
#else
  return fsync(fileno(file)) == 0;
#endif
}

bool RenameReplacing(const char* from, const char* to) {
#ifdef _WIN32
  return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
  return std::rename(from, to) == 0;
#endif
}

void SyncFolderToDisk(const char* folder) {
#ifdef _WIN32
  // NTFS writes a rename to its journal: there is no folder to sync.
  (void)folder;
#else
  int fd = open(folder, O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
#endif
}

}  // namespace platform
