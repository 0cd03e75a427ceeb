#include "platform/whole_file_replace.h"

#include <cstdio>
#include <filesystem>

#include "platform/file_sync.h"

namespace {

// Writes the whole contents and makes sure they are on the disk before anything is renamed.
bool WriteFileDurably(const char* name, std::span<const uint8_t> bytes) {
  std::FILE* file = std::fopen(name, "wb");
  if (file == nullptr) return false;
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  ok = platform::SyncFileToDisk(file) && ok;
  ok = std::fclose(file) == 0 && ok;
  return ok;
}

// The rename itself reaches the disk once the folder is synced.
void SyncFolderOf(const std::string& name) {
  const size_t slash = name.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : name.substr(0, slash);
  platform::SyncFolderToDisk(folder.c_str());
}

}  // namespace

bool ReplaceFileWhole(const char* name, std::span<const uint8_t> bytes) {
  const std::string temporary = std::string(name) + kReplaceSuffix;
  if (!WriteFileDurably(temporary.c_str(), bytes) || !platform::RenameReplacing(temporary.c_str(), name)) {
    RemoveStaleTemporary(temporary);
    return false;
  }
  SyncFolderOf(name);
  return true;
}

void RemoveStaleTemporary(const std::string& temporary) {
  // Only a file of that name: never a folder or what a link points to.
  std::error_code ignored;
  if (std::filesystem::is_regular_file(std::filesystem::symlink_status(temporary, ignored)))
    std::remove(temporary.c_str());
}
