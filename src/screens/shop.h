// The equipment shop: the planet's offer in one row of eight slots, the ship's installed
// equipment in another; an item is bought by dragging it from the offer onto a free
// installation slot and sold by dragging it back onto a free place of the offer.
#pragma once
#include <array>
#include <cstdint>

#include "formats/shop_screen_layout.h"

// The current planet's row of the shop stock while the shop is open: taken on entering,
// written back on leaving.
extern std::array<uint16_t, kShopSlots> shopOffer;
extern uint8_t shopPictureStale;   // 1: load the shop picture on the next shop frame
extern int16_t selectedItem;       // item last pressed on, shown large while above 0; kept across visits
extern uint16_t draggedItem;       // item being dragged, 0 for none
extern uint8_t dragFromOffer;      // 1: the drag started in the offer row (buying), 0: installed row (selling)
extern int16_t dragSourceSlot;     // slot the drag started from
extern int16_t dropTargetSlot;     // free slot under the pointer in the drag's last frame, -1 for none
extern uint8_t shopPressActive;    // a press is being handled
extern uint8_t shopExitRequested;  // the exit was pressed: the shop ends at the end of this frame

// What a press at (x, y) lands on: the exit, the help, or a slot of either row.
struct ShopPressArea {
  enum Kind { kNothing, kExit, kHelp, kOfferSlot, kInstalledSlot } kind;
  int slot;  // for the slots
};
ShopPressArea ShopPressAreaAt(int x, int y);

// The shop's frame function, run once per tick by the dispatcher.
void ShopFrame();
