// The planet screen: a command console with the planet's view, its name plate, the briefing
// monitor and the buttons on exactly the areas the screen answers to.
#include <cmath>

#include "art/art_shared.h"
#include "art/panels.h"
#include "art/picture_file.h"
#include "formats/planet_screen_layout.h"

using namespace art;

namespace {

const Box kMission = BoxOf(kPlanetScreenRegionBoxes[kRegionMission]);
const Box kLaunch = BoxOf(kPlanetScreenRegionBoxes[kRegionLaunch]);
const Box kShop = BoxOf(kPlanetScreenRegionBoxes[kRegionShop]);
const Box kTitle = BoxOf(kPlanetScreenRegionBoxes[kRegionTitle]);
const Box kLoad = BoxOf(kPlanetScreenRegionBoxes[kRegionLoad]);
const Box kSave = BoxOf(kPlanetScreenRegionBoxes[kRegionSave]);
const Box kQuit = BoxOf(kPlanetScreenRegionBoxes[kRegionQuit]);
const Box kSpace = BoxOf(kPlanetScreenRegionBoxes[kRegionSpace]);
// Boxes hold inclusive corners, so the far corner is start plus size minus one: a view 100 wide
// that starts at 10 ends at 109.
const Box kPicture{kPlanetViewX, kPlanetViewY, kPlanetViewX + kPlanetViewWidth - 1,
                   kPlanetViewY + kPlanetViewHeight - 1};
// Written out by hand, unlike the boxes above, so moving the text positions in the layout header
// does not move this monitor with them.
const Box kBriefing{262, 36, 630, 280};

// Walks the target pixels and divides by the scale to find the source pixel, so with scale 2
// target columns 0 and 1 both read source column 0. Indices become RGB here because the canvas
// holds no indices until Quantise.
void PaintSprite(Canvas& c, const Image& sprite, int x, int y, int scale = 1) {
  for (int sy = 0; sy < sprite.h * scale; ++sy)
    for (int sx = 0; sx < sprite.w * scale; ++sx) {
      uint8_t v = sprite.Get(sx / scale, sy / scale);
      // Blend drops points outside the canvas, but nothing clips to the button's window, so a
      // caller has to place the sprite itself.
      if (v != kKey) c.Blend(x + sx, y + sy, PaletteRgb(v), 1);
    }
}

// A big console button: a bevelled plate with an illustration window and a label bar.
void ConsoleButton(Canvas& c, Box b, const std::string& label, Rgb accent,
                   const std::function<void(Canvas&, Box)>& art) {
  // The shadow goes down first and three pixels off, so the plate then covers all of it but the
  // lower right edge.
  c.FillRoundRect(float(b.x0) + 3, float(b.y0) + 3, float(b.x1) + 4, float(b.y1) + 4, 6, Hex(0x000000), 0.5f);
  // A pixel box that ends at x1 reaches to x1 + 1 in float coordinates, hence the added one on the
  // far sides.
  ShadedRoundRect(c, float(b.x0), float(b.y0), float(b.x1) + 1, float(b.y1) + 1, 6, Hex(0x5a6474), 5);
  Box window{b.x0 + 10, b.y0 + 10, b.x1 - 10, b.y1 - 40};
  Recess(c, window.Inset(-2), Hex(0x000000), 2);
  Monitor(c, window, Hex(0x0a1420));
  // The callback paints over the finished monitor and gets the whole canvas, so keeping inside the
  // window is its own duty. The label bar comes later and covers what spills down onto it.
  art(c, window);
  Box bar{b.x0 + 10, b.y1 - 32, b.x1 - 10, b.y1 - 10};
  Recess(c, bar.Inset(-1), Hex(0x000000), 1);
  c.VerticalGradient(bar.x0, bar.y0, bar.x1, bar.y1, accent * 1.3f, accent * 0.7f);
  TextStyle st{Face::SansBold, 14};
  DrawLabel(c, st, label, bar.x0, bar.y0, bar.x1, bar.y1, Hex(0xffffff), Hex(0x000000), 1);
  // Five in from the left and four in from the right look uneven but match: the right edge lies at
  // x1 + 1, and five back from there is x1 - 4.
  for (auto [x, y] : {std::pair{b.x0 + 5, b.y0 + 5}, std::pair{b.x1 - 4, b.y0 + 5}, std::pair{b.x0 + 5, b.y1 - 4},
                      std::pair{b.x1 - 4, b.y1 - 4}})
    Screw(c, float(x), float(y), 1.8f);
}

OverlayBox ClickOf(Box b) { return {b.x0, b.y0, b.x1, b.y1, OverlayBox::Click}; }

// The picture; each button drawn is added to `boxes`.
Image PlanetScreen(std::vector<OverlayBox>& boxes) {
  // The fills below name 639 and 479 as the last column and row, so they are tied to a 640 by 480
  // picture.
  Canvas c(kPlanetScreenBackground.width, kPlanetScreenBackground.height);
  // the console: dark plates with a grid of panel seams
  MetalPlate(c, {0, 0, 639, 479}, Hex(0x2c323c), 3, 71, false);
  // Each seam is a dark line with a bright one beside it, giving 8 by 5 panels of 80 by 96 pixels.
  // It must come before the frames and buttons, which cover the seams where they lie. Where a dark
  // and a bright line cross, both factors apply: 0.6 * 1.2 = 0.72.
  c.Each(0, 0, 639, 479, [&](int x, int y, Rgb& p) {
    if (x % 80 == 0 || y % 96 == 0) p = p * 0.6f;
    if (x % 80 == 1 || y % 96 == 1) p = p * 1.2f;
  });
  // name plate
  ShadedRoundRect(c, 50, 2, 292, 29, 4, Hex(0x6a5a3a), 3);
  // The plate stays blank, as does the view below. Name and planet are drawn in only on the
  // preview copies made in GeneratePlanetScreen.
  Recess(c, {55, 5, 287, 26}, Hex(0x080a10), 2);
  // planet view frame
  ShadedRoundRect(c, float(kPicture.x0) - 8, float(kPicture.y0) - 4, float(kPicture.x1) + 9, float(kPicture.y1) + 9, 6,
                  Hex(0x5a6474), 4);
  Recess(c, kPicture.Inset(-3), Hex(0x000000), 3);
  // the briefing monitor with its header
  ShadedRoundRect(c, float(kBriefing.x0) - 6, float(kBriefing.y0) - 6, float(kBriefing.x1) + 7, float(kBriefing.y1) + 7,
                  6, Hex(0x5a6474), 4);
  Recess(c, kBriefing.Inset(-2), Hex(0x000000), 2);
  Monitor(c, kBriefing, Hex(0x061a20));
  // The grid is counted from the monitor's own corner, with lines at 262, 286, 310 and so on. It
  // adds light instead of mixing, so the monitor's shading stays visible under the lines.
  c.Each(kBriefing.x0, kBriefing.y0, kBriefing.x1, kBriefing.y1, [&](int x, int y, Rgb& p) {
    if ((x - kBriefing.x0) % 24 == 0 || (y - kBriefing.y0) % 24 == 0) p = p + Rgb{0, 14, 14};
  });
  TextStyle head{Face::SansBold, 12, true};
  Engrave(c, head, "MISSION BRIEFING", {300, 8, 540, 26}, Hex(0xf0c040));
  Button(c, kTitle, "TITLE", Hex(0x803030), Hex(0xffffff), 11);
  // The box that placed the button is also the one listed, so the overlay shows the same area that
  // was painted.
  boxes.push_back(ClickOf(kTitle));
  // the space flight button under the view
  boxes.push_back(ClickOf(kSpace));
  ConsoleButton(c, kSpace, "SPACE FLIGHT", Hex(0x3050a0), [&](Canvas& cc, Box w) {
    SpaceBackdrop(cc, w, 77, 0.8f);
    // With radius 18 the sphere stays 12 pixels off the right edge and 8 off the top; its halo
    // reaches about 2 pixels further.
    DrawPlanetSphere(cc, PlanetLookOf(10), float(w.x1) - 30, float(w.y0) + 26, 18);
    PaintSprite(cc, PlayerShip(1), w.x0 + 40, w.y0 - 4);
  });
  // the three big buttons
  boxes.push_back(ClickOf(kMission));
  ConsoleButton(c, kMission, "SELECT MISSION", Hex(0x2a7a3a), [&](Canvas& cc, Box w) {
    // a star chart with a target marked
    cc.Each(w.x0, w.y0, w.x1, w.y1, [&](int x, int y, Rgb& p) {
      if ((x - w.x0) % 16 == 0 || (y - w.y0) % 16 == 0) p = p + Rgb{0, 40, 20};
    });
    DrawStars(cc, w.x0, w.y0, w.x1, w.y1, 40, 88);
    float cx = float(w.x0 + w.x1) / 2, cy = float(w.y0 + w.y1) / 2;
    // 48 chords of 0.1309 radians make one full turn (48 * 0.1309 = 6.283). Each chord spans
    // slightly less, 0.13, and the round ends of Line close the gaps.
    for (int k = 0; k < 48; ++k) {
      float a = float(k) * 0.1309f;
      cc.Line(cx + std::cos(a) * 26, cy + std::sin(a) * 26, cx + std::cos(a + 0.13f) * 26,
              cy + std::sin(a + 0.13f) * 26, 2, Hex(0x40ff60), 0.8f);
    }
    cc.Line(cx - 36, cy, cx + 36, cy, 1.5f, Hex(0x40ff60));
    cc.Line(cx, cy - 36, cx, cy + 36, 1.5f, Hex(0x40ff60));
    // Drawn last so that the planet hides the middle of the cross hairs.
    DrawPlanetSphere(cc, PlanetLookOf(2), cx, cy, 12);
  });
  boxes.push_back(ClickOf(kLaunch));
  ConsoleButton(c, kLaunch, "START MISSION", Hex(0xa03020), [&](Canvas& cc, Box w) {
    cc.VerticalGradient(w.x0, w.y0, w.x1, w.y1, Hex(0x1a2a50), Hex(0xa06040));
    float cx = float(w.x0 + w.x1) / 2;
    cc.FillRect(w.x0, w.y1 - 20, w.x1, w.y1, Hex(0x4a4a50));
    // Dashes six pixels wide and three rows high, with gaps of six between them.
    for (int x = w.x0; x < w.x1; x += 12) cc.FillRect(x, w.y1 - 12, x + 5, w.y1 - 10, Hex(0xf0d040));
    // Glow adds to what is already there, so it has to come before the ship or it would brighten
    // the sprite too.
    cc.Glow(cx, float(w.y1) - 24, 40, Hex(0xff8030), 1);
    PaintSprite(cc, PlayerShip(1), int(cx) - 32, w.y0 + 22);
  });
  boxes.push_back(ClickOf(kShop));
  ConsoleButton(c, kShop, "SHOP", Hex(0xa08020), [&](Canvas& cc, Box w) {
    Canvas item = ItemArt(8, Hex(0));
    float cx = float(w.x0 + w.x1) / 2, cy = float(w.y0 + w.y1) / 2;
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 128; ++x) {
        int tx = int(cx) - 64 + x, ty = int(cy) - 64 + y;
        // Pixels are copied, not blended, so the item's own background replaces the monitor. The
        // strict comparisons leave the window's outermost pixels untouched and cut off what is
        // larger than the window.
        if (tx > w.x0 && tx < w.x1 && ty > w.y0 && ty < w.y1) cc.At(tx, ty) = item.At(x, y);
      }
  });
  // the small buttons on the left
  MetalPlate(c, {14, 292, 116, 466}, Hex(0x3a4250), 2, 72, true);
  Button(c, kLoad, "LOAD", Hex(0x4060a0), Hex(0xffffff), 14);
  boxes.push_back(ClickOf(kLoad));
  Button(c, kSave, "SAVE", Hex(0x4060a0), Hex(0xffffff), 14);
  boxes.push_back(ClickOf(kSave));
  Button(c, kQuit, "QUIT", Hex(0x803030), Hex(0xffffff), 14);
  boxes.push_back(ClickOf(kQuit));
  // status lamps between the groups
  for (int i = 0; i < 6; ++i) {
    // Lamps sit at rows 300, 328, up to 440. The dark disc is one pixel larger in radius and
    // leaves a rim around the coloured one.
    c.FillCircle(120 + 0.5f, 300.f + float(i) * 28, 3, Hex(0x101010));
    c.FillCircle(120 + 0.5f, 300.f + float(i) * 28, 2, i % 2 ? Hex(0x30ff40) : Hex(0xffa020));
  }
  // Palette indices appear only here, in one pass at the end, so the blends above work on full RGB
  // and lose nothing to rounding.
  return c.Quantise(true);
}

// Writes the bare screen first, then draws sample views and texts into copies, so none of the
// sample content reaches the game's file.
void GeneratePlanetScreen(const DatagenContext& ctx) {
  std::vector<OverlayBox> boxes;
  Image screen = PlanetScreen(boxes);
  WritePicture(ctx, kPlanetScreenBackground, {screen});
  boxes.push_back({kPicture.x0, kPicture.y0, kPicture.x1, kPicture.y1, OverlayBox::Picture});
  // the planet's name in the 16 x 16 font, and the briefing lines in the small font
  boxes.push_back(
      {kPlanetNameX, kPlanetNameY, kPlanetNameX + kPlanetNameChars * 16 - 1, kPlanetNameY + 15, OverlayBox::Text});
  // The box covers 350 columns and two rows of 16 pixels; the minus one makes the corner
  // inclusive. The text box below has six such rows.
  boxes.push_back(
      {kBriefingX, kMissionTitleY, kBriefingX + 35 * 10 - 1, kMissionTitleY + 2 * 16 - 1, OverlayBox::Text});
  boxes.push_back({kBriefingX, kMissionTextY, kBriefingX + 35 * 10 - 1, kMissionTextY + 6 * 16 - 1, OverlayBox::Text});
  // previews with a planet's view, name and briefing drawn in as the game draws them
  Image sample = screen;
  // With false every pixel is copied, the key index included, so the view covers the black hole
  // completely.
  sample.Blit(PlanetView(2), kPlanetViewX, kPlanetViewY, false);
  PreviewText16(sample, "Pyro V", kPlanetNameX, kPlanetNameY);
  PreviewTextSmall(sample, "Win against the troops of Kiram", kBriefingX, kMissionTitleY);
  PreviewTextSmall(sample,
                   "Kiram - the brother of emperor Keldor - was seen on the vulcano planet. There is a training camp "
                   "of enemy spaceship pilots. Destroy everything...",
                   kBriefingX, kMissionTextY);
  WriteOverlay(ctx, "Overlay_MisScr", sample, boxes);
  // Starts again from the bare screen, not from the first sample, whose texts would otherwise show
  // through.
  Image done = screen;
  done.Blit(PlanetView(13), kPlanetViewX, kPlanetViewY, false);
  PreviewText16(done, "Omicron Sigma", kPlanetNameX, kPlanetNameY);
  PreviewTextSmall(done, "No more missions on this planet", kBriefingX, kNoMoreMissionsY);
  PreviewTextSmall(done, "Your next mission is on planet", kBriefingX, kNextMissionY);
  PreviewTextSmall(done, "Death Planet", kBriefingX, kNextPlanetY);
  PreviewTextSmall(done, "Keldors Home World", kBriefingX, kNextMissionTitleY);
  WriteOverlay(ctx, "Preview_MisScr_Rescued", done, {});
}

// GeneratePlanetScreen is local to this file, so this object is what hands it to the rest of the
// program.
DatagenRegistration registration("13-planet-screen", GeneratePlanetScreen);

}  // namespace
