/*
 * Fits the 640 x 480 picture into a window and turns window points back into game pixels, in
 * whole-number arithmetic and without state. WindowToGame needs the rectangle FitPicture gave for
 * the same window.
 */
#include "platform/picture_fit.h"

#include <algorithm>

namespace platform {

namespace {
constexpr int kWidth = 640;
constexpr int kHeight = 480;
}  // namespace

int LargestScaleWithin(int areaWidth, int areaHeight) {
  return std::max(1, std::min(areaWidth / kWidth, areaHeight / kHeight));
}

PictureRect FitPicture(int windowWidth, int windowHeight, int scale) {
  PictureRect rect;
  int fit = std::min(windowWidth / kWidth, windowHeight / kHeight);
  if (scale > 0 && scale <= fit) fit = scale;
  // A 1920 x 1080 window gives min(3, 2) = 2, so 1280 x 960 at x 320, y 60. A factor of 0 means
  // the picture is too large in at least one direction.
  if (fit >= 1) {
    rect.width = kWidth * fit;
    rect.height = kHeight * fit;
  } else if (windowWidth * kHeight < windowHeight * kWidth) {
    // Narrower than 4:3 and smaller than the picture: the width decides.
    rect.width = std::max(1, windowWidth);
    rect.height = std::max(1, windowWidth * kHeight / kWidth);
  } else {
    rect.height = std::max(1, windowHeight);
    rect.width = std::max(1, windowHeight * kWidth / kHeight);
  }
  rect.x = (windowWidth - rect.width) / 2;
  rect.y = (windowHeight - rect.height) / 2;
  return rect;
}

void WindowToGame(const PictureRect& rect, int windowX, int windowY, int* gameX, int* gameY) {
  // With rect.x 320 and width 1280, window x 961 gives 641 * 640 / 1280 = 320.
  long x = static_cast<long>(windowX - rect.x) * kWidth / std::max(1, rect.width);
  long y = static_cast<long>(windowY - rect.y) * kHeight / std::max(1, rect.height);
  if (windowX < rect.x) x = 0;
  if (windowY < rect.y) y = 0;
  *gameX = static_cast<int>(std::clamp<long>(x, 0, kWidth - 1));
  *gameY = static_cast<int>(std::clamp<long>(y, 0, kHeight - 1));
}

}  // namespace platform
