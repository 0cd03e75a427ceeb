// What the blitters share: the clipping of a frame against the target and against the
// bytes the file really holds.
#pragma once
#include <algorithm>
#include <cstdint>

#include "gfx/frame.h"
#include "gfx/image_asset.h"

inline bool HasPixels(const ImageAsset* src) { return src != nullptr && src->data != nullptr && src->byteSize > 0; }

// The part of a frame that lands inside the target: `columns` x `rows` pixels whose
// first source byte is at `srcOffset` (it may lie outside the file for a bad frame
// number) and whose first target pixel is at (dstX, dstY).
struct ClippedFrame {
  int64_t srcOffset;
  int64_t srcStride;
  int dstX;
  int dstY;
  int columns;
  int rows;
};

// Intersects the frame at (x, y) with the target. With `wholeGroups` the visible
// columns are cut down to whole groups of four counted from the left edge of the visible
// part. False when nothing is left.
inline bool ClipFrame(const ImageAsset& src, const DrawTarget& target, int x, int y, bool wholeGroups,
                      ClippedFrame& out) {
  int width = src.width;
  int height = src.height;
  if (width <= 0 || height <= 0 || target.width <= 0 || target.height <= 0) return false;
  int left = std::max(x, 0);
  int right = std::min(x + width, static_cast<int>(target.width));
  int top = std::max(y, 0);
  int bottom = std::min(y + height, static_cast<int>(target.height));
  int columns = right - left;
  if (wholeGroups) columns &= ~3;
  if (columns <= 0 || bottom <= top) return false;
  out.srcStride = static_cast<int64_t>(width) * src.frameCount;
  int64_t frameStart = static_cast<int64_t>(width) * (static_cast<int64_t>(src.frame) - 1);
  out.srcOffset = static_cast<int64_t>(top - y) * out.srcStride + frameStart + (left - x);
  out.dstX = left;
  out.dstY = top;
  out.columns = columns;
  out.rows = bottom - top;
  return true;
}

// Calls row(target row, source row, count) for each row of the clipped frame, with only
// the source bytes that lie inside the file: the part of a row outside it is left out
// and its target pixels stay as they are.
template <typename RowFunction>
inline void ForEachRow(const ImageAsset& src, const DrawTarget& target, const ClippedFrame& clip, RowFunction row) {
  // Locals only: the pixel stores may alias any record, and reloading its fields after
  // every row would stall the copy.
  const uint8_t* const data = src.data;
  const int64_t size = src.byteSize;
  const int64_t pitch = target.pitch;
  const int64_t stride = clip.srcStride;
  const int64_t first = clip.srcOffset;
  const int columns = clip.columns;
  const int rows = clip.rows;
  uint8_t* dst = target.pixels + clip.dstY * pitch + clip.dstX;
  const int64_t last = first + static_cast<int64_t>(rows - 1) * stride;
  if (first >= 0 && last + columns <= size) {
    const uint8_t* s = data + first;
    for (int r = 0; r < rows; ++r) {
      row(dst, s, columns);
      s += stride;
      dst += pitch;
    }
    return;
  }
  int64_t start = first;
  for (int r = 0; r < rows; ++r) {
    const int64_t lo = std::max<int64_t>(start, 0);
    const int64_t hi = std::min<int64_t>(start + columns, size);
    if (lo < hi) row(dst + (lo - start), data + lo, static_cast<int>(hi - lo));
    start += stride;
    dst += pitch;
  }
}
