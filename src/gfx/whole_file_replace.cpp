#include "gfx/whole_file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace {

// Writes the whole contents and makes sure they are on the disk before anything is renamed.
bool WriteFileDurably(const char* name, std::span<const uint8_t> bytes) {
  std::FILE* file = std::fopen(name, "wb");
  if (file == nullptr) return false;
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  ok = std::fflush(file) == 0 && ok;
  ok = ok && fsync(fileno(file)) == 0;
  ok = std::fclose(file) == 0 && ok;
  return ok;
}

// The rename itself reaches the disk once the folder is synced.
void SyncFolderOf(const std::string& name) {
  const size_t slash = name.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : name.substr(0, slash);
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

bool ReplaceFileWhole(const char* name, std::span<const uint8_t> bytes) {
  const std::string temporary = std::string(name) + kReplaceSuffix;
  if (!WriteFileDurably(temporary.c_str(), bytes) || std::rename(temporary.c_str(), name) != 0) {
    RemoveStaleTemporary(temporary);
    return false;
  }
  SyncFolderOf(name);
  return true;
}

void RemoveStaleTemporary(const std::string& temporary) {
  struct stat info {};
  if (lstat(temporary.c_str(), &info) == 0 && S_ISREG(info.st_mode)) std::remove(temporary.c_str());
}
