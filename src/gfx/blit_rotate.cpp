// DrawRotatedSprite: a transparent copy turned about the frame's centre. Walks the
// target box column by column and samples the source along the turned axes.
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "gfx/blit.h"
#include "gfx/blit_clip.h"

namespace {

// Half the frame's diagonal by ten Newton steps in single precision.
float RotationRadius(int width, int height) {
  float s = static_cast<float>(2 * (((width / 2) * height) / 2));
  if (s < 1.0f) return 0.0f;
  float radius = s;
  for (int step = 0; step < 10; ++step) radius = (s / radius + radius) * 0.5f;
  return radius;
}

inline float Cos(float angle) { return static_cast<float>(std::cos(static_cast<double>(angle))); }
inline float Sin(float angle) { return static_cast<float>(std::sin(static_cast<double>(angle))); }

}  // namespace

void DrawRotatedSprite(const ImageAsset* src, DrawTarget* target, int16_t x, int16_t y, float angle) {
  FrameLock lock;
  if (!lock.locked || !HasPixels(src) || target == nullptr || target->pixels == nullptr) return;
  const int w = src->width;
  const int h = src->height;
  if (w <= 0 || h <= 0) return;
  const uint8_t key = src->data[0];
  const float radius = RotationRadius(w, h);
  const float a1 = angle + 0.78539816f;
  float startU = static_cast<float>(w / 2) - Cos(a1) * radius;
  float startV = static_cast<float>(h / 2) - Sin(a1) * radius;
  const float columnStepU = Cos(angle);
  const float columnStepV = Sin(angle);
  const float rowStepU = Cos(angle + 1.57079632f);
  const float rowStepV = Sin(angle + 1.57079632f);

  // Everything the loop reads, in locals: the target writes could otherwise alias them.
  const uint8_t* const data = src->data;
  const int64_t stride = static_cast<int64_t>(w) * src->frameCount;
  const int64_t frameStart = static_cast<int64_t>(w) * (static_cast<int64_t>(src->frame) - 1);
  const uint64_t size = src->byteSize;
  const float limitU = static_cast<float>(w);
  const float limitV = static_cast<float>(h);
  uint8_t* const pixels = target->pixels;
  const int64_t pitch = target->pitch;
  // This blitter leaves target column 0 and row 0 alone.
  const int lastColumn = std::min(w, target->width - x);
  const int lastRow = std::min(h, target->height - y);
  const int firstRow = std::max(0, 1 - y);

  int i = 0;
#if defined(__SSE2__)
  // Four neighbouring columns side by side. Each lane adds up its own (u, v) exactly as a
  // column on its own would, so the picture is the same to the last bit.
  const __m128 stepU = _mm_set1_ps(rowStepU);
  const __m128 stepV = _mm_set1_ps(rowStepV);
  const __m128 belowU = _mm_set1_ps(-1.0f), belowV = _mm_set1_ps(-1.0f);
  const __m128 aboveU = _mm_set1_ps(limitU), aboveV = _mm_set1_ps(limitV);
  for (; i + 4 <= lastColumn; i += 4) {
    alignas(16) float columnU[4], columnV[4];
    int lanes = 0;
    for (int k = 0; k < 4; ++k) {
      columnU[k] = startU;
      columnV[k] = startV;
      startU += columnStepU;
      startV += columnStepV;
      if (x + i + k > 0) lanes |= 1 << k;
    }
    if (lanes == 0 || firstRow >= lastRow) continue;
    __m128 u = _mm_load_ps(columnU);
    __m128 v = _mm_load_ps(columnV);
    for (int j = 0; j < firstRow; ++j) {
      u = _mm_add_ps(u, stepU);
      v = _mm_add_ps(v, stepV);
    }
    uint8_t* dst = pixels + x + i + (static_cast<int64_t>(y) + firstRow) * pitch;
    for (int j = firstRow; j < lastRow; ++j) {
      const __m128 inside = _mm_and_ps(_mm_and_ps(_mm_cmpgt_ps(u, belowU), _mm_cmplt_ps(u, aboveU)),
                                       _mm_and_ps(_mm_cmpgt_ps(v, belowV), _mm_cmplt_ps(v, aboveV)));
      const int hit = _mm_movemask_ps(inside) & lanes;
      if (lanes == 0xF) {
        // All four columns on the target: no branch per pixel. A lane that samples
        // nowhere reads the key (byte 0) and so leaves its pixel as it was.
        alignas(16) int32_t su[4], sv[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(su), _mm_cvttps_epi32(u));
        _mm_store_si128(reinterpret_cast<__m128i*>(sv), _mm_cvttps_epi32(v));
        for (int k = 0; k < 4; ++k) {
          uint64_t offset = static_cast<uint64_t>(sv[k] * stride + frameStart + su[k]);
          offset = (hit & (1 << k)) && offset < size ? offset : 0;
          const uint8_t pixel = data[offset];
          dst[k] = pixel != key ? pixel : dst[k];
        }
      } else if (hit != 0) {
        alignas(16) int32_t su[4], sv[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(su), _mm_cvttps_epi32(u));
        _mm_store_si128(reinterpret_cast<__m128i*>(sv), _mm_cvttps_epi32(v));
        for (int k = 0; k < 4; ++k) {
          if (!(hit & (1 << k))) continue;
          const uint64_t offset = static_cast<uint64_t>(sv[k] * stride + frameStart + su[k]);
          if (offset < size) {
            const uint8_t pixel = data[offset];
            if (pixel != key) dst[k] = pixel;
          }
        }
      }
      u = _mm_add_ps(u, stepU);
      v = _mm_add_ps(v, stepV);
      dst += pitch;
    }
  }
#endif
  for (; i < lastColumn; ++i) {
    const int tx = x + i;
    if (tx > 0) {
      float u = startU;
      float v = startV;
      // Rows above row 1 are stepped over, not drawn, so that (u, v) add up the same.
      for (int j = 0; j < firstRow && j < lastRow; ++j) {
        u += rowStepU;
        v += rowStepV;
      }
      uint8_t* dst = pixels + tx + (static_cast<int64_t>(y) + firstRow) * pitch;
      for (int j = firstRow; j < lastRow; ++j) {
        // Truncation towards zero: anything above -1 and below the size lands inside.
        if (u > -1.0f && u < limitU && v > -1.0f && v < limitV) {
          const int su = static_cast<int>(u);
          const int sv = static_cast<int>(v);
          const uint64_t offset = static_cast<uint64_t>(sv * stride + frameStart + su);
          if (offset < size) {
            const uint8_t pixel = data[offset];
            if (pixel != key) *dst = pixel;
          }
        }
        u += rowStepU;
        v += rowStepV;
        dst += pitch;
      }
    }
    startU += columnStepU;
    startV += columnStepV;
  }
}
