// Every data file of the game is read whole into memory and written back whole.
#pragma once
#include <cstdint>

// Opens `name` for reading (an installed game's data files: the player's copy, else the
// installed one). When it cannot be opened returns 0 and leaves *out untouched.
// Otherwise, with `allocate`, stores in *out a new buffer of the file's length + 4 bytes
// (the 4 spare bytes are zero) and reads the whole file into it; without `allocate`,
// reads at most `capacity` bytes into the buffer *out already points at. Returns the
// number of bytes stored (the file's length when allocating). A length that cannot be
// determined counts as 0 and nothing is read or allocated.
uint32_t ReadWholeFile(uint8_t** out, const char* name, bool allocate, uint32_t capacity = 0);

// Creates or truncates `name` and writes `size` bytes from *data. Nothing happens when
// the file cannot be opened.
void WriteWholeFile(uint8_t** data, const char* name, uint32_t size);

// Writes *data over the existing file `name`, exactly as many bytes as the file holds now.
// `dataSize` is the length of the buffer: when the file is longer than that, or does not
// exist, nothing is written and the file stays as it was.
void RewriteFileSameSize(uint8_t** data, const char* name, uint32_t dataSize);

// Releases a buffer made by ReadWholeFile with `allocate`. Null is allowed.
void FreeWholeFile(uint8_t* buffer);
