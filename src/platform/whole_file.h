// Every data file of the game is read whole into memory and written back whole.
#pragma once
#include <cstdint>
#include <memory>

// A whole file in memory, in a buffer 4 bytes longer than the file (the spare bytes are
// zero); the buffer goes with its owner.
using FileBuffer = std::unique_ptr<uint8_t[]>;

// Opens `name` for reading (an installed game's data files: the player's copy, else the
// installed one). When it cannot be opened returns 0 and leaves *out untouched. Otherwise
// stores in *out a new buffer of the file's length + 4 bytes, reads the whole file into it
// and returns the file's length. A length that cannot be determined counts as 0 and
// nothing is read or allocated.
uint32_t ReadWholeFile(FileBuffer* out, const char* name);
// The same into a buffer of the caller: reads at most `capacity` bytes into `into` and
// returns the number stored; 0 when the file cannot be opened or measured.
uint32_t ReadWholeFile(uint8_t* into, const char* name, uint32_t capacity);

// Creates or truncates `name` and writes `size` bytes from data. Nothing happens when the
// file cannot be opened.
void WriteWholeFile(const uint8_t* data, const char* name, uint32_t size);

// Writes data over the existing file `name`, exactly as many bytes as the file holds now.
// `dataSize` is the length of the buffer: when the file is longer than that, or does not
// exist, nothing is written and the file stays as it was.
void RewriteFileSameSize(const uint8_t* data, const char* name, uint32_t dataSize);
