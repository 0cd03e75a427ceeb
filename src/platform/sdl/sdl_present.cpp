#include "platform/sdl/sdl_present.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform::sdl {

namespace {
constexpr int kWidth = 640;
constexpr int kHeight = 480;
// Unchanged rows up to this many between two changed ones stay in one band: fewer,
// larger updates cost less than many thin ones.
constexpr int kBandGap = 8;

// The first and last differing column of one row, or false when the rows are equal.
bool ChangedColumns(const uint8_t* now, const uint8_t* before, int* first, int* last) {
  int left = 0;
  while (left + 8 <= kWidth && std::memcmp(now + left, before + left, 8) == 0) left += 8;
  while (left < kWidth && now[left] == before[left]) ++left;
  if (left == kWidth) return false;
  int right = kWidth;
  while (right - 8 >= left && std::memcmp(now + right - 8, before + right - 8, 8) == 0) right -= 8;
  while (right > left && now[right - 1] == before[right - 1]) --right;
  *first = left;
  *last = right - 1;
  return true;
}
}  // namespace

void BuildColourTable(const PaletteColour* palette, ColourTable& table) {
  for (int i = 0; i < 256; ++i)
    table[i] = 0xFF000000u | (uint32_t{palette[i].red} << 16) | (uint32_t{palette[i].green} << 8) | palette[i].blue;
}

void BuildColourTableFor(const PaletteColour* palette, const SDL_PixelFormat* format, ColourTable& table) {
  for (int i = 0; i < 256; ++i) table[i] = SDL_MapRGB(format, palette[i].red, palette[i].green, palette[i].blue);
}

void ConvertPage(const uint8_t* page, uint32_t pitch, const ColourTable& table, uint32_t* out, int outPitchPixels) {
  const uint32_t* colours = table.data();
  for (int y = 0; y < kHeight; ++y) {
    const uint8_t* src = page + static_cast<size_t>(y) * pitch;
    uint32_t* dst = out + static_cast<size_t>(y) * outPitchPixels;
#if SDL_BYTEORDER == SDL_BIG_ENDIAN
    for (int x = 0; x < kWidth; ++x) dst[x] = colours[src[x]];
#else
    // Eight at a time from one 64-bit read: fewer loads than one byte each.
    for (int x = 0; x < kWidth; x += 8) {
      uint64_t eight;
      std::memcpy(&eight, src + x, 8);
      dst[x + 0] = colours[eight & 0xFF];
      dst[x + 1] = colours[(eight >> 8) & 0xFF];
      dst[x + 2] = colours[(eight >> 16) & 0xFF];
      dst[x + 3] = colours[(eight >> 24) & 0xFF];
      dst[x + 4] = colours[(eight >> 32) & 0xFF];
      dst[x + 5] = colours[(eight >> 40) & 0xFF];
      dst[x + 6] = colours[(eight >> 48) & 0xFF];
      dst[x + 7] = colours[eight >> 56];
    }
#endif
  }
}

bool UploadPage(SDL_Texture* texture, const uint8_t* page, uint32_t pitch, const ColourTable& table) {
  void* pixels = nullptr;
  int texturePitch = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &texturePitch) != 0) return false;
  ConvertPage(page, pitch, table, static_cast<uint32_t*>(pixels), texturePitch / 4);
  SDL_UnlockTexture(texture);
  return true;
}

PageChanges FindChanges(const uint8_t* now, const uint8_t* before, uint32_t pitch) {
  PageChanges changes;
  int bandTop = -1, lastChangedRow = -1, left = kWidth, right = -1;
  auto closeBand = [&] {
    PageRect band{left, bandTop, right - left + 1, lastChangedRow - bandTop + 1};
    if (changes.count == kMaxChangedBands) {
      // Out of bands: the last one grows to take this one in.
      PageRect& last = changes.bands[kMaxChangedBands - 1];
      int x0 = std::min(last.x, band.x), x1 = std::max(last.x + last.width, band.x + band.width);
      last = PageRect{x0, last.y, x1 - x0, band.y + band.height - last.y};
    } else {
      changes.bands[changes.count++] = band;
    }
  };
  for (int y = 0; y < kHeight; ++y) {
    const size_t offset = static_cast<size_t>(y) * pitch;
    int first = 0, last = 0;
    if (!ChangedColumns(now + offset, before + offset, &first, &last)) continue;
    if (bandTop >= 0 && y - lastChangedRow > kBandGap) {
      closeBand();
      bandTop = -1;
    }
    if (bandTop < 0) {
      bandTop = y;
      left = kWidth;
      right = -1;
    }
    lastChangedRow = y;
    left = std::min(left, first);
    right = std::max(right, last);
  }
  if (bandTop >= 0) closeBand();
  return changes;
}

bool UploadRect(SDL_Texture* texture, const uint8_t* page, uint32_t pitch, const ColourTable& table,
                const PageRect& rect) {
  SDL_Rect area{rect.x, rect.y, rect.width, rect.height};
  void* pixels = nullptr;
  int texturePitch = 0;
  if (SDL_LockTexture(texture, &area, &pixels, &texturePitch) != 0) return false;
  for (int y = 0; y < rect.height; ++y) {
    const uint8_t* src = page + static_cast<size_t>(rect.y + y) * pitch + rect.x;
    uint32_t* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + static_cast<size_t>(y) * texturePitch);
    for (int x = 0; x < rect.width; ++x) dst[x] = table[src[x]];
  }
  SDL_UnlockTexture(texture);
  return true;
}

namespace {
// The first window pixel (from the picture's edge) whose nearest page pixel is at or
// after `page`: ceil(page * size / extent).
int WindowEdge(int page, int size, int extent) { return (page * size + extent - 1) / extent; }
}  // namespace

SDL_Rect ScaledRect(const PageRect& rect, const PictureRect& picture) {
  int x0 = WindowEdge(rect.x, picture.width, kWidth), x1 = WindowEdge(rect.x + rect.width, picture.width, kWidth);
  int y0 = WindowEdge(rect.y, picture.height, kHeight), y1 = WindowEdge(rect.y + rect.height, picture.height, kHeight);
  return SDL_Rect{picture.x + x0, picture.y + y0, x1 - x0, y1 - y0};
}

SDL_Rect ScaleRect(const uint8_t* page, uint32_t pitch, const ColourTable& table, const PageRect& rect,
                   const PictureRect& picture, uint32_t* out, int outPitchPixels) {
  SDL_Rect area = ScaledRect(rect, picture);
  if (area.w <= 0 || area.h <= 0) return area;
  const int x0 = area.x - picture.x, y0 = area.y - picture.y;
  // The page column of every window column of the area, worked out once.
  std::vector<uint16_t> columns(static_cast<size_t>(area.w));
  for (int i = 0; i < area.w; ++i) columns[i] = static_cast<uint16_t>((x0 + i) * kWidth / picture.width);
  const uint32_t* previous = nullptr;
  int previousRow = -1;
  for (int i = 0; i < area.h; ++i) {
    const int row = (y0 + i) * kHeight / picture.height;
    uint32_t* dst = out + static_cast<size_t>(area.y + i) * outPitchPixels + area.x;
    if (row == previousRow) {
      // The next window row of the same page row: a copy of the one above.
      std::memcpy(dst, previous, static_cast<size_t>(area.w) * 4);
    } else {
      const uint8_t* src = page + static_cast<size_t>(row) * pitch;
      for (int x = 0; x < area.w; ++x) dst[x] = table[src[columns[x]]];
    }
    previous = dst;
    previousRow = row;
  }
  return area;
}

}  // namespace platform::sdl
