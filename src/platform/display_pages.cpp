/*
 * Keeps the display's two pixel pages and matches colours to its palette. Swapping changes only
 * the front index and copies no pixels, so a pointer from PagePixels stays with its memory while
 * the page's role changes. PagePixels gives null before CreateDisplayPages and after
 * ReleaseDisplayPages.
 */
#include "platform/display_pages.h"

namespace platform {

DisplayPages displayPages;

void CreateDisplayPages(uint32_t pitch) {
  if (pitch < kDisplayWidth) pitch = kDisplayWidth;
  displayPages.pitch = pitch;
  for (auto& page : displayPages.memory) page.assign(static_cast<size_t>(pitch) * kDisplayHeight, 0);
  displayPages.front = 0;
  displayPages.locked = {};
  displayPages.lost = false;
  displayPages.created = true;
}

void ReleaseDisplayPages() {
  for (auto& page : displayPages.memory) {
    page.clear();
    // Clearing alone would keep the memory allocated.
    page.shrink_to_fit();
  }
  displayPages.locked = {};
  displayPages.created = false;
}

uint8_t* PagePixels(Page page) {
  if (!displayPages.created) return nullptr;
  int index = page == Page::Primary ? displayPages.front : 1 - displayPages.front;
  return displayPages.memory[index].data();
}

void SwapDisplayPages() { displayPages.front = 1 - displayPages.front; }

uint8_t NearestDisplayColour(uint32_t rgb) {
  int red = (rgb >> 16) & 0xFF, green = (rgb >> 8) & 0xFF, blue = rgb & 0xFF;
  int best = 0;
  long bestDistance = -1;
  for (int i = 0; i < 256; ++i) {
    const PaletteColour& c = displayPages.palette[i];
    long dr = c.red - red, dg = c.green - green, db = c.blue - blue;
    long distance = dr * dr + dg * dg + db * db;
    // Strictly nearer, so the lowest index wins a tie; -1 marks that nothing has been compared
    // yet.
    if (bestDistance < 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
      if (distance == 0) break;
    }
  }
  return static_cast<uint8_t>(best);
}

}  // namespace platform
