/*
 * Reads and writes whole files through C stdio, measuring a file by seeking to its end before a
 * buffer is sized or old contents are replaced. A read returns the bytes stored, so 0 means an
 * empty file as well as a failed open. The writers return nothing.
 */
#include "gfx/whole_file.h"

#include <cstdio>
#include <limits>
#include <new>

#include "platform/file_places.h"

namespace {

// The length of an open file, or -1 when it cannot be told or does not fit the 32-bit
// sizes (plus the 4 spare bytes) the game keeps. Leaves the position at the start.
long long MeasureFile(std::FILE* file) {
  if (std::fseek(file, 0, SEEK_END) != 0) return -1;
  long length = std::ftell(file);
  if (std::fseek(file, 0, SEEK_SET) != 0) return -1;
  // The largest length accepted is 4294967291, so size + 4u in ReadWholeFile cannot wrap.
  if (length < 0 || static_cast<unsigned long long>(length) > std::numeric_limits<uint32_t>::max() - 4ull) return -1;
  return length;
}

}  // namespace

uint32_t ReadWholeFile(uint8_t** out, const char* name, bool allocate, uint32_t capacity) {
  std::FILE* file = std::fopen(platform::ReadablePath(name).c_str(), "rb");
  if (file == nullptr) return 0;
  long long length = MeasureFile(file);
  uint32_t stored = 0;
  if (length >= 0) {
    uint32_t size = static_cast<uint32_t>(length);
    if (allocate) {
      // The trailing () zeroes the buffer, so the 4 spare bytes read as 0. The caller owns it
      // until FreeWholeFile.
      uint8_t* buffer = new (std::nothrow) uint8_t[size + 4u]();
      if (buffer != nullptr) {
        *out = buffer;
        stored = static_cast<uint32_t>(std::fread(buffer, 1, size, file));
      }
    } else if (*out != nullptr) {
      // A 100-byte file with capacity 64 stores its first 64 bytes.
      uint32_t wanted = size < capacity ? size : capacity;
      stored = static_cast<uint32_t>(std::fread(*out, 1, wanted, file));
    }
  }
  std::fclose(file);
  return stored;
}

void WriteWholeFile(uint8_t** data, const char* name, uint32_t size) {
  std::FILE* file = std::fopen(name, "wb");
  if (file == nullptr) return;
  if (size > 0 && *data != nullptr) std::fwrite(*data, 1, size, file);
  std::fclose(file);
}

void RewriteFileSameSize(uint8_t** data, const char* name, uint32_t dataSize) {
  std::FILE* file = std::fopen(name, "rb");
  if (file == nullptr) return;
  long long length = MeasureFile(file);
  std::fclose(file);
  // Checked before reopening, since "wb" empties the file at once.
  if (length < 0 || static_cast<unsigned long long>(length) > dataSize) return;
  if (length > 0 && *data == nullptr) return;
  file = std::fopen(name, "wb");
  if (file == nullptr) return;
  if (length > 0) std::fwrite(*data, 1, static_cast<size_t>(length), file);
  std::fclose(file);
}

void FreeWholeFile(uint8_t* buffer) { delete[] buffer; }
