// The software blitters: every pixel of the game is written by one of these.
//
// Each copies frame `src->frame` of an image into a DrawTarget (the back buffer
// `screenTarget` or a dialog canvas) with its top-left pixel at (x, y), writing only
// target pixels inside the target's width and height. Each locks the back buffer for
// the duration of the call and draws nothing when the lock fails or the image has no
// data. Pixels of a short file beyond its end are not drawn, nor are pixels of a frame
// number outside the file.
#pragma once
#include <cstdint>

#include "gfx/frame.h"
#include "gfx/image_asset.h"

// Opaque copy of the frame.
void DrawImage(const ImageAsset* src, DrawTarget* target, int16_t x, int16_t y);

// Transparent copy: pixels equal to the image's first byte (its key) are skipped. Drawn
// in whole groups of four pixels counted from the left edge of the visible part.
// drawMode 1 darkens: every index above 2, key included, is lowered by 2 first.
void DrawSprite(const ImageAsset* src, DrawTarget* target, int16_t x, int16_t y);

// Darkens the target under every non-key pixel of the frame (geometry of DrawSprite).
void DrawShadow(const ImageAsset* src, DrawTarget* target, int16_t x, int16_t y);

// Transparent copy rotated by `angle` radians about the frame's centre, into the
// width x height box at (x, y). Never writes target column 0 or row 0.
void DrawRotatedSprite(const ImageAsset* src, DrawTarget* target, int16_t x, int16_t y, float angle);

// Writes one index into screenTarget. Points outside its width and height are ignored.
void PlotPixel(int32_t x, int32_t y, uint8_t colour);

// Paints the frame's index-0 pixels in the palette colour nearest to (r, g, b); every
// other pixel leaves the target as it is.
void DrawMaskInColour(const ImageAsset* src, DrawTarget* target, int16_t x, int16_t y, uint8_t r, uint8_t g, uint8_t b);

// Opaque copy in which pixels of index 20 lighten the target below instead (window glass).
void DrawImageWithGlass(const ImageAsset* src, DrawTarget* target, int16_t x, int16_t y);

// Fills columns x1 to x2 of rows y1 to y2 (inclusive, clipped) with NearestColour(r, g, b).
void FillRectangle(DrawTarget* target, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t r, uint8_t g, uint8_t b);
