// Machined panels for the cockpit and the screens: brushed metal plates with bevels and
// screws, recessed fields, raised buttons with engraved labels, grilles and warning stripes.
// Light falls from the top left, as everywhere in the game.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "art/raster.h"
#include "formats/screen_box.h"

namespace art {

struct Box {
  int x0, y0, x1, y1;  // inclusive
  int Width() const { return x1 - x0 + 1; }
  int Height() const { return y1 - y0 + 1; }
  Box Inset(int d) const { return {x0 + d, y0 + d, x1 - d, y1 - d}; }
};
constexpr Box BoxOf(ScreenBox b) { return {b.left, b.top, b.right, b.bottom}; }

// A plate of brushed metal in the given colour, with a raised bevel `bevel` pixels wide.
void MetalPlate(Canvas& c, Box b, Rgb base, int bevel = 2, uint32_t seed = 1, bool screws = true);
// A sunken field: dark bevel at the top left, light at the bottom right, filled with `fill`.
void Recess(Canvas& c, Box b, Rgb fill, int depth = 2);
// A raised button with a rounded face and a centred label.
void Button(Canvas& c, Box b, const std::string& label, Rgb face, Rgb text, int labelSize = 14);
void Screw(Canvas& c, float x, float y, float r = 2.2f);
// Text that looks stamped into metal: a dark cut with a lit lower edge, centred in the box.
void Engrave(Canvas& c, const TextStyle& style, const std::string& text, Box b, Rgb colour);
void Grille(Canvas& c, Box b, int pitch = 3, bool vertical = false);
void WarningStripes(Canvas& c, Box b, int width = 6);
// A soft glowing line, like a lit edge or a lamp strip.
void GlowLine(Canvas& c, float x0, float y0, float x1, float y1, Rgb colour, float width = 1.5f);

// Lit solids painted with antialiased edges.
void ShadedSphere(Canvas& c, float cx, float cy, float r, Rgb colour, float shine = 0.6f);
void ShadedTube(Canvas& c, float ax, float ay, float bx, float by, float r, Rgb colour, float shine = 0.5f);
void ShadedPolygon(Canvas& c, const std::vector<std::array<float, 2>>& pts, Rgb colour, float bevel = 3);
void ShadedRoundRect(Canvas& c, float x0, float y0, float x1, float y1, float radius, Rgb colour, float bevel = 3);

// Deep space with a nebula and stars over the box.
void SpaceBackdrop(Canvas& c, Box b, uint32_t seed, float nebula = 1);
// Big chrome lettering with a bevel, a dark rim and a coloured glow, centred on cx, top at y.
void ChromeTitle(Canvas& c, const std::string& text, Face face, int size, int cx, int y, Rgb glow);
// A dark screen inset (a monitor) with faint scan lines.
void Monitor(Canvas& c, Box b, Rgb tint);

}  // namespace art
