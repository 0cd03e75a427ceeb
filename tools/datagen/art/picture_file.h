// Writing picture files: the raw data file the game loads (frames side by side, one palette
// index per pixel, no header) and, for people, a contact sheet and click-area overlays as PNG.
#pragma once
#include <string>
#include <vector>

#include "art/raster.h"
#include "formats/picture_files.h"
#include "formats/screen_box.h"
#include "generator.h"

// Writes the picture's file. The frames must be as many and as large as the game loads them; a
// keyed picture must have its key colour in the corners of every frame.
void WritePicture(const DatagenContext& ctx, const PictureGeometry& picture, const std::vector<art::Image>& frames);

// Writes preview/<name>.png: several pictures side by side on one sheet, for looking at a set.
void WriteGallery(const DatagenContext& ctx, const std::string& name, const std::vector<art::Image>& pictures,
                  int scale = 2, int columns = 8);

// Reads back a picture file written earlier in this run (for previews); empty when missing.
std::vector<art::Image> ReadPicture(const DatagenContext& ctx, const PictureGeometry& picture);

struct OverlayBox {
  int x0, y0, x1, y1;  // inclusive
  enum Kind { Click, Number, Picture, Text } kind;
};
// Writes preview/<name>.png: the picture with the boxes outlined over it, and the boxes as
// text in preview/<name>.txt ("click x0 y0 x1 y1", ...).
void WriteOverlay(const DatagenContext& ctx, const std::string& name, const art::Image& picture,
                  const std::vector<OverlayBox>& boxes);
// The boxes of one number drawn in the cockpit digits: `cells` digits, ones digit at column x.
OverlayBox DigitBox(int onesX, int y, int cells);
OverlayBox OverlayOf(ScreenBox b, OverlayBox::Kind kind);
