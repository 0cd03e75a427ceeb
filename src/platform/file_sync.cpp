#include "platform/file_sync.h"

#include <cstdio>
#include <string>

#ifdef _WIN32
#include <windows.h>
#elif defined(__EMSCRIPTEN__)
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/web/web_page.h"
#else
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform {

#ifdef _WIN32

namespace {
HANDLE HandleOf(const FreshFile& file) { return reinterpret_cast<HANDLE>(file.handle); }
}  // namespace

bool CreateFreshFile(std::string& name, FreshFile* file) {
  file->handle = -1;
  // CREATE_NEW refuses any name that exists, a link included, so nothing is followed; a taken
  // name is left as it is and the next one tried.
  const std::string wanted = name;
  for (int attempt = 0; attempt <= 9; ++attempt) {
    const std::string candidate = attempt == 0 ? wanted : wanted + std::to_string(attempt);
    HANDLE handle =
        CreateFileA(candidate.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
      file->handle = reinterpret_cast<intptr_t>(handle);
      name = candidate;
      return true;
    }
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return false;
    // A folder of that name was not left by a write: the write fails, as on every system.
    const DWORD attributes = GetFileAttributesA(candidate.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return false;
  }
  return false;
}

bool WriteFreshFile(FreshFile& file, std::span<const uint8_t> bytes) {
  if (file.handle == -1) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    const DWORD piece = bytes.size() - done < (1u << 30) ? static_cast<DWORD>(bytes.size() - done) : (1u << 30);
    DWORD written = 0;
    if (!WriteFile(HandleOf(file), bytes.data() + done, piece, &written, nullptr) || written == 0) return false;
    done += written;
  }
  return true;
}

bool SyncFreshFile(FreshFile& file) { return file.handle != -1 && FlushFileBuffers(HandleOf(file)) != 0; }

bool CloseFreshFile(FreshFile& file) {
  if (file.handle == -1) return true;
  const bool closed = CloseHandle(HandleOf(file)) != 0;
  file.handle = -1;
  return closed;
}

void RemoveFileEntry(const char* name) { DeleteFileA(name); }

#else

bool CreateFreshFile(std::string& name, FreshFile* file) {
  file->handle = -1;
  // unlink removes a link itself, never its target; a folder of that name stays and the
  // create below then fails.
  unlink(name.c_str());
  const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  file->handle = fd;
  return true;
}

bool WriteFreshFile(FreshFile& file, std::span<const uint8_t> bytes) {
  if (file.handle < 0) return false;
  const int fd = static_cast<int>(file.handle);
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<size_t>(written);
  }
  return true;
}

bool SyncFreshFile(FreshFile& file) { return file.handle >= 0 && fsync(static_cast<int>(file.handle)) == 0; }

bool CloseFreshFile(FreshFile& file) {
  if (file.handle < 0) return true;
  const bool closed = close(static_cast<int>(file.handle)) == 0;
  file.handle = -1;
  return closed;
}

void RemoveFileEntry(const char* name) { unlink(name); }

#endif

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
  int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
#endif
}

}  // namespace platform
