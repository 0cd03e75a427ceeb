// The six window icons, drawn here pixel by pixel in the game palette.
#include "ui/dialog.h"
#include "ui/window_system.h"

namespace {

constexpr int kIcon = 12;
constexpr int kIconCount = 6;
constexpr int kStripWidth = kIcon * kIconCount;

// '.' the window background (see-through with the canvas), then greys from dark to light.
uint8_t PaletteIndex(char c) {
  switch (c) {
    case 'k': return 0;   // black
    case 'd': return 5;   // dark rim and marks
    case 'm': return 11;  // close box face
    case 'g': return 15;  // sunken inner edge
    case 'l': return 24;  // highlight
    case 's': return 27;  // light inner edge
    case 'w': return 31;  // white face
    default: return kWindowBackground;
  }
}

// Check box clear, check box ticked, radio off, radio on, close box, close box held.
// clang-format off
const char* const kIconArt[kIconCount][kIcon] = {
    {"ddddddddddd.",
     "dgggggggggd.",
     "dgwwwwwwwsd.",
     "dgwwwwwwwsd.",
     "dgwwwwwwwsd.",
     "dgwwwwwwwsd.",
     "dgwwwwwwwsd.",
     "dgwwwwwwwsd.",
     "dgwwwwwwwsd.",
     "dgssssssssd.",
     "ddddddddddd.",
     "............"},
    {"ddddddddddd.",
     "dgggggggggd.",
     "dgwwwwwwwsd.",
     "dgwkkwwkksd.",
     "dgwwkkkkwsd.",
     "dgwwwkkwwsd.",
     "dgwwwkkwwsd.",
     "dgwwkkkkwsd.",
     "dgwkkwwkksd.",
     "dgssssssssd.",
     "ddddddddddd.",
     "............"},
    {"...ddddd....",
     ".ddgggggdd..",
     ".dgwwwwwsd..",
     "dgwwwwwwwsd.",
     "dgwwwwwwwsd.",
     "dgwwwwwwwsd.",
     "dgwwwwwwwsd.",
     "dwwwwwwwwsd.",
     ".dwwwwwwsd..",
     ".ddsssssdd..",
     "...ddddd....",
     "............"},
    {"...ddddd....",
     ".ddgggggdd..",
     ".dgwwwwwsd..",
     "dgwwkkkwwsd.",
     "dgwkkkkkwsd.",
     "dgwkkkkkwsd.",
     "dgwkkkkkwsd.",
     "dwwwkkkwwsd.",
     ".dwwwwwwsd..",
     ".ddsssssdd..",
     "...ddddd....",
     "............"},
    {"lllllllllllk",
     "lmmmmmmmmmmk",
     "lmwwmmmmwwmk",
     "lmmwwmmwwmmk",
     "lmmmwwwwmmmk",
     "lmmmmwwmmmmk",
     "lmmmmwwmmmmk",
     "lmmmwwwwmmmk",
     "lmmwwmmwwmmk",
     "lmwwmmmmwwmk",
     "lmmmmmmmmmmk",
     "kkkkkkkkkkkk"},
    {"kkkkkkkkkkkk",
     "klllllllllll",
     "klmmmmmmmmmm",
     "klmwwmmmmwwm",
     "klmmwwmmwwmm",
     "klmmmwwwwmmm",
     "klmmmmwwmmmm",
     "klmmmmwwmmmm",
     "klmmmwwwwmmm",
     "klmmwwmmwwmm",
     "klmwwmmmmwwm",
     "klmmmmmmmmmm"},
};
// clang-format on

uint8_t windowIconPixels[kStripWidth * kIcon];

}  // namespace

ImageAsset windowIcons;

void SetUpWindowIcons() {
  for (int icon = 0; icon < kIconCount; ++icon)
    for (int row = 0; row < kIcon; ++row)
      for (int column = 0; column < kIcon; ++column)
        windowIconPixels[row * kStripWidth + icon * kIcon + column] = PaletteIndex(kIconArt[icon][row][column]);
  windowIcons.data = windowIconPixels;
  windowIcons.width = kIcon;
  windowIcons.height = kIcon;
  windowIcons.frameCount = kIconCount;
  windowIcons.frame = 1;
  windowIcons.byteSize = sizeof windowIconPixels;
  windowIcons.drawMode = 0;
}
