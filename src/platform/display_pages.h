// The two pages of the 640 x 480 x 8 display: the one on the screen (primary) and the
// one being drawn (back buffer). A flip swaps their roles, so after a flip the back
// buffer holds the page that was on the screen before, as on flipping hardware.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "base/game_palette.h"
#include "platform/platform.h"

namespace platform {

constexpr int kDisplayWidth = 640;
constexpr int kDisplayHeight = 480;

struct DisplayPages {
  bool created = false;  // the primary page with its back buffer exists
  bool lost = false;     // lost until restored; locks and flips fail meanwhile
  uint32_t pitch = kDisplayWidth;
  std::array<std::vector<uint8_t>, 2> memory;
  int front = 0;  // which of the two is on the screen
  std::array<bool, 2> locked{};
  std::array<PaletteColour, 256> palette{};
};

extern DisplayPages displayPages;

// Makes both pages, pitch bytes per row (at least 640), cleared to index 0.
void CreateDisplayPages(uint32_t pitch);
void ReleaseDisplayPages();
uint8_t* PagePixels(Page page);
void SwapDisplayPages();

// The palette index nearest to a 0xRRGGBB colour in the display's palette.
uint8_t NearestDisplayColour(uint32_t rgb);

}  // namespace platform
