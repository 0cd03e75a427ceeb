// The transparent blitters: DrawSprite and DrawShadow. Both draw whole groups of four
// pixels and skip the pixels equal to the picture's first byte.
#include "gfx/blit.h"
#include "gfx/blit_clip.h"
#include "gfx/colour_tables.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

void SpriteRow(uint8_t* dst, const uint8_t* src, int count, uint8_t key) {
  int i = 0;
#if defined(__SSE2__)
  // Sixteen pixels at a time: key pixels take back what was below them.
  const __m128i keys = _mm_set1_epi8(static_cast<char>(key));
  for (; i + 16 <= count; i += 16) {
    __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    __m128i clear = _mm_cmpeq_epi8(pixels, keys);
    int mask = _mm_movemask_epi8(clear);
    if (mask == 0xFFFF) continue;
    if (mask != 0) {
      __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
      pixels = _mm_or_si128(_mm_and_si128(clear, below), _mm_andnot_si128(clear, pixels));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), pixels);
  }
#endif
  for (; i < count; ++i)
    if (src[i] != key) dst[i] = src[i];
}

// The hit flash: every index above 2 is lowered by 2, the key as well, and a pixel is
// drawn when its lowered value differs from the lowered key.
inline uint8_t Lowered(uint8_t index) { return index > 2 ? static_cast<uint8_t>(index - 2) : index; }

void DarkenedSpriteRow(uint8_t* dst, const uint8_t* src, int count, uint8_t key) {
  const uint8_t loweredKey = Lowered(key);
  int i = 0;
#if defined(__SSE2__)
  const __m128i three = _mm_set1_epi8(3);
  const __m128i two = _mm_set1_epi8(2);
  const __m128i keys = _mm_set1_epi8(static_cast<char>(loweredKey));
  for (; i + 16 <= count; i += 16) {
    __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    __m128i aboveTwo = _mm_cmpeq_epi8(_mm_max_epu8(pixels, three), pixels);
    pixels = _mm_sub_epi8(pixels, _mm_and_si128(aboveTwo, two));
    __m128i clear = _mm_cmpeq_epi8(pixels, keys);
    int mask = _mm_movemask_epi8(clear);
    if (mask == 0xFFFF) continue;
    if (mask != 0) {
      __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
      pixels = _mm_or_si128(_mm_and_si128(clear, below), _mm_andnot_si128(clear, pixels));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), pixels);
  }
#endif
  for (; i < count; ++i) {
    uint8_t p = Lowered(src[i]);
    if (p != loweredKey) dst[i] = p;
  }
}

void ShadowRow(uint8_t* dst, const uint8_t* src, int count, uint8_t key) {
  const uint8_t* const table = shadowColour.data();
  int i = 0;
#if defined(__SSE2__)
  // Runs of sixteen key pixels are skipped whole; the rest without a branch per pixel.
  const __m128i keys = _mm_set1_epi8(static_cast<char>(key));
  for (; i + 16 <= count; i += 16) {
    __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i clear = _mm_cmpeq_epi8(pixels, keys);
    if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
    // The sixteen shadow colours looked up first, then blended in with one store.
    const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    alignas(16) uint8_t under[16], dark[16];
    _mm_store_si128(reinterpret_cast<__m128i*>(under), below);
    for (int k = 0; k < 16; ++k) dark[k] = table[under[k]];
    const __m128i darkened = _mm_load_si128(reinterpret_cast<const __m128i*>(dark));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i),
                     _mm_or_si128(_mm_and_si128(clear, below), _mm_andnot_si128(clear, darkened)));
  }
#endif
  for (; i < count; ++i)
    if (src[i] != key) dst[i] = table[dst[i]];
}

}  // namespace

void DrawSprite(const ImageAsset* src, DrawTarget* target, int16_t x, int16_t y) {
  FrameLock lock;
  if (!lock.locked || !HasPixels(src) || target == nullptr || target->pixels == nullptr) return;
  ClippedFrame clip;
  if (!ClipFrame(*src, *target, x, y, true, clip)) return;
  const uint8_t key = src->data[0];
  if (src->drawMode == 1) {
    ForEachRow(*src, *target, clip,
               [key](uint8_t* dst, const uint8_t* s, int count) { DarkenedSpriteRow(dst, s, count, key); });
  } else {
    ForEachRow(*src, *target, clip,
               [key](uint8_t* dst, const uint8_t* s, int count) { SpriteRow(dst, s, count, key); });
  }
}

void DrawShadow(const ImageAsset* src, DrawTarget* target, int16_t x, int16_t y) {
  FrameLock lock;
  if (!lock.locked || !HasPixels(src) || target == nullptr || target->pixels == nullptr) return;
  ClippedFrame clip;
  if (!ClipFrame(*src, *target, x, y, true, clip)) return;
  const uint8_t key = src->data[0];
  ForEachRow(*src, *target, clip, [key](uint8_t* dst, const uint8_t* s, int count) { ShadowRow(dst, s, count, key); });
}
