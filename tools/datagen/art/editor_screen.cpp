// The level editor's background: the map view on the left, the tile palette column with its
// scroll buttons, the current-tile frame and the row and column scroll buttons, each on the
// areas the editor tests.
#include <cmath>

#include "art/art_shared.h"
#include "art/panels.h"
#include "art/picture_file.h"
#include "formats/editor_screen_layout.h"
#include "tile_plan.h"

using namespace art;

namespace {

const Box kCurrent{kCurrentTileX, kCurrentTileY, kCurrentTileX + kEditorTileSize - 1,
                   kCurrentTileY + kEditorTileSize - 1};
Box PaletteTile(int i) {
  return {kPaletteX, kPaletteY + kPaletteStep * i, kPaletteX + kEditorTileSize - 1,
          kPaletteY + kPaletteStep * i + kEditorTileSize - 1};
}
// Which way each scroll button's arrow points.
constexpr std::array<std::array<float, 2>, kEditorButtonCount> kArrows = {{
    {0, -1},  // palette up
    {0, 1},   // palette down
    {0, -1},  // row up
    {0, 1},   // row down
    {-1, 0},  // column left
    {1, 0},   // column right
}};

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

// The picture; each button drawn is added to `boxes`.
Image EditorScreen(std::vector<OverlayBox>& boxes) {
  Canvas c(kEditorBackground.width, kEditorBackground.height);
  // the map area: an empty grid, covered by the map's tiles while editing
  c.Each(0, 0, kEditorViewWidth - 1, kEditorViewHeight - 1, [&](int x, int y, Rgb& p) {
    p = Hex(0x0c1018);
    if (x % kEditorTileSize == 0 || y % kEditorTileSize == 0) p = Hex(0x283440);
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
  for (int i = 0; i < kPaletteSlots; ++i) {
    Box t = PaletteTile(i);
    c.FillRect(t.x0, t.y0, t.x1, t.y1, Hex(0x10161e));
  }
  for (int b : {kButtonPaletteUp, kButtonPaletteDown, kButtonRowUp, kButtonRowDown}) {
    ArrowButton(c, BoxOf(kEditorButtonBoxes[b]), kArrows[b][0], kArrows[b][1]);
    boxes.push_back(OverlayOf(kEditorButtonBoxes[b], OverlayBox::Click));
  }
  Engrave(c, label, "ROW", {513, 32, 533, 44}, Hex(0xc8d4e4));
  // the bottom strip with the column buttons
  MetalPlate(c, {0, 448, 511, 479}, Hex(0x3c4450), 2, 92, false);
  for (int b : {kButtonColumnLeft, kButtonColumnRight}) {
    ArrowButton(c, BoxOf(kEditorButtonBoxes[b]), kArrows[b][0], kArrows[b][1]);
    boxes.push_back(OverlayOf(kEditorButtonBoxes[b], OverlayBox::Click));
  }
  TextStyle info{Face::SansBold, 11, true};
  Engrave(c, info, "LEVEL EDITOR  -  ESCAPE SAVES THE MAP AND LEAVES", {32, 450, 478, 468}, Hex(0xf0c040));
  return c.Quantise(true);
}

void GenerateEditorScreen(const DatagenContext& ctx) {
  std::vector<OverlayBox> boxes;
  Image screen = EditorScreen(boxes);
  WritePicture(ctx, kEditorBackground, {screen});
  boxes.push_back({kCurrent.x0, kCurrent.y0, kCurrent.x1, kCurrent.y1, OverlayBox::Picture});
  for (int i = 0; i < kPaletteSlots; ++i) {
    Box t = PaletteTile(i);
    boxes.push_back({t.x0, t.y0, t.x1, t.y1, OverlayBox::Picture});
  }
  boxes.push_back({0, 0, kEditorViewWidth - 1, kEditorViewHeight - 1, OverlayBox::Picture});
  boxes.push_back(
      {kScrollNumbersX, kScrollColumnY, kScrollNumbersX + 5 * 16 - 1, kScrollColumnY + 15, OverlayBox::Text});
  boxes.push_back({kScrollNumbersX, kScrollRowY, kScrollNumbersX + 5 * 16 - 1, kScrollRowY + 15, OverlayBox::Text});
  // a preview with a level's tiles in the view and the palette, as the editor shows them
  Image sample = screen;
  auto tiles = ReadPicture(ctx, kTilesPicture);
  if (!tiles.empty()) {
    // islands from a grid of corner values, each tile chosen by its four corners
    auto corner = [](int j, int k) { return Hash(k, j, 7) % 3 == 0 ? 1 : 0; };
    for (int j = 0; j < kEditorViewRows; ++j)
      for (int k = 0; k < kEditorViewColumns; ++k) {
        int mask = corner(j, k) | corner(j, k + 1) << 1 | corner(j + 1, k) << 2 | corner(j + 1, k + 1) << 3;
        sample.Blit(tiles[size_t(tileplan::CornerFrame(tileplan::kOcean, mask) - 1)], kEditorTileSize * k,
                    kEditorTileSize * j, false);
      }
    for (int i = 0; i < kPaletteSlots; ++i)
      sample.Blit(tiles[size_t(70 + i)], kPaletteX, kPaletteY + kPaletteStep * i, false);
    sample.Blit(tiles[72], kCurrentTileX, kCurrentTileY, false);
  }
  PreviewText16(sample, "0", kScrollNumbersX, kScrollColumnY);
  PreviewText16(sample, "37", kScrollNumbersX, kScrollRowY);
  WriteOverlay(ctx, "Overlay_LevEdit", sample, boxes);
}

DatagenRegistration registration("13-editor-screen", GenerateEditorScreen);

}  // namespace
