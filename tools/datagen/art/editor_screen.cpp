// The level editor's background: the map view on the left, the tile palette column with its
// scroll buttons, the current-tile frame and the row and column scroll buttons, each on the
// areas the editor tests.
#include <cmath>

#include "art/art_shared.h"
#include "art/panels.h"
#include "art/picture_file.h"
#include "tile_plan.h"

using namespace art;

namespace {

const Box kPaletteUp{618, 88, 639, 116}, kPaletteDown{618, 447, 639, 479};
const Box kRowUp{513, 0, 533, 28}, kRowDown{513, 420, 533, 446};
const Box kColumnLeft{0, 449, 27, 469}, kColumnRight{482, 449, 510, 469};
const Box kCurrent{543, 3, 606, 66};
Box PaletteTile(int i) { return {552, 87 + 65 * i, 615, 150 + 65 * i}; }

// A small button with an arrow pointing (dx, dy).
void ArrowButton(Canvas& c, Box b, float dx, float dy) {
  Button(c, b, "", Hex(0x4a5a70), Hex(0xffffff), 10);
  float cx = float(b.x0 + b.x1 + 1) / 2, cy = float(b.y0 + b.y1 + 1) / 2;
  float s = std::min(b.Width(), b.Height()) * 0.3f;
  float px = -dy, py = dx;
  std::vector<std::array<float, 2>> tri{{cx + dx * s, cy + dy * s},
                                        {cx - dx * s + px * s, cy - dy * s + py * s},
                                        {cx - dx * s - px * s, cy - dy * s - py * s}};
  std::vector<std::array<float, 2>> shadow = tri;
  for (auto& p : shadow) p[0] += 1, p[1] += 1;
  c.FillPolygon(shadow, Hex(0x000000), 0.7f);
  c.FillPolygon(tri, Hex(0xf0d060));
}

Image EditorScreen() {
  Canvas c(640, 480);
  // the map area: an empty grid, covered by the map's tiles while editing
  c.Each(0, 0, 511, 447, [&](int x, int y, Rgb& p) {
    p = Hex(0x0c1018);
    if (x % 64 == 0 || y % 64 == 0) p = Hex(0x283440);
  });
  // the tool column
  MetalPlate(c, {512, 0, 639, 479}, Hex(0x3c4450), 3, 91, false);
  c.FillRect(512, 0, 512, 479, Hex(0x101418));
  // current tile
  ShadedRoundRect(c, float(kCurrent.x0) - 6, 0, float(kCurrent.x1) + 7, float(kCurrent.y1) + 6, 4, Hex(0x6a5a3a), 3);
  Recess(c, kCurrent.Inset(-2), Hex(0x000000), 2);
  TextStyle label{Face::SansBold, 9, true};
  Engrave(c, label, "TILES", {540, 72, 612, 84}, Hex(0xc8d4e4));
  // palette column
  Recess(c, {548, 84, 619, 478}, Hex(0x000000), 3);
  for (int i = 0; i < 6; ++i) {
    Box t = PaletteTile(i);
    c.FillRect(t.x0, t.y0, t.x1, t.y1, Hex(0x10161e));
  }
  ArrowButton(c, kPaletteUp, 0, -1);
  ArrowButton(c, kPaletteDown, 0, 1);
  ArrowButton(c, kRowUp, 0, -1);
  ArrowButton(c, kRowDown, 0, 1);
  Engrave(c, label, "ROW", {513, 32, 533, 44}, Hex(0xc8d4e4));
  // the bottom strip with the column buttons
  MetalPlate(c, {0, 448, 511, 479}, Hex(0x3c4450), 2, 92, false);
  ArrowButton(c, kColumnLeft, -1, 0);
  ArrowButton(c, kColumnRight, 1, 0);
  TextStyle info{Face::SansBold, 11, true};
  Engrave(c, info, "LEVEL EDITOR  -  ESCAPE SAVES THE MAP AND LEAVES", {32, 450, 478, 468}, Hex(0xf0c040));
  return c.Quantise(true);
}

void GenerateEditorScreen(const DatagenContext& ctx) {
  Image screen = EditorScreen();
  WritePicture(ctx, "Other/LevEdit", {screen}, false);
  std::vector<OverlayBox> boxes;
  for (const Box& b : {kPaletteUp, kPaletteDown, kRowUp, kRowDown, kColumnLeft, kColumnRight})
    boxes.push_back({b.x0, b.y0, b.x1, b.y1, OverlayBox::Click});
  boxes.push_back({kCurrent.x0, kCurrent.y0, kCurrent.x1, kCurrent.y1, OverlayBox::Picture});
  for (int i = 0; i < 6; ++i) {
    Box t = PaletteTile(i);
    boxes.push_back({t.x0, t.y0, t.x1, t.y1, OverlayBox::Picture});
  }
  boxes.push_back({0, 0, 511, 447, OverlayBox::Picture});
  boxes.push_back({0, 0, 5 * 16 - 1, 15, OverlayBox::Text});
  boxes.push_back({0, 20, 5 * 16 - 1, 35, OverlayBox::Text});
  // a preview with a level's tiles in the view and the palette, as the editor shows them
  Image sample = screen;
  auto tiles = ReadPicture(ctx, "Tiles/Tiles", 64, 64, 150);
  if (!tiles.empty()) {
    // islands from a grid of corner values, each tile chosen by its four corners
    auto corner = [](int j, int k) { return Hash(k, j, 7) % 3 == 0 ? 1 : 0; };
    for (int j = 0; j < 7; ++j)
      for (int k = 0; k < 8; ++k) {
        int mask = corner(j, k) | corner(j, k + 1) << 1 | corner(j + 1, k) << 2 | corner(j + 1, k + 1) << 3;
        sample.Blit(tiles[size_t(tileplan::CornerFrame(tileplan::kOcean, mask) - 1)], 64 * k, 64 * j, false);
      }
    for (int i = 0; i < 6; ++i) sample.Blit(tiles[size_t(70 + i)], 552, 87 + 65 * i, false);
    sample.Blit(tiles[72], 543, 3, false);
  }
  PreviewText16(sample, "0", 0, 0);
  PreviewText16(sample, "37", 0, 20);
  WriteOverlay(ctx, "Overlay_LevEdit", sample, boxes);
}

DatagenRegistration registration("13-editor-screen", GenerateEditorScreen);

}  // namespace
