#include "platform/file_sync.h"

#include <cstdio>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#elif defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <unistd.h>

#include "platform/web/web_page.h"
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform {

bool SyncFileToDisk(std::FILE* file) {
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
#elif defined(__EMSCRIPTEN__)
  // Every file the game replaces is the player's: in the page the replacement counts once the
  // browser's storage has it, and a write that fails there leaves the old file (web_files.js).
  if (kestrel_page_keeps_files()) return kestrel_page_replace_file(from, to) != 0;
  return std::rename(from, to) == 0;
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
