// Pieces of art that more than one picture uses.
#pragma once
#include <functional>
#include <string>

#include "art/raster.h"

namespace art {

// The cockpit's digit displays: a dark green liquid-crystal cell with its unlit segments
// showing faintly. The cockpit bars draw the same cell under every digit position.
constexpr uint8_t kDisplayBackground = 61;
constexpr uint8_t kDisplayGhost = 60;
// digit 0..9, or -1 for the empty cell.
Image DisplayDigit(int digit);

// Shop items 1..15 (16 is a spare crate) drawn on a 128 x 128 canvas over `background`.
Canvas ItemArt(int item, Rgb background);
// Icons made from a drawing at four times their size: shop items and the cockpit's status icons.
Image ItemIcon(int item);
Image StatusIcon(int code);  // 1 rapid fire, 2 double laser, 3..6 weapon levels 2..5, 7 shield, 8 special 4

// For the previews: text drawn as the game draws it, in the 16 x 16 font (16 pixels a
// character) and in the small font (10 pixels a character, wrapped before 35 characters,
// lines 16 pixels apart).
void PreviewText16(Image& screen, const std::string& text, int x, int y);
void PreviewTextSmall(Image& screen, const std::string& text, int x, int y);
// The planet views, frame n for planet n.
Image PlanetView(int planet);

// The player's ship seen from above, nose up (frame 1 or 2: engines flicker; 3: shielded).
Image PlayerShip(int frame);
// The same ship drawn `scale` times larger, with finer detail, for the screens.
Image PlayerShipLarge(int scale);

// The star-map planet tiles and the planet views share one description per planet.
struct PlanetLook {
  Rgb deep, mid, light;  // surface colours from dark to bright
  Rgb atmosphere;        // rim glow
  float land;            // 0..1 how much of the surface is the light colour
  float bands;           // 0..1 banded like a gas giant
  float ice;             // 0..1 polar caps
  float lava;            // 0..1 glowing cracks
  float clouds;          // 0..1
  float ring;            // 0 none, else ring tilt
  uint32_t seed;
  int number = 0;  // which planet this is
};
// Planets 1..16 of the campaign, then the further planets 17..32.
PlanetLook PlanetLookOf(int number);
// A lit sphere of the planet on a canvas, centred at (cx, cy) with radius r, light from the top left.
void DrawPlanetSphere(Canvas& c, const PlanetLook& look, float cx, float cy, float r);
// Stars scattered over a canvas region (deterministic from the seed).
void DrawStars(Canvas& c, int x0, int y0, int x1, int y1, int count, uint32_t seed, float brightness = 1);

}  // namespace art
