// The equipment shop: the offer row, the ship's installation row with its eighth slot closed,
// the display for the chosen item, its name plate, the hangar bay with the ship, the money
// display and the exit and help buttons, each exactly where the shop draws and tests them.
#include <cmath>

#include "art/art_shared.h"
#include "art/panels.h"
#include "art/picture_file.h"
#include "formats/cockpit_layout.h"
#include "formats/shop_screen_layout.h"

using namespace art;

namespace {

// Paints the whole shop background on one canvas, back to front, so later shapes cover earlier
// ones. ShopScreen adds the press areas to the shared box list as it draws each control, then
// turns the canvas into palette indices. GenerateShopScreen stamps the empty money cells on that
// indexed image and writes it. It then extends the box list with display areas and draws sample
// items, ship and money on a copy, which goes out only as the overlay preview.
const Box kExit = BoxOf(kShopExitBox), kHelp = BoxOf(kShopHelpBox);
// Box corners are inclusive, hence the -1 here and the +63 below: a 64 pixel ship covers offsets 0
// to 63.
const Box kLarge{kLargePictureX, kLargePictureY, kLargePictureX + kLargePictureSize - 1,
                 kLargePictureY + kLargePictureSize - 1};
const Box kShipBay{kShipX, kShipY, kShipX + 63, kShipY + 63};
constexpr int kMoneyOnes = kShopMoneyOnesX, kMoneyY = kShopMoneyY;

// Draws one slot from the outside in: a two pixel recess, the shaded well inside it, and for a
// closed slot a cover over the well.
void Slot(Canvas& c, Box b, bool closed) {
  Recess(c, b, Hex(0x10161e), 2);
  Box in = b.Inset(2);
  c.Each(in.x0, in.y0, in.x1, in.y1, [&](int x, int y, Rgb& p) {
    // Offsets are measured from the middle of the well, about -0.5 to 0.5. Halfway along a side
    // the mix is near 0.5 * 1.6 = 0.8; in a corner 0.71 * 1.6 = 1.13 is clamped to 1, so the
    // corners are fully dark.
    float dx = float(x - in.x0) / float(in.Width()) - 0.5f, dy = float(y - in.y0) / float(in.Height()) - 0.5f;
    p = Mix(Hex(0x18283a), Hex(0x0a1018), Clamp01(std::sqrt(dx * dx + dy * dy) * 1.6f));
  });
  if (closed) {
    // a bolted cover with warning stripes
    WarningStripes(c, in, 4);
    // The right and bottom edges are one larger than a plain inset because pixel x1 ends at x1 +
    // 1. Left and right margins are therefore both 4 pixels, top and bottom both 9.
    ShadedRoundRect(c, float(in.x0) + 4, float(in.y0) + 9, float(in.x1) - 3, float(in.y1) - 8, 2, Hex(0x707880), 2);
    Screw(c, float(in.x0) + 7, float(in.y0) + 15, 1.5f);
    Screw(c, float(in.x1) - 6, float(in.y0) + 15, 1.5f);
  }
}

// The picture; each button and slot drawn is added to `boxes` as the area that answers a press.
Image ShopScreen(std::vector<OverlayBox>& boxes) {
  Canvas c(kShopBackground.width, kShopBackground.height);
  // the shop floor: a hangar wall of large plates
  MetalPlate(c, {0, 0, 639, 479}, Hex(0x343a44), 3, 81, false);
  c.Each(0, 0, 639, 479, [&](int x, int y, Rgb& p) {
    // A dark seam with a bright line beside it makes the plates look bevelled. Both lines scale
    // the existing colour, so where a dark column crosses a bright row the factors multiply to
    // 0.55 * 1.2 = 0.66.
    if (x % 128 == 0 || y % 120 == 0) p = p * 0.55f;
    if (x % 128 == 1 || y % 120 == 1) p = p * 1.2f;
  });
  WarningStripes(c, {0, 470, 639, 479}, 8);
  // shop sign
  ShadedRoundRect(c, 20, 12, 380, 62, 6, Hex(0x5a4a30), 4);
  Recess(c, {28, 18, 372, 56}, Hex(0x100c08), 2);
  TextStyle sign{Face::SansBold, 26};
  c.Each(28, 18, 372, 56, [&](int, int y, Rgb& p) { p = Mix(Hex(0x201408), Hex(0x0a0604), float(y - 18) / 38.f); });
  DrawTextCentred(c, sign, "EQUIPMENT SHOP", 28, 18, 372, 56, Hex(0xff9020), 0.35f);
  DrawTextCentred(c, sign, "EQUIPMENT SHOP", 28, 18, 372, 56, Hex(0xffd060));
  // money display
  MetalPlate(c, {134, 74, 278, 145}, Hex(0x3c4450), 2, 82, true);
  TextStyle label{Face::SansBold, 10, true};
  Engrave(c, label, "CREDITS", {134, 80, 278, 94}, Hex(0xc8d4e4));
  // The recess takes its colour from the same palette index that GenerateShopScreen later fills
  // the display with, so the two meet without a visible step.
  Recess(c, {146, 101, 264, 140}, PaletteRgb(kDisplayBackground), 3);
  // the ship in its bay
  ShadedRoundRect(c, float(kShipBay.x0) - 22, float(kShipBay.y0) - 22, float(kShipBay.x1) + 23, float(kShipBay.y1) + 17,
                  6, Hex(0x5a6474), 4);
  Recess(c, {kShipBay.x0 - 16, kShipBay.y0 - 16, kShipBay.x1 + 16, kShipBay.y1 + 10}, Hex(0x1a2028), 2);
  c.Each(kShipBay.x0 - 14, kShipBay.y0 - 14, kShipBay.x1 + 14, kShipBay.y1 + 8, [&](int x, int y, Rgb& p) {
    p = Mix(Hex(0x2a3038), Hex(0x1a1e24), float(y - kShipBay.y0) / 80.f);
    // Adding 200 keeps the remainder from going negative for coordinates down to -200. As 200 is a
    // multiple of 20, it does not shift the grid.
    if ((x + 200) % 20 < 2 || (y + 200) % 20 < 2) p = p * 1.25f;
  });
  c.Line(float(kShipBay.x0) - 10, float(kShipBay.y1) + 4, float(kShipBay.x1) + 10, float(kShipBay.y1) + 4, 2,
         Hex(0xd0b020));
  c.Glow(float(kShipBay.x0 + kShipBay.x1) / 2, float(kShipBay.y0 + kShipBay.y1) / 2, 46, Hex(0x2050a0), 0.5f);
  Engrave(c, label, "YOUR SHIP", {kShipBay.x0 - 16, 12, kShipBay.x1 + 16, 26}, Hex(0xc8d4e4));
  // the ship's installation slots
  MetalPlate(c, {146, 148, 428, 206}, Hex(0x3c4450), 2, 83, false);
  Engrave(c, label, "INSTALLED IN YOUR SHIP", {146, 150, 428, 162}, Hex(0xc8d4e4));
  for (int i = 0; i < kShopSlots; ++i) {
    // Only the last index is closed, which is 7 in a row of eight. Its press area is still
    // registered below, like that of the open slots.
    Slot(c, BoxOf(InstalledSlotBox(i)), i == kShopSlots - 1);
    // The area that answers a press comes from its own layout function, not from the box that was
    // just drawn.
    boxes.push_back(OverlayOf(InstalledPressBox(i), OverlayBox::Click));
  }
  // the planet's offer
  MetalPlate(c, {128, 232, 412, 300}, Hex(0x3c4450), 2, 84, false);
  Engrave(c, label, "FOR SALE ON THIS PLANET", {128, 236, 412, 250}, Hex(0xc8d4e4));
  for (int i = 0; i < kShopSlots; ++i) {
    Slot(c, BoxOf(OfferSlotBox(i)), false);
    boxes.push_back(OverlayOf(OfferPressBox(i), OverlayBox::Click));
  }
  // the display of the chosen item
  ShadedRoundRect(c, float(kLarge.x0) - 10, float(kLarge.y0) - 24, float(kLarge.x1) + 11, float(kLarge.y1) + 11, 6,
                  Hex(0x5a6474), 4);
  Engrave(c, label, "ITEM DISPLAY", {kLarge.x0, kLarge.y0 - 20, kLarge.x1, kLarge.y0 - 6}, Hex(0xc8d4e4));
  // The negative inset grows the box by the three pixels of the recess border, so the monitor
  // drawn next fills the inside without covering the border.
  Recess(c, kLarge.Inset(-3), Hex(0x000000), 3);
  Monitor(c, kLarge, Hex(0x061018));
  // the item's name plate
  ShadedRoundRect(c, 30, 312, 420, 352, 5, Hex(0x5a6474), 3);
  Recess(c, {36, 318, 414, 346}, Hex(0x081016), 2);
  // help terminal: a tall button with a question mark
  ShadedRoundRect(c, float(kHelp.x0) - 8, float(kHelp.y0) - 8, float(kHelp.x1) + 9, float(kHelp.y1) + 9, 6,
                  Hex(0x3c4450), 3);
  // The button gets no label of its own because the question mark and the word HELP are drawn over
  // it in two different sizes.
  Button(c, kHelp, "", Hex(0x2a6a8a), Hex(0xffffff), 12);
  boxes.push_back(OverlayOf(kShopHelpBox, OverlayBox::Click));
  TextStyle q{Face::SansBold, 64};
  DrawLabel(c, q, "?", kHelp.x0, kHelp.y0 + 10, kHelp.x1, kHelp.y1 - 30, Hex(0xf0f8ff), Hex(0x000000), 3);
  TextStyle helpLabel{Face::SansBold, 14};
  DrawLabel(c, helpLabel, "HELP", kHelp.x0, kHelp.y1 - 36, kHelp.x1, kHelp.y1 - 12, Hex(0xffffff), Hex(0x000000), 1);
  // hint
  TextStyle hint{Face::Sans, 11, true};
  DrawTextCentred(c, hint, "Drag items between the rows to buy or sell them", 20, 372, 430, 386, Hex(0xa0b0c0));
  // the store room: crates and drums on the floor
  c.FillRect(0, 400, 505, 469, Hex(0x23272e));
  c.Each(0, 400, 505, 469, [&](int x, int y, Rgb& p) {
    if ((x + y * 2) % 24 < 2) p = p * 1.25f;
  });
  // Position is the top-left corner, followed by the size. The table order is the drawing order:
  // the crate at y 388 ends at 416, over the top of the first one at 414, so it must come after it
  // to look stacked.
  struct Crate {
    float x, y, w, h;
    Rgb colour;
    const char* mark;
  };
  const Crate crates[] = {{24, 414, 70, 50, Hex(0x6a5430), "AMMO"},
                          {98, 426, 56, 38, Hex(0x4a5a38), "FUEL"},
                          {40, 388, 46, 28, Hex(0x6a5430), ""},
                          {330, 420, 80, 44, Hex(0x3a4a5a), "PARTS"},
                          {350, 398, 44, 24, Hex(0x3a4a5a), ""}};
  TextStyle stencil{Face::SansBold, 11, true};
  for (const auto& k : crates) {
    // The shadow is painted before the crate, so only the parts that stick out four pixels to the
    // right and three below remain visible.
    c.FillRect(int(k.x) + 4, int(k.y + k.h) - 2, int(k.x + k.w) + 4, int(k.y + k.h) + 3, Hex(0x000000), 0.4f);
    ShadedRoundRect(c, k.x, k.y, k.x + k.w, k.y + k.h, 2, k.colour, 3);
    c.Line(k.x + 3, k.y + 3, k.x + k.w - 3, k.y + k.h - 3, 2, k.colour * 0.7f);
    c.Line(k.x + k.w - 3, k.y + 3, k.x + 3, k.y + k.h - 3, 2, k.colour * 0.7f);
    if (*k.mark)
      DrawLabel(c, stencil, k.mark, int(k.x), int(k.y), int(k.x + k.w), int(k.y + k.h), Hex(0xe0d8b0), Hex(0x000000),
                1);
  }
  for (float x : {178.f, 204.f, 280.f}) {
    c.FillCircle(x + 3, 452, 12, Hex(0x000000), 0.4f);
    ShadedTube(c, x - 11, 446, x + 11, 446, 10, Hex(0x8a2a20), 0.5f);
    // The round end is painted over the left part of the tube. The pixel range is taller than the
    // circle, and the distance tests below do the clipping.
    c.Each(int(x) - 10, 430, int(x) + 10, 462, [&](int px, int py, Rgb& p) {
      float d = std::hypot(float(px) - x, float(py) - 446);
      // The sum of both offsets shades diagonally: 0.5 at the centre, clamped to the light colour
      // at the upper left and to the dark one at the lower right.
      if (d < 10) p = Mix(Hex(0xb03a28), Hex(0x5a1a10), Clamp01((float(px) - x + float(py) - 446) / 20 + 0.5f));
      if (d > 7 && d < 8.2f) p = p * 0.6f;
    });
    c.FillCircle(x - 3, 443, 2, Hex(0xd0d0d0));
  }
  // exit
  MetalPlate(c, kExit.Inset(-6), Hex(0x3a4250), 2, 85, false);
  Button(c, kExit, "EXIT", Hex(0x903020), Hex(0xffffff), 18);
  boxes.push_back(OverlayOf(kShopExitBox, OverlayBox::Click));
  // After this step the picture holds palette indices, so the caller can stamp digit cells with
  // exact values that no colour matching changes.
  return c.Quantise(true);
}

void GenerateShopScreen(const DatagenContext& ctx) {
  std::vector<OverlayBox> boxes;
  Image screen = ShopScreen(boxes);
  // the money display's background and empty cells, exactly as the digit picture has them
  Image cell = DisplayDigit(-1);
  // The fill has to precede the cells, since it covers the area they are placed in.
  screen.Fill(kMoneyOnes - 95 - 2, kMoneyY - 2, kMoneyOnes + 17, kMoneyY + 33, kDisplayBackground);
  // Cell 0 is the ones digit and each further cell lies one pitch to the left, the same positions
  // the sample amount uses below.
  for (int i = 0; i < 6; ++i) screen.Blit(cell, kMoneyOnes - kDigitPitch * i, kMoneyY, false);
  WritePicture(ctx, kShopBackground, {screen});
  // The picture is already written here; this box and the following ones only reach the overlay.
  boxes.push_back({kLarge.x0, kLarge.y0, kLarge.x1, kLarge.y1, OverlayBox::Picture});
  boxes.push_back({kShipBay.x0, kShipBay.y0, kShipBay.x1, kShipBay.y1, OverlayBox::Picture});
  boxes.push_back(DigitBox(kMoneyOnes, kMoneyY, 6));
  boxes.push_back({kItemNameX, kItemNameY, kItemNameX + 16 * 10 - 1, kItemNameY + 13, OverlayBox::Text});
  // a preview with items in the rows, the ship, a chosen item and money drawn in
  Image sample = screen;
  const int offer[8] = {4, 5, 6, 7, 8, 1, 2, 9};
  // Zero means an empty slot and is skipped when drawing. The last entry stays zero because that
  // slot has the cover.
  const int installed[8] = {3, 12, 0, 0, 14, 0, 0, 0};
  for (int i = 0; i < 8; ++i) {
    if (offer[i]) sample.Blit(ItemIcon(offer[i]), OfferSlotBox(i).left, OfferSlotBox(i).top, true);
    if (installed[i]) sample.Blit(ItemIcon(installed[i]), InstalledSlotBox(i).left, InstalledSlotBox(i).top, true);
  }
  sample.Blit(ItemArt(9, Hex(0)).Quantise(true), kLarge.x0, kLarge.y0, false);
  PreviewTextSmall(sample, "NUCLEAR BLASER", kItemNameX, kItemNameY);
  sample.Blit(PlayerShip(1), kShipBay.x0, kShipBay.y0, true);
  int money = 7250;
  // Digits come out from the right: 7250 puts 0, 5, 2 and 7 into cells 0 to 3, and the two cells
  // on the left stay empty. An amount of zero would draw no digit at all.
  for (int i = 0; money > 0; ++i, money /= 10)
    sample.Blit(DisplayDigit(money % 10), kMoneyOnes - kDigitPitch * i, kMoneyY, false);
  WriteOverlay(ctx, "Overlay_shop", sample, boxes);
}

DatagenRegistration registration("13-shop-screen", GenerateShopScreen);

}  // namespace
