// The title menu: the game's logo over a space scene, and its six buttons exactly on the
// areas the menu answers to.
#include <cmath>

#include "art/art_shared.h"
#include "art/panels.h"
#include "art/picture_file.h"
#include "formats/game_version.h"
#include "formats/title_screen_layout.h"

using namespace art;

namespace {

const char* const kLabels[kTitleAreaCount] = {"NEW GAME", "LOAD GAME", "CONTINUE", "SETTINGS", "CREDITS", "QUIT"};

void PaintSprite(Canvas& c, const Image& sprite, int x, int y, int scale = 1) {
  for (int sy = 0; sy < sprite.h * scale; ++sy)
    for (int sx = 0; sx < sprite.w * scale; ++sx) {
      uint8_t v = sprite.Get(sx / scale, sy / scale);
      if (v != kKey) c.Blend(x + sx, y + sy, PaletteRgb(v), 1);
    }
}

// The picture; each button drawn is added to `boxes`.
Image TitlePicture(std::vector<OverlayBox>& boxes) {
  Canvas c(kTitleBackground.width, kTitleBackground.height);
  SpaceBackdrop(c, {0, 0, 639, 479}, 4242, 1.0f);
  // a great planet rising at the bottom, its rim lit from the top left
  DrawPlanetSphere(c, PlanetLookOf(1), 320, 760, 420);
  // a distant ringed giant and a moon
  DrawPlanetSphere(c, PlanetLookOf(14), 560, 200, 26);
  DrawPlanetSphere(c, PlanetLookOf(7), 90, 230, 12);
  // the Kestrel climbing out of the atmosphere, two enemies ahead of it
  Image ship = PlayerShipLarge(3);
  c.Glow(320, 400, 80, Hex(0x3060c0), 0.6f);
  PaintSprite(c, ship, 320 - 96, 262);
  ChromeTitle(c, "KESTREL", Face::SansBold, 104, 320, 58, Hex(0x2050ff));
  TextStyle small{Face::SansBold, 15};
  DrawLabel(c, small, "B R I G H T F O L D   S O F T W A R E   P R E S E N T S", 0, 22, 639, 40, Hex(0xc0d0ff),
            Hex(0x000000), 2);
  TextStyle sub{Face::SerifBold, 22};
  DrawLabel(c, sub, "ION TEMPEST", 0, 186, 639, 210, Hex(0xf0c040), Hex(0x000000), 2);
  for (int i = 0; i < kTitleAreaCount; ++i) {
    Box b = BoxOf(kTitleAreaBoxes[i]);
    // a metal backing plate behind every button
    MetalPlate(c, b.Inset(-4), Hex(0x3a4250), 2, 9, false);
    Button(c, b, kLabels[i], Hex(0x4060a0), Hex(0xf0f4ff), 16);
    boxes.push_back(OverlayOf(kTitleAreaBoxes[i], OverlayBox::Click));
  }
  TextStyle tiny{Face::SansBold, 10, true};
  DrawLabel(c, tiny, "VERSION " KESTREL_VERSION_TEXT, 0, 464, 639, 475, Hex(0xe0e8ff), Hex(0x000000), 1);
  return c.Quantise(true);
}

void GenerateTitle(const DatagenContext& ctx) {
  std::vector<OverlayBox> boxes;
  Image title = TitlePicture(boxes);
  WritePicture(ctx, kTitleBackground, {title});
  WriteOverlay(ctx, "Overlay_Titel", title, boxes);
}

DatagenRegistration registration("13-title-screen", GenerateTitle);

}  // namespace
