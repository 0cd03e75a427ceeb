/*
 * Gives the PNG writer its chunk checksums and row compression through zlib.
 */
#include <zlib.h>

#include "base/png_pack.h"

uint32_t PngCrc(const uint8_t* data, size_t size) {
  uLong crc = crc32(0L, Z_NULL, 0);
  return static_cast<uint32_t>(crc32(crc, data, static_cast<uInt>(size)));
}

bool PackPngRows(const std::vector<uint8_t>& rows, std::vector<uint8_t>& packed) {
  uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
  packed.resize(packedSize);
  if (compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()), 6) != Z_OK) return false;
  // compress2 has set packedSize to the bytes it wrote, so the unused worst-case room is cut off.
  packed.resize(packedSize);
  return true;
}
