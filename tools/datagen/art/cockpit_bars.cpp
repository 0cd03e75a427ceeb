// The cockpit: the mission side bar, the star-map side bar and the bottom bar. Every number
// field is a recessed display whose cells lie exactly where the game draws its digits
// (ones digit at bar column x, the others 19 pixels apart to the left), filled with the same
// empty cell as the digit picture, so a digit drawn or not drawn looks the same.
#include <cmath>

#include "art/art_shared.h"
#include "art/panels.h"
#include "art/picture_file.h"
#include "formats/cockpit_layout.h"
#include "formats/star_map_format.h"
#include "tile_plan.h"

using namespace art;

namespace {

// Paints the three cockpit parts as palette pictures and writes them together with two preview
// screens. A DigitField turns a field of the shared layout into the boxes of its cells, background
// and bezel, so painting, stamping and preview use the same positions. Each bar is painted in
// colour and quantised; GenerateCockpit must then stamp the number fields, since quantising need
// not give the exact indices, and only after that write the files. Field positions are relative to
// the bar, box corners are inclusive, and a negative inset grows a box.
struct DigitField {
  int onesX, y, cells;  // bar coordinates
  int32_t limit;
  Box Cells() const { return {onesX - kDigitPitch * (cells - 1), y, onesX + kDigitWidth - 1, y + kDigitHeight - 1}; }
  Box Back() const { return Cells().Inset(-2); }
  Box Bezel() const { return Cells().Inset(-5); }
};
constexpr DigitField FieldOf(const DisplayField& f) { return {f.onesX, f.y, DisplayFieldCells(f.limit), f.limit}; }

// Mission side bar.
const DigitField kScore = FieldOf(kScoreField), kMoney = FieldOf(kMoneyField);
const DigitField kSpecial[3] = {FieldOf(kSpecialFields[0]), FieldOf(kSpecialFields[1]), FieldOf(kSpecialFields[2])};
const DigitField kShield = FieldOf(kShieldField), kLaser = FieldOf(kLaserField), kSpeed = FieldOf(kSpeedField),
                 kRocket = FieldOf(kRocketField);
const DigitField kEnergy = FieldOf(kEnergyField), kShips = FieldOf(kShipsField);
// Star-map side bar.
const DigitField kMapScore = FieldOf(kStarScoreField), kMapEnergy = FieldOf(kStarEnergyField),
                 kMapShips = FieldOf(kStarShipsField);
// The layout gives screen positions, so the bar's own x is taken off. The far corner has no minus
// one, which makes this inclusive box one pixel wider and higher than kRadarWidth by kRadarHeight.
const Box kRadar{kRadarLeft - kSideBarX, kRadarTop, kRadarLeft - kSideBarX + kRadarWidth, kRadarTop + kRadarHeight};
const Box kScanner{kNearPlanetX - kSideBarX, kNearPlanetY, kNearPlanetX - kSideBarX + 63, kNearPlanetY + 63};

const Rgb kBarMetal = Hex(0x4c5462);
const Rgb kLabel = Hex(0xc8d4e4);
const TextStyle kLabelStyle{Face::SansBold, 9, true};
const TextStyle kKeyStyle{Face::SansBold, 10, true};

// Paints a dark rim one pixel outside the bezel box and the sunken display within it. StampField
// later covers only the cells grown by 2, so a ring of this recess 3 pixels wide stays visible.
void Bezel(Canvas& c, const DigitField& f) {
  Box b = f.Bezel();
  c.FillRoundRect(float(b.x0) - 1, float(b.y0) - 1, float(b.x1) + 2, float(b.y1) + 2, 3, Hex(0x1a1e24));
  Recess(c, b, PaletteRgb(kDisplayBackground), 3);
}

void Label(Canvas& c, const std::string& text, Box b) { Engrave(c, kLabelStyle, text, b, kLabel); }

// After quantising: the exact display background and an empty cell under every digit place.
void StampField(Image& img, const DigitField& f) {
  Box back = f.Back();
  img.Fill(back.x0, back.y0, back.x1, back.y1, kDisplayBackground);
  Image cell = DisplayDigit(-1);
  // Cell 0 is the ones place and the rest run leftwards: with a pitch of 19, three cells start at
  // onesX, onesX - 19 and onesX - 38.
  for (int i = 0; i < f.cells; ++i) img.Blit(cell, f.onesX - kDigitPitch * i, f.y, false);
}

void KeyCap(Canvas& c, const std::string& key, Box b) {
  ShadedRoundRect(c, float(b.x0), float(b.y0), float(b.x1) + 1, float(b.y1) + 1, 3, Hex(0x9aa0a8), 3);
  DrawTextCentred(c, kKeyStyle, key, b.x0, b.y0, b.x1, b.y1, Hex(0x202428));
}

void PaintIcon(Canvas& c, const Image& icon, int x, int y) {
  for (int iy = 0; iy < icon.h; ++iy)
    for (int ix = 0; ix < icon.w; ++ix) {
      uint8_t v = icon.Get(ix, iy);
      // The icon holds palette indices but the canvas holds colours, so each pixel is looked up;
      // kKey pixels are skipped and what lies behind them shows.
      if (v != kKey) c.Blend(x + ix, y + iy, PaletteRgb(v), 1);
    }
}

// Covers the whole 128 x 480 bar, so it has to come before anything else on the canvas.
void BarBase(Canvas& c, uint32_t seed) {
  MetalPlate(c, {0, 0, 127, 479}, kBarMetal, 3, seed, false);
  // a heavy frame against the play field
  c.FillRect(0, 0, 3, 479, Hex(0x14181e));
  c.FillRect(4, 0, 4, 479, Hex(0x8a94a4));
}

// The screw offsets are 4.5 and 3.5 because the far corner is inclusive: a plate from x 6 to 124
// ends at 125, so screws at 10.5 and 120.5 both sit 4.5 from their edge.
void Section(Canvas& c, Box b, uint32_t seed) {
  MetalPlate(c, b, Hex(0x3c4350), 2, seed, false);
  Screw(c, float(b.x0) + 4.5f, float(b.y0) + 4.5f, 1.8f);
  Screw(c, float(b.x1) - 3.5f, float(b.y0) + 4.5f, 1.8f);
  Screw(c, float(b.x0) + 4.5f, float(b.y1) - 3.5f, 1.8f);
  Screw(c, float(b.x1) - 3.5f, float(b.y1) - 3.5f, 1.8f);
}

Image MissionSideBar() {
  Canvas c(kSideBarPicture.width, kSideBarPicture.height);
  BarBase(c, 31);
  Section(c, {6, 4, 124, 120}, 32);
  Section(c, {6, 124, 124, 276}, 33);
  Section(c, {6, 280, 124, 396}, 34);
  Section(c, {6, 402, 124, 476}, 35);
  Label(c, "SCORE", {6, 8, 124, 19});
  Label(c, "CREDITS", {6, 65, 124, 76});
  Label(c, "SPECIALS", {6, 127, 124, 138});
  Label(c, "SPEED", {6, 284, 48, 294});
  Label(c, "SHIELD", {80, 284, 124, 295});
  Label(c, "ROCKET", {6, 340, 48, 351});
  Label(c, "LASER", {80, 340, 124, 351});
  Label(c, "ENERGY", {6, 422, 66, 433});
  Label(c, "SHIPS", {80, 422, 124, 433});
  for (const DigitField* f : {&kScore, &kMoney, &kSpecial[0], &kSpecial[1], &kSpecial[2], &kShield, &kLaser, &kSpeed,
                              &kRocket, &kEnergy, &kShips})
    Bezel(c, *f);
  // The three specials: key, icon and count.
  const char* keys[3] = {"F1", "F2", "F3"};
  const int icons[3] = {1, 2, 3};
  for (int i = 0; i < 3; ++i) {
    // Key, recess and icon hang on the middle row of the bezel and follow the field up or down;
    // their x positions are fixed.
    Box b = kSpecial[i].Bezel();
    int mid = (b.y0 + b.y1) / 2;
    KeyCap(c, keys[i], {12, mid - 9, 34, mid + 9});
    Recess(c, {40, mid - 17, 76, mid + 17}, Hex(0x181c22), 2);
    PaintIcon(c, StatusIcon(icons[i]), 42, mid - 16);
  }
  // Small pictograms between the power fields.
  PaintIcon(c, ItemIcon(12), 49, 300);
  PaintIcon(c, ItemIcon(6), 49, 357);
  Grille(c, {52, 440, 76, 468}, 3);
  return c.Quantise(true);
}

Image StarMapSideBar() {
  Canvas c(kSideBar2Picture.width, kSideBar2Picture.height);
  BarBase(c, 41);
  Section(c, {6, 4, 124, 156}, 42);
  Section(c, {6, 160, 124, 266}, 43);
  Section(c, {6, 270, 124, 396}, 44);
  Section(c, {6, 402, 124, 476}, 45);
  Label(c, "LONG RANGE RADAR", {6, 24, 124, 36});
  // the radar screen: a dark scope with a faint grid
  c.FillRoundRect(float(kRadar.x0) - 4, float(kRadar.y0) - 4, float(kRadar.x1) + 5, float(kRadar.y1) + 5, 3,
                  Hex(0x1a1e24));
  Recess(c, kRadar.Inset(-3), Hex(0x000c10), 3);
  c.Each(kRadar.x0, kRadar.y0, kRadar.x1, kRadar.y1, [&](int x, int y, Rgb& p) {
    // Counted from the screen's own corner, so grid lines fall on its first column and row,
    // whatever the radar's place on the bar.
    int gx = (x - kRadar.x0) % 13, gy = (y - kRadar.y0) % 12;
    p = Hex(0x001014);
    if (gx == 0 || gy == 0) p = Hex(0x003028);
  });
  Label(c, "SCANNER", {6, 166, 124, 178});
  c.FillRoundRect(float(kScanner.x0) - 6, float(kScanner.y0) - 6, float(kScanner.x1) + 7, float(kScanner.y1) + 7, 6,
                  Hex(0x1a1e24));
  Recess(c, kScanner.Inset(-4), Hex(0x000000), 3);
  c.Each(kScanner.x0, kScanner.y0, kScanner.x1, kScanner.y1,
         [&](int, int y, Rgb& p) { p = (y % 2) ? Hex(0x000408) : Hex(0x00080c); });
  // These words are part of the picture. The scanner stands at the near planet's position, where
  // the preview draws a planet tile over them.
  DrawTextCentred(c, kLabelStyle, "NO CONTACT", kScanner.x0, kScanner.y0, kScanner.x1, kScanner.y1, Hex(0x205040));
  Label(c, "SCORE", {6, 274, 124, 285});
  Label(c, "ENERGY", {6, 337, 66, 348});
  Label(c, "SHIPS", {80, 337, 124, 348});
  for (const DigitField* f : {&kMapScore, &kMapEnergy, &kMapShips}) Bezel(c, *f);
  // The bar is painted once and shown all flight long, so its words must hold far from any
  // planet too: the scanner above is what tells when one is near.
  Recess(c, {14, 409, 116, 452}, Hex(0x181c22), 2);
  DrawTextCentred(c, kLabelStyle, "PRESS  L  TO DOCK", 14, 412, 116, 424, Hex(0xf0c040));
  DrawTextCentred(c, kLabelStyle, "WITH A PLANET", 14, 425, 116, 437, Hex(0x90a0b4));
  DrawTextCentred(c, kLabelStyle, "ON THE SCANNER", 14, 438, 116, 450, Hex(0x90a0b4));
  Grille(c, {16, 458, 114, 470}, 3);
  return c.Quantise(true);
}

Image BottomBar() {
  Canvas c(kBottomBarPicture.width, kBottomBarPicture.height);
  MetalPlate(c, {0, 0, 511, 31}, kBarMetal, 2, 51, false);
  c.FillRect(0, 0, 511, 0, Hex(0x14181e));
  // left: the running specials (icons from x 0, 28 apart); right: the installed equipment
  // (icons from x 475 leftwards, 30 apart)
  Recess(c, {0, 1, 229, 31}, Hex(0x12161c), 2);
  Recess(c, {262, 1, 509, 31}, Hex(0x12161c), 2);
  for (int s = 0; s < 8; ++s) {
    // A dim dot marks the middle of each empty slot, 16 in from the icon's left edge. On the
    // equipment side, eight slots from 475 in steps of 30 reach x 265, still inside the recess
    // that starts at 262.
    int x = StatusIconX(7 - s) + 16;
    c.FillRect(x, 15, x, 16, Hex(0x283038));
    int ex = kEquipmentRightX - kEquipmentStep * s + 16;
    c.FillRect(ex, 15, ex, 16, Hex(0x283038));
  }
  // the emblem between them: a kestrel's wings
  c.FillRect(232, 3, 259, 28, Hex(0x30363f));
  ShadedPolygon(c, {{246, 8}, {258, 14}, {252, 16}, {246, 26}, {240, 16}, {234, 14}}, Hex(0xd0a030), 2);
  return c.Quantise(true);
}

// Draws a number as the game does, for the previews.
void PreviewNumber(Image& screen, int value, int limit, int x, int y) {
  // The sign of the limit is a flag: a negative one asks for leading zeros to be drawn as empty
  // cells. The absolute value is the highest number shown.
  bool fixed = limit < 0;
  int l = std::abs(limit);
  // A value above the limit is shown as the limit. One below zero passes here, yields no digits in
  // the loop and so ends as 0.
  int v = std::min(value, l);
  int cells[6] = {0, 0, 0, 0, 0, 0};
  int count = 0;
  // Splits the number from the ones upwards, six digits at most: 48250 gives 0, 5, 2, 8, 4 and a
  // count of 5.
  for (int i = 0; i < 6 && v > 0; ++i, v /= 10) cells[i] = v % 10, ++count;
  bool empty[6] = {};
  if (fixed) {
    // Limits of 999 and 99 force three and two places. With limit -99 and value 7 the cells are 7
    // and 0, place 1 is marked empty, and the field shows an empty cell and a 7.
    count = l == 999 ? 3 : (l == 99 ? 2 : count);
    // Stops at the first digit that is not zero, so zeros inside a number stay, and leaves out
    // place 0, so a value of 0 still shows one digit.
    for (int i = 5; i >= 1 && cells[i] == 0; --i) empty[i] = true;
  }
  // Reached with value 0 where no width was forced: there are no digits to loop over, so the
  // single 0 is drawn here.
  if (count == 0) {
    screen.Blit(DisplayDigit(0), kSideBarX + x, y, false);
    return;
  }
  for (int i = 0; i < count; ++i)
    screen.Blit(DisplayDigit(empty[i] ? -1 : cells[i]), kSideBarX + x - kDigitPitch * i, y, false);
}

// A play field for the previews: level tiles of one theme or star-map tiles, with ships on it.
void PreviewPlayField(const DatagenContext& ctx, Image& screen, bool starMap) {
  if (starMap) {
    auto stars = ReadPicture(ctx, kStarTilesPicture);
    // Without tiles the function ends here, so the ships are left out too.
    if (stars.empty()) return;
    const int tiles[7][8] = {{0, 3, 10 + 8, 10 + 12, 10 + 4, 5, 1, 2},
                             {4, 9, 10 + 10, 10 + 15, 10 + 5, 6, 0, 3},
                             {2, 7, 10 + 2, 10 + 3, 10 + 1, 8, 26, 1},
                             {1, 5, 3, 30, 9, 4, 2, 0},
                             {6, 0, 29, 2, 7, 1, 27, 5},
                             {3, 8, 1, 4, 0, 6, 2, 9},
                             {0, 2, 5, 7, 3, 28, 4, 1}};
    for (int r = 0; r < 7; ++r)
      for (int c = 0; c < 8; ++c) screen.Blit(stars[size_t(tiles[r][c])], c * 64, r * 64, false);
  } else {
    auto tiles = ReadPicture(ctx, kTilesPicture);
    if (tiles.empty()) return;
    // corners of a colony with a forest running through it
    const int corner[8][9] = {{0, 0, 0, 1, 1, 0, 0, 0, 0}, {0, 0, 1, 1, 1, 1, 0, 0, 0}, {0, 0, 1, 1, 1, 1, 0, 0, 0},
                              {0, 0, 0, 1, 1, 1, 1, 0, 0}, {0, 0, 0, 0, 1, 1, 1, 0, 0}, {0, 0, 0, 0, 0, 1, 0, 0, 0},
                              {0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0}};
    for (int r = 0; r < 7; ++r)
      for (int c = 0; c < 8; ++c) {
        // The bits are 1 for top left, 2 top right, 4 bottom left and 8 bottom right. At r 0, c 2
        // the corners are 0, 1, 1, 1, which gives 14. Neighbouring tiles read the same corner
        // values, so the table needs one row and one column more than there are tiles.
        int mask = corner[r][c] | corner[r][c + 1] << 1 | corner[r + 1][c] << 2 | corner[r + 1][c + 1] << 3;
        int frame = tileplan::CornerFrame(tileplan::kColony, mask);
        // All four corners are 0 at this place, so the variant replaces plain ground and breaks no
        // edge.
        if (r == 5 && c == 1) frame = tileplan::GroundVariantFrame(tileplan::kColony);
        screen.Blit(tiles[size_t(frame - 1)], c * 64, r * 64, false);
      }
  }
  auto player = ReadPicture(ctx, kPlayerPicture);
  if (!player.empty()) screen.Blit(player[0], 224, starMap ? 192 : 384, true);
  const int enemies[] = {1, 13, 4, 11};
  for (int i = 0; i < 4; ++i) {
    auto e = ReadPicture(ctx, kEnemyPictures[size_t(enemies[i] - 1)]);
    if (!e.empty()) screen.Blit(e[0], 60 + i * 110, 60 + (i % 2) * 70, true);
  }
}

void WriteCockpitPreviews(const DatagenContext& ctx, const Image& side, const Image& side2, const Image& bottom) {
  for (int mode = 0; mode < 2; ++mode) {
    Image screen(kScreenWidth, kScreenHeight, 1);
    PreviewPlayField(ctx, screen, mode == 1);
    screen.Blit(mode == 0 ? side : side2, kSideBarX, 0, false);
    screen.Blit(bottom, 0, kBottomBarY, false);
    if (mode == 1) {
      auto stars = ReadPicture(ctx, kStarTilesPicture);
      if (!stars.empty()) screen.Blit(stars[30], kNearPlanetX, kNearPlanetY, false);
      const std::pair<int, int> view{kNewGameViewX, kNewGameViewY};
      // Multiplying before dividing keeps the integer scaling from map to radar from collapsing to
      // 0. The view's dot is told from the others by its x alone, so another dot must not share
      // that x.
      for (auto [cx, cy] : {view, std::pair{120, 300}, std::pair{330, 90}, std::pair{60, 60}})
        screen.Set(kRadarLeft + cx * kRadarWidth / kStarMapSize, kRadarTop + cy * kRadarHeight / kStarMapSize,
                   cx == view.first ? 52 : 32);
    }
    std::vector<OverlayBox> boxes;
    // Draws a number and records its box in one step. PreviewNumber adds kSideBarX itself, while
    // DigitBox has to be given the screen position.
    auto number = [&](const DigitField& f, int value) {
      PreviewNumber(screen, value, f.limit, f.onesX, f.y);
      boxes.push_back(DigitBox(kSideBarX + f.onesX, f.y, f.cells));
    };
    if (mode == 0) {
      number(kScore, 48250);
      number(kMoney, 1000);
      number(kSpecial[0], 1);
      number(kSpecial[1], 12);
      number(kSpecial[2], 0);
      number(kShield, 17);
      number(kLaser, 10);
      number(kSpeed, 10);
      number(kRocket, 15);
      number(kEnergy, 7);
      number(kShips, 4);
      for (int s = 7; s >= 5; --s) {
        screen.Blit(StatusIcon(8 - s), StatusIconX(s), kBottomIconY, true);
        boxes.push_back({StatusIconX(s), kBottomIconY, StatusIconX(s) + 31, kBottomIconY + 29, OverlayBox::Picture});
      }
      int x = kEquipmentRightX;
      for (int item : {4, 6, 3}) {
        screen.Blit(ItemIcon(item), x, kBottomIconY, true);
        boxes.push_back({x, kBottomIconY, x + 31, kBottomIconY + 29, OverlayBox::Picture});
        x -= kEquipmentStep;
      }
    } else {
      number(kMapScore, 48250);
      number(kMapEnergy, 100);
      number(kMapShips, 4);
      boxes.push_back({kRadarLeft, kRadarTop, kRadarLeft + kRadarWidth, kRadarTop + kRadarHeight, OverlayBox::Picture});
      boxes.push_back({kNearPlanetX, kNearPlanetY, kNearPlanetX + 63, kNearPlanetY + 63, OverlayBox::Picture});
    }
    WriteOverlay(ctx, mode == 0 ? "Overlay_Cockpit_Mission" : "Overlay_Cockpit_StarMap", screen, boxes);
  }
}

void GenerateCockpit(const DatagenContext& ctx) {
  Image side = MissionSideBar();
  // This list has to match the one in MissionSideBar: a field missing here would keep its bezel
  // but lack the exact background and cells. The stamped images then serve both the files and the
  // previews.
  for (const DigitField* f : {&kScore, &kMoney, &kSpecial[0], &kSpecial[1], &kSpecial[2], &kShield, &kLaser, &kSpeed,
                              &kRocket, &kEnergy, &kShips})
    StampField(side, *f);
  Image side2 = StarMapSideBar();
  for (const DigitField* f : {&kMapScore, &kMapEnergy, &kMapShips}) StampField(side2, *f);
  Image bottom = BottomBar();
  WritePicture(ctx, kSideBarPicture, {side});
  WritePicture(ctx, kSideBar2Picture, {side2});
  WritePicture(ctx, kBottomBarPicture, {bottom});
  WriteCockpitPreviews(ctx, side, side2, bottom);
}

DatagenRegistration registration("13-cockpit", GenerateCockpit);

}  // namespace
