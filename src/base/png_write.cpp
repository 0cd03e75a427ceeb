/*
 * Builds the whole PNG in memory before the disk is touched. EncodePalettePng appends chunk after
 * chunk through PutChunk, and the rows pass through PackPngRows before they become IDAT.
 * WritePalettePng encodes into a local vector and opens the file only once that has worked, so a
 * refused picture leaves an existing file as it was.
 */
#include "base/png_write.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "base/png_pack.h"

// A PNG is a signature and chunks (length, type, data, CRC of type and data); an 8-bit
// palette picture needs IHDR, PLTE, the deflated rows in IDAT and IEND. Every row starts
// with filter type 0 (none).
namespace {

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};

void PutBigEndian32(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value >> 24));
  out.push_back(static_cast<uint8_t>(value >> 16));
  out.push_back(static_cast<uint8_t>(value >> 8));
  out.push_back(static_cast<uint8_t>(value));
}

void PutChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
  PutBigEndian32(out, static_cast<uint32_t>(data.size()));
  // The CRC leaves out the length, so its start is noted after the length is in. An offset stays
  // good when the inserts move the vector's storage; a pointer would not.
  const size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBigEndian32(out, PngCrc(out.data() + typeAt, 4 + data.size()));
}

}  // namespace

bool EncodePalettePng(const uint8_t* pixels, int width, int height, int pitch,
                      std::span<const PaletteColour, 256> palette, std::vector<uint8_t>& png) {
  if (width <= 0 || height <= 0 || pitch < width) return false;
  png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

  std::vector<uint8_t> header;
  PutBigEndian32(header, static_cast<uint32_t>(width));
  PutBigEndian32(header, static_cast<uint32_t>(height));
  header.insert(header.end(), {8, 3, 0, 0, 0});  // 8 bits, palette colour, deflate, filter 0, no interlace
  PutChunk(png, "IHDR", header);

  std::vector<uint8_t> colours;
  for (const PaletteColour& colour : palette) colours.insert(colours.end(), {colour.red, colour.green, colour.blue});
  PutChunk(png, "PLTE", colours);

  std::vector<uint8_t> rows;
  rows.reserve(static_cast<size_t>(width + 1) * height);
  for (int y = 0; y < height; ++y) {
    // pitch may be larger than width: with width 5 and pitch 8, row 2 starts at byte 16 and the
    // padding in bytes 21 to 23 is left out.
    const uint8_t* row = pixels + static_cast<size_t>(y) * pitch;
    rows.push_back(0);
    rows.insert(rows.end(), row, row + width);
  }
  std::vector<uint8_t> packed;
  if (!PackPngRows(rows, packed)) return false;
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", {});
  return true;
}

bool WritePalettePng(const std::string& path, const uint8_t* pixels, int width, int height, int pitch,
                     std::span<const PaletteColour, 256> palette) {
  std::vector<uint8_t> png;
  if (!EncodePalettePng(pixels, width, height, pitch, palette, png)) return false;
  std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  if (std::fwrite(png.data(), 1, png.size(), file.get()) != png.size()) return false;
  // fclose writes out what is still buffered, so a full disk may show only here. release() keeps
  // the deleter from closing the file a second time.
  return std::fclose(file.release()) == 0;
}
