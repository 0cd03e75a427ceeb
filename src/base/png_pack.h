// The two pieces of a PNG that need a checksum or a compressor: the CRC of a chunk and the
// zlib stream of the picture's rows. Native builds use zlib; the browser build, which has no
// zlib, stores the rows uncompressed in a valid zlib stream (png_pack_stored.cpp).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// CRC-32 (ISO 3309, as PNG uses it) of `size` bytes.
uint32_t PngCrc(const uint8_t* data, size_t size);
// A zlib stream of `rows`; false when it cannot be made.
bool PackPngRows(const std::vector<uint8_t>& rows, std::vector<uint8_t>& packed);
