// Without zlib: the rows go into "stored" deflate blocks (no compression), each at most
// 65535 bytes, framed as a zlib stream with its Adler-32. Every PNG reader takes it; the
// file is only larger.
#include <array>

#include "base/png_pack.h"

namespace {

std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

uint32_t Adler32(const std::vector<uint8_t>& data) {
  uint32_t a = 1, b = 0;
  for (uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

}  // namespace

uint32_t PngCrc(const uint8_t* data, size_t size) {
  static const std::array<uint32_t, 256> table = MakeCrcTable();
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

bool PackPngRows(const std::vector<uint8_t>& rows, std::vector<uint8_t>& packed) {
  constexpr size_t kBlock = 65535;
  packed.clear();
  packed.reserve(rows.size() + rows.size() / kBlock * 5 + 11);
  packed.push_back(0x78);  // deflate, 32 KB window
  packed.push_back(0x01);  // no dictionary, fastest; 0x7801 is a multiple of 31
  size_t at = 0;
  do {
    const size_t length = rows.size() - at < kBlock ? rows.size() - at : kBlock;
    const bool last = at + length == rows.size();
    packed.push_back(last ? 1 : 0);  // BFINAL, BTYPE 00 (stored)
    packed.push_back(static_cast<uint8_t>(length));
    packed.push_back(static_cast<uint8_t>(length >> 8));
    packed.push_back(static_cast<uint8_t>(~length));
    packed.push_back(static_cast<uint8_t>(~length >> 8));
    packed.insert(packed.end(), rows.begin() + static_cast<std::ptrdiff_t>(at),
                  rows.begin() + static_cast<std::ptrdiff_t>(at + length));
    at += length;
  } while (at < rows.size());
  const uint32_t adler = Adler32(rows);
  for (int shift = 24; shift >= 0; shift -= 8) packed.push_back(static_cast<uint8_t>(adler >> shift));
  return true;
}
