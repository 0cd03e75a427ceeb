#include "platform/whole_file_replace.h"

#include <cstdio>
#include <filesystem>

namespace {

// The rename itself reaches the disk once the folder is synced.
void SyncFolderOf(const std::string& name) {
  const size_t slash = name.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : name.substr(0, slash);
  platform::SyncFolderToDisk(folder.c_str());
}

}  // namespace

bool BeginReplace(PieceWiseReplace& replace, const std::string& name, const char* suffix) {
  replace.name = name;
  replace.temporary = name + suffix;
  return platform::CreateFreshFile(replace.temporary, &replace.file);
}

bool AppendToReplace(PieceWiseReplace& replace, std::span<const uint8_t> bytes) {
  return platform::WriteFreshFile(replace.file, bytes);
}

bool SyncReplace(PieceWiseReplace& replace) { return platform::SyncFreshFile(replace.file); }

bool FinishReplace(PieceWiseReplace& replace) {
  bool ok = platform::SyncFreshFile(replace.file);
  ok = platform::CloseFreshFile(replace.file) && ok;
  if (!ok || !platform::RenameReplacing(replace.temporary.c_str(), replace.name.c_str())) {
    AbandonReplace(replace);
    return false;
  }
  SyncFolderOf(replace.name);
  return true;
}

void AbandonReplace(PieceWiseReplace& replace) {
  platform::CloseFreshFile(replace.file);
  if (!replace.temporary.empty()) platform::RemoveFileEntry(replace.temporary.c_str());
}

bool ReplaceFileWhole(const char* name, std::span<const uint8_t> bytes, const char* suffix) {
  PieceWiseReplace replace;
  if (!BeginReplace(replace, name, suffix)) return false;
  if (!AppendToReplace(replace, bytes)) {
    AbandonReplace(replace);
    return false;
  }
  return FinishReplace(replace);
}

void RemoveStaleTemporary(const std::string& temporary) {
  // Only a file of that name: never a folder or what a link points to. Where a link cannot be
  // told from a file (wine), a leftover stays: the next write makes a name of its own.
  if (!platform::kLeftoversRemovable) return;
  std::error_code ignored;
  if (std::filesystem::is_regular_file(std::filesystem::symlink_status(temporary, ignored)))
    std::remove(temporary.c_str());
}
