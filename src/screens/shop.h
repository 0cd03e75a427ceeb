// The equipment shop: the planet's offer in one row of eight slots, the ship's installed
// equipment in another; an item is bought by dragging it from the offer onto a free
// installation slot and sold by dragging it back onto a free place of the offer.
#pragma once
#include <array>
#include <cstdint>

#include "formats/shop_screen_layout.h"

// What the shop keeps between frames; ShopState{} is the state at start-up.
struct ShopState {
  // The current planet's row of the shop stock while the shop is open: taken on every
  // entry, written back after every trade and on every way out.
  std::array<uint16_t, kShopSlots> shopOffer{};
  uint8_t shopPictureStale = 1;   // 1 while the shop is closed: the next shop frame enters it
  int16_t shopPlanet = -1;        // the planet whose row shopOffer holds, -1 while closed
  int16_t selectedItem = 0;       // item last pressed on, shown large while above 0; kept across visits
  uint16_t draggedItem = 0;       // item being dragged, 0 for none
  uint8_t dragFromOffer = 0;      // 1: the drag started in the offer row (buying), 0: installed row (selling)
  int16_t dragSourceSlot = 0;     // slot the drag started from
  int16_t dropTargetSlot = -1;    // free slot under the pointer in the drag's last frame, -1 for none
  uint8_t shopPressActive = 0;    // a press is being handled
  uint8_t shopExitRequested = 0;  // the exit was pressed: the shop ends at the end of this frame
};
extern ShopState shop;

// What a press at (x, y) lands on: the exit, the help, or a slot of either row.
struct ShopPressArea {
  enum Kind { kNothing, kExit, kHelp, kOfferSlot, kInstalledSlot } kind;
  int slot;  // for the slots
};
ShopPressArea ShopPressAreaAt(int x, int y);

// The shop's frame function, run once per tick by the dispatcher.
void ShopFrame();
// Leaves the shop if it is open: the offer goes back to the planet it was taken from and the
// picture is freed, so the next entry takes the row afresh. A new game and a load call it
// before they replace the stock.
void CloseShop();
