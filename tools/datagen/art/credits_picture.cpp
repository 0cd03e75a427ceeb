// The credits window's picture (392 x 440): the game's name, the maker and the teams.
#include <cmath>

#include "art/art_shared.h"
#include "art/panels.h"
#include "art/picture_file.h"
#include "formats/game_version.h"

using namespace art;

namespace {

// Paints the credits on a colour canvas from back to front, so each later step covers what lies
// beneath it, then reduces the canvas to palette indices. The registered generator writes the
// result as a one-frame picture.
Image CreditsPicture() {
  Canvas c(kCreditsPicture.width, kCreditsPicture.height);
  SpaceBackdrop(c, {0, 0, 391, 439}, 3131, 0.7f);
  // The sphere spans x 260 to 400 and y 330 to 470, so the canvas clips its right and bottom
  // edges.
  DrawPlanetSphere(c, PlanetLookOf(13), 330, 400, 70);
  ChromeTitle(c, "KESTREL", Face::SansBold, 62, 196, 18, Hex(0x2050ff));
  TextStyle sub{Face::SerifBold, 15};
  DrawLabel(c, sub, "ION TEMPEST", 0, 98, 391, 114, Hex(0xf0c040), Hex(0x000000), 1);
  TextStyle role{Face::SansBold, 12, true};
  TextStyle team{Face::Sans, 13};
  struct Line {
    const char* role;
    const char* team;
  };
  const Line lines[] = {{"GAME DESIGN", "The Brightfold Design Team"}, {"PROGRAMMING", "The Brightfold Code Team"},
                        {"GRAPHICS", "The Brightfold Art Team"},       {"MUSIC AND SOUND", "The Brightfold Audio Team"},
                        {"LEVEL DESIGN", "The Brightfold Level Crew"}, {"TESTING", "The Brightfold Test Squadron"}};
  // Six rows of 40 move y from 134 to 374, putting the maker at 380 and the version at 410; a
  // seventh would push the version to 450, below the picture.
  int y = 134;
  for (const auto& l : lines) {
    DrawLabel(c, role, l.role, 0, y, 391, y + 12, Hex(0x80c0ff), Hex(0x000000), 1);
    DrawLabel(c, team, l.team, 0, y + 15, 391, y + 30, Hex(0xf0f4ff), Hex(0x000000), 1);
    y += 40;
  }
  TextStyle maker{Face::SansBold, 20};
  DrawLabel(c, maker, "BRIGHTFOLD SOFTWARE", 0, y + 6, 391, y + 28, Hex(0xffd060), Hex(0x000000), 2);
  TextStyle small{Face::Sans, 11, true};
  DrawLabel(c, small, "Version " KESTREL_VERSION_TEXT "  -  Thank you for playing!", 0, y + 36, 391, y + 48,
            Hex(0xc0c8d8), Hex(0x000000), 1);
  // a thin frame
  c.Each(0, 0, 391, 439, [&](int x, int yy, Rgb& p) {
    // Corners shared by both tones, such as (0, 439), take the light one.
    if (x < 2 || yy < 2 || x > 389 || yy > 437) p = x < 2 || yy < 2 ? Hex(0x8090b0) : Hex(0x202838);
  });
  Image img = c.Quantise(true);
  // Works on palette indices, so it has to follow Quantise.
  img.AvoidGlassIndex();  // shown in the credits window
  return img;
}

void GenerateCredits(const DatagenContext& ctx) { WritePicture(ctx, kCreditsPicture, {CreditsPicture()}); }

DatagenRegistration registration("13-credits", GenerateCredits);

}  // namespace
