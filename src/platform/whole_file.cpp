/*
 * Reads plain files whole or up to a limit, and passes writes on to ReplaceFileWhole. Both bounded
 * reads open the file through OpenPlainFile, size the vector from what it found, fill it with
 * ReadUpTo and then cut it to the bytes that arrived. The two ReadWholeFile overloads turn every
 * refusal into 0, so their return value alone does not tell an empty file from a failed read.
 */
#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <new>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "platform/file_places.h"
#include "platform/whole_file_replace.h"

namespace platform {
namespace {

#ifdef _WIN32
using FileStat = struct _stat64;
int StatOpen(int fd, FileStat* st) { return _fstat64(fd, st); }
int StatPath(const char* path, FileStat* st) { return _stat64(path, st); }
bool IsPlainFile(const FileStat& st) { return (st.st_mode & _S_IFMT) == _S_IFREG; }
constexpr int kReadFlags = O_RDONLY | O_BINARY;
#else
using FileStat = struct stat;
int StatOpen(int fd, FileStat* st) { return fstat(fd, st); }
int StatPath(const char* path, FileStat* st) { return stat(path, st); }
bool IsPlainFile(const FileStat& st) { return S_ISREG(st.st_mode); }
// Without blocking: opening a FIFO with no writer would wait for ever. The flag is cleared
// again for the read itself, which only a plain file reaches.
constexpr int kReadFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
#endif

// These errors mean that the path leads to no file; others, such as a denied permission, count as
// a failed read.
ReadRefusal RefusalOfError(int error) {
  return error == ENOENT || error == ENOTDIR || error == ELOOP || error == ENAMETOOLONG ? ReadRefusal::Missing
                                                                                        : ReadRefusal::ReadFailed;
}

// An open plain file, closed with its owner.
struct OpenedFile {
  // -1 stands for nothing open, since 0 is a valid descriptor.
  int fd = -1;
  uint64_t size = 0;
  // Closes on every early return of the readers. A copy would close the same descriptor twice, so
  // the struct is handed on by reference.
  ~OpenedFile() {
    if (fd >= 0) close(fd);
  }
};

// Expects a fresh `file`, as its descriptor is overwritten without being closed. After a refusal
// an opened descriptor stays in `file` until its owner goes.
ReadRefusal OpenPlainFile(const std::string& path, OpenedFile& file) {
  file.fd = open(path.c_str(), kReadFlags);
  if (file.fd < 0) return RefusalOfError(errno);
  FileStat st{};
  // Asks the descriptor, not the path, so type and size belong to the file just opened even if the
  // name has since been given to another.
  if (StatOpen(file.fd, &st) != 0) return ReadRefusal::ReadFailed;
  if (!IsPlainFile(st)) return ReadRefusal::NotAPlainFile;
  if (st.st_size < 0) return ReadRefusal::ReadFailed;
  file.size = static_cast<uint64_t>(st.st_size);
#ifndef _WIN32
  const int flags = fcntl(file.fd, F_GETFL);
  if (flags >= 0) fcntl(file.fd, F_SETFL, flags & ~O_NONBLOCK);
#endif
  return ReadRefusal::None;
}

// Reads up to `wanted` bytes; the number read (less at the end of a file that shrank).
size_t ReadUpTo(int fd, uint8_t* into, size_t wanted, bool* failed) {
  size_t done = 0;
  while (done < wanted) {
    // At most 1 GiB a call, which fits both the unsigned count and a signed 32-bit result; 2.5 GiB
    // takes at least three calls.
    const size_t piece = wanted - done < (1u << 30) ? wanted - done : (1u << 30);
    const auto got = read(fd, into + done, static_cast<unsigned>(piece));
    // A signal interrupted the call before it read anything; the same piece is asked for again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      *failed = true;
      break;
    }
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  return done;
}

}  // namespace

const char* ReadRefusalText(ReadRefusal refusal) {
  switch (refusal) {
    case ReadRefusal::None: return "read";
    case ReadRefusal::Missing: return "missing";
    case ReadRefusal::NotAPlainFile: return "not a plain file";
    case ReadRefusal::TooLarge: return "too large";
    case ReadRefusal::ReadFailed: break;
  }
  return "cannot be read";
}

// `limit` is inclusive, and `bytes` is empty after any refusal.
ReadRefusal ReadBoundedFile(const std::string& path, uint64_t limit, std::vector<uint8_t>& bytes) {
  bytes.clear();
  OpenedFile file;
  if (ReadRefusal refusal = OpenPlainFile(path, file); refusal != ReadRefusal::None) return refusal;
  // The second test keeps the cast below from cutting a 64-bit size short where size_t has 32
  // bits.
  if (file.size > limit || file.size > std::numeric_limits<size_t>::max() / 2) return ReadRefusal::TooLarge;
  bytes.resize(static_cast<size_t>(file.size));
  bool failed = false;
  // The read finishes before this resize, which drops the unfilled tail if the file shrank; bytes
  // added after the size was taken are not read.
  bytes.resize(ReadUpTo(file.fd, bytes.data(), bytes.size(), &failed));
  if (failed) {
    bytes.clear();
    return ReadRefusal::ReadFailed;
  }
  return ReadRefusal::None;
}

// Unlike ReadBoundedFile, takes the start of a file that is too long: with a limit of 100, 150
// bytes give 100 and set `cutOff`, while exactly 100 leave it false.
ReadRefusal ReadFileStart(const std::string& path, uint64_t limit, std::vector<uint8_t>& bytes, bool* cutOff) {
  bytes.clear();
  *cutOff = false;
  OpenedFile file;
  if (ReadRefusal refusal = OpenPlainFile(path, file); refusal != ReadRefusal::None) return refusal;
  *cutOff = file.size > limit;
  bytes.resize(static_cast<size_t>(file.size < limit ? file.size : limit));
  bool failed = false;
  bytes.resize(ReadUpTo(file.fd, bytes.data(), bytes.size(), &failed));
  if (failed) {
    bytes.clear();
    *cutOff = false;
    return ReadRefusal::ReadFailed;
  }
  return ReadRefusal::None;
}

// Goes by the path without opening anything, so success does not show that the file can be read.
ReadRefusal LookAtFile(const std::string& path, uint64_t* size) {
  *size = 0;
  FileStat st{};
  if (StatPath(path.c_str(), &st) != 0) return RefusalOfError(errno);
  if (!IsPlainFile(st)) return ReadRefusal::NotAPlainFile;
  *size = st.st_size < 0 ? 0 : static_cast<uint64_t>(st.st_size);
  return ReadRefusal::None;
}

}  // namespace platform

uint32_t ReadWholeFile(FileBuffer* out, const char* name, uint32_t limit) {
  std::vector<uint8_t> bytes;
  // Leaves room for the four extra bytes, so that `size + 4u` cannot wrap round to a tiny
  // allocation.
  const uint32_t bound =
      limit < std::numeric_limits<uint32_t>::max() - 4u ? limit : std::numeric_limits<uint32_t>::max() - 4u;
  if (platform::ReadBoundedFile(platform::ReadablePath(name), bound, bytes) != platform::ReadRefusal::None) return 0;
  const auto size = static_cast<uint32_t>(bytes.size());
  // The trailing () zeroes the array, so four zero bytes follow the contents. `out` is set only on
  // success, an empty file included.
  FileBuffer buffer(new (std::nothrow) uint8_t[size + 4u]());
  if (!buffer) return 0;
  std::copy(bytes.begin(), bytes.end(), buffer.get());
  *out = std::move(buffer);
  return size;
}

// A file longer than `capacity` fills `into` with its first bytes, and the return value is then
// `capacity`.
uint32_t ReadWholeFile(uint8_t* into, const char* name, uint32_t capacity) {
  if (into == nullptr) return 0;
  std::vector<uint8_t> bytes;
  bool cutOff = false;
  if (platform::ReadFileStart(platform::ReadablePath(name), capacity, bytes, &cutOff) != platform::ReadRefusal::None)
    return 0;
  std::copy(bytes.begin(), bytes.end(), into);
  return static_cast<uint32_t>(bytes.size());
}

// Both writes go through the durable replace, as every write of the game does: a link or a
// leftover in the temporary's place is never written through.
void WriteWholeFile(const uint8_t* data, const char* name, uint32_t size) {
  ReplaceFileWhole(name, std::span<const uint8_t>(data, data != nullptr ? size : 0));
}

// The file's present length decides how much is written: with 10 bytes of data, a 6-byte file gets
// the first 6, and a 12-byte or missing file is left alone.
void RewriteFileSameSize(const uint8_t* data, const char* name, uint32_t dataSize) {
  uint64_t length = 0;
  if (platform::LookAtFile(name, &length) != platform::ReadRefusal::None || length > dataSize) return;
  if (length > 0 && data == nullptr) return;
  ReplaceFileWhole(name, std::span<const uint8_t>(data, static_cast<size_t>(length)));
}
