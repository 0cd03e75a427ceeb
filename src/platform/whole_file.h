// Every data file of the game is read whole into memory and written back whole. Every file
// the game reads is outside input: it is opened without waiting (a FIFO or a device in its
// place is refused, never waited on or read without end), only a plain file is read, and
// never more than the largest file of its kind.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A whole file in memory, in a buffer 4 bytes longer than the file (the spare bytes are
// zero); the buffer goes with its owner.
using FileBuffer = std::unique_ptr<uint8_t[]>;

namespace platform {

// Why a file was not read: None when it was.
enum class ReadRefusal : uint8_t { None, Missing, NotAPlainFile, TooLarge, ReadFailed };
// "missing", "not a plain file", "too large", "cannot be read".
const char* ReadRefusalText(ReadRefusal refusal);

// Reads the file at `path` (as given: no look into the installed data set) into `bytes`
// when it is a plain file of at most `limit` bytes; otherwise says why and leaves `bytes` empty.
ReadRefusal ReadBoundedFile(const std::string& path, uint64_t limit, std::vector<uint8_t>& bytes);
// Reads at most `limit` bytes from the start of the plain file at `path`; *cutOff says whether
// the file holds more.
ReadRefusal ReadFileStart(const std::string& path, uint64_t limit, std::vector<uint8_t>& bytes, bool* cutOff);
// What the file at `path` is, without reading it: None and its length in *size for a plain file.
ReadRefusal LookAtFile(const std::string& path, uint64_t* size);

}  // namespace platform

// Opens `name` for reading (an installed game's data files: the player's copy, else the
// installed one). When it cannot be read (missing, not a plain file, longer than `limit`)
// returns 0 and leaves *out untouched. Otherwise stores in *out a new buffer of the file's
// length + 4 bytes, reads the whole file into it and returns the file's length.
uint32_t ReadWholeFile(FileBuffer* out, const char* name, uint32_t limit);
// The same into a buffer of the caller: reads at most `capacity` bytes of a plain file into
// `into` and returns the number stored; 0 when the file cannot be read.
uint32_t ReadWholeFile(uint8_t* into, const char* name, uint32_t capacity);

// Makes `size` bytes from data the whole of `name` (through the durable replace). Nothing
// happens when the file cannot be written.
void WriteWholeFile(const uint8_t* data, const char* name, uint32_t size);

// Writes data over the existing plain file `name`, exactly as many bytes as the file holds
// now. `dataSize` is the length of the buffer: when the file is longer than that, is not a
// plain file or does not exist, nothing is written and the file stays as it was.
void RewriteFileSameSize(const uint8_t* data, const char* name, uint32_t dataSize);
