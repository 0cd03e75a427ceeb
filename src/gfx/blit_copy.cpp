// The opaque blitters and the plain fills: DrawImage, DrawMaskInColour,
// DrawImageWithGlass, FillRectangle and PlotPixel.
#include <cstring>

#include "gfx/blit.h"
#include "gfx/blit_clip.h"
#include "gfx/colour_tables.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Rows of tiles and sprites are short; copying them inline beats calling memcpy for
// each. Long rows go to memcpy.
inline void CopyRow(uint8_t* dst, const uint8_t* src, int count) {
#if defined(__SSE2__)
  // The lower bound of 16 keeps the overlapping last step inside the row: with fewer pixels, count
  // - 16 would be negative and reach before its start.
  if (count >= 16 && count <= 256) {
    // Loads before stores in each block of 64, so that a store never stalls the load of
    // the next source row that happens to share its low address bits.
    auto load = [src](int at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + at)); };
    auto store = [dst](int at, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + at), v); };
    int i = 0;
    for (; i + 64 <= count; i += 64) {
      __m128i a = load(i), b = load(i + 16), c = load(i + 32), d = load(i + 48);
      store(i, a);
      store(i + 16, b);
      store(i + 32, c);
      store(i + 48, d);
    }
    for (; i + 16 <= count; i += 16) store(i, load(i));
    // With count 100 the loops stop at i = 96, and this step copies pixels 84 to 99, writing 84 to
    // 95 a second time with the same values.
    if (i < count) store(count - 16, load(count - 16));  // the last 16 again, overlapping
    return;
  }
#endif
  std::memcpy(dst, src, static_cast<size_t>(count));
}

}  // namespace

void DrawImage(const ImageAsset* src, DrawTarget* target, int16_t x, int16_t y) {
  FrameLock lock;
  // The pixel pointer is tested after the lock is taken, because LockFrame is what stores the back
  // buffer's address in screenTarget.pixels. The destructor of lock releases the buffer on every
  // return.
  if (!lock.locked || !HasPixels(src) || target == nullptr || target->pixels == nullptr) return;
  ClippedFrame clip;
  if (!ClipFrame(*src, *target, x, y, false, clip)) return;
  ForEachRow(*src, *target, clip, [](uint8_t* dst, const uint8_t* s, int count) { CopyRow(dst, s, count); });
}

void DrawMaskInColour(const ImageAsset* src, DrawTarget* target, int16_t x, int16_t y, uint8_t r, uint8_t g,
                      uint8_t b) {
  FrameLock lock;
  if (!lock.locked || !HasPixels(src) || target == nullptr || target->pixels == nullptr) return;
  ClippedFrame clip;
  if (!ClipFrame(*src, *target, x, y, false, clip)) return;
  const uint8_t colour = NearestColour(r, g, b);
  ForEachRow(*src, *target, clip, [colour](uint8_t* dst, const uint8_t* s, int count) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i ink = _mm_set1_epi8(static_cast<char>(colour));
    for (; i + 16 <= count; i += 16) {
      __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
      // Source byte 0 marks the ink: each matching byte becomes 0xFF and the others 0x00, so the
      // mask can pick between ink and target below. A block without ink leaves the target unread
      // and unwritten.
      __m128i isInk = _mm_cmpeq_epi8(pixels, zero);
      if (_mm_movemask_epi8(isInk) == 0) continue;
      __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
      __m128i out = _mm_or_si128(_mm_and_si128(isInk, ink), _mm_andnot_si128(isInk, below));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
    }
#endif
    // Finishes the last count % 16 pixels, or the whole row in a build without SSE2.
    for (; i < count; ++i)
      if (s[i] == 0) dst[i] = colour;
  });
}

void DrawImageWithGlass(const ImageAsset* src, DrawTarget* target, int16_t x, int16_t y) {
  constexpr uint8_t kGlass = 20;
  FrameLock lock;
  if (!lock.locked || !HasPixels(src) || target == nullptr || target->pixels == nullptr) return;
  ClippedFrame clip;
  if (!ClipFrame(*src, *target, x, y, false, clip)) return;
  ForEachRow(*src, *target, clip, [](uint8_t* dst, const uint8_t* s, int count) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i glass = _mm_set1_epi8(static_cast<char>(kGlass));
    for (; i + 16 <= count; i += 16) {
      __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
      if (_mm_movemask_epi8(_mm_cmpeq_epi8(pixels, glass)) == 0) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), pixels);
        continue;
      }
      // The glass colour depends on the target pixel already there, so each pixel must be handled
      // exactly once. An overlapping last step as in CopyRow would tint some pixels twice; the
      // remainder therefore goes one by one below.
      for (int k = i; k < i + 16; ++k) dst[k] = s[k] == kGlass ? glassColour[dst[k]] : s[k];
    }
#endif
    for (; i < count; ++i) dst[i] = s[i] == kGlass ? glassColour[dst[i]] : s[i];
  });
}

void FillRectangle(DrawTarget* target, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t r, uint8_t g,
                   uint8_t b) {
  FrameLock lock;
  if (!lock.locked || target == nullptr || target->pixels == nullptr) return;
  int left = x1, right = x2, top = y1, bottom = y2;
  if (left >= target->width || right < 0) return;
  if (right >= target->width) right = target->width - 1;
  if (left < 0) left = 0;
  if (top >= target->height || bottom < 0) return;
  if (bottom >= target->height) bottom = target->height - 1;
  if (top < 0) top = 0;
  // Corners given in the wrong order draw nothing; without this test a negative count would turn
  // into a huge size_t.
  if (right < left || bottom < top) return;
  const uint8_t colour = NearestColour(r, g, b);
  uint8_t* row = target->pixels + static_cast<int64_t>(top) * target->pitch + left;
  // Both ends are inclusive, hence the + 1: x1 = -5 and x2 = 9 clip to 0 and 9, which gives 10
  // pixels.
  const size_t count = static_cast<size_t>(right - left + 1);
  for (int line = top; line <= bottom; ++line) {
    std::memset(row, colour, count);
    row += target->pitch;
  }
}

// Takes a palette index as it is, without NearestColour, and draws on screenTarget only, so a live
// PlayFieldClip also cuts off pixels over the bars.
void PlotPixel(int32_t x, int32_t y, uint8_t colour) {
  FrameLock lock;
  if (!lock.locked || screenTarget.pixels == nullptr) return;
  if (x < 0 || y < 0 || x >= screenTarget.width || y >= screenTarget.height) return;
  screenTarget.pixels[static_cast<int64_t>(y) * screenTarget.pitch + x] = colour;
}
