// Where the 640 x 480 picture sits in a window of any size: scaled by a whole factor,
// centred, aspect kept; and the way back from a window point to a game pixel.
#pragma once

namespace platform {

struct PictureRect {
  int x = 0;
  int y = 0;
  int width = 640;
  int height = 480;
};

// The largest whole factor that fits (or `scale` when it is above 0 and fits). A window
// smaller than the picture gets the picture shrunk to fit, aspect kept.
PictureRect FitPicture(int windowWidth, int windowHeight, int scale);

// A point of the window (in the same units as the rect) as a game pixel, 0..639 x 0..479;
// points beside the picture go to its nearest edge.
void WindowToGame(const PictureRect& rect, int windowX, int windowY, int* gameX, int* gameY);

// The largest whole factor for a window of the picture inside an area (at least 1).
int LargestScaleWithin(int areaWidth, int areaHeight);

}  // namespace platform
