#include "platform/whole_file.h"

#include <cstdio>
#include <limits>
#include <new>

#include "platform/file_places.h"

namespace {

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, CloseFile>;

OpenFile Open(const char* name, const char* mode) { return OpenFile(std::fopen(name, mode)); }

// The length of an open file, or -1 when it cannot be told or does not fit the 32-bit
// sizes (plus the 4 spare bytes) the game keeps. Leaves the position at the start.
long long MeasureFile(std::FILE* file) {
  if (std::fseek(file, 0, SEEK_END) != 0) return -1;
  long length = std::ftell(file);
  if (std::fseek(file, 0, SEEK_SET) != 0) return -1;
  if (length < 0 || static_cast<unsigned long long>(length) > std::numeric_limits<uint32_t>::max() - 4ull) return -1;
  return length;
}

}  // namespace

uint32_t ReadWholeFile(FileBuffer* out, const char* name) {
  OpenFile file = Open(platform::ReadablePath(name).c_str(), "rb");
  if (!file) return 0;
  const long long length = MeasureFile(file.get());
  if (length < 0) return 0;
  const uint32_t size = static_cast<uint32_t>(length);
  FileBuffer buffer(new (std::nothrow) uint8_t[size + 4u]());
  if (!buffer) return 0;
  const uint32_t stored = static_cast<uint32_t>(std::fread(buffer.get(), 1, size, file.get()));
  *out = std::move(buffer);
  return stored;
}

uint32_t ReadWholeFile(uint8_t* into, const char* name, uint32_t capacity) {
  OpenFile file = Open(platform::ReadablePath(name).c_str(), "rb");
  if (!file) return 0;
  const long long length = MeasureFile(file.get());
  if (length < 0 || into == nullptr) return 0;
  const uint32_t size = static_cast<uint32_t>(length);
  const uint32_t wanted = size < capacity ? size : capacity;
  return static_cast<uint32_t>(std::fread(into, 1, wanted, file.get()));
}

void WriteWholeFile(const uint8_t* data, const char* name, uint32_t size) {
  OpenFile file = Open(name, "wb");
  if (!file) return;
  if (size > 0 && data != nullptr) std::fwrite(data, 1, size, file.get());
}

void RewriteFileSameSize(const uint8_t* data, const char* name, uint32_t dataSize) {
  long long length = -1;
  if (OpenFile file = Open(name, "rb")) length = MeasureFile(file.get());
  if (length < 0 || static_cast<unsigned long long>(length) > dataSize) return;
  if (length > 0 && data == nullptr) return;
  OpenFile file = Open(name, "wb");
  if (!file) return;
  if (length > 0) std::fwrite(data, 1, static_cast<size_t>(length), file.get());
}
