// What to buy: before each mission the shop plan buys, item by item, the best the money
// allows: the guns' strength first (it sets the damage of every shot), then more guns, the
// shield battery, the walls and the engine.
#pragma once
#include <array>
#include <cstdint>
#include <span>

struct Purchase {
  int offerSlot = -1;      // where the item lies in the offer row
  int installedSlot = -1;  // the free installation slot it goes to
  uint16_t item = 0;
};

// The next purchase, or one with item 0 when nothing more is worth buying or affordable.
// `refused` holds items the shop refused this visit (they are not tried again).
Purchase NextPurchase(std::span<const uint16_t> offer, std::span<const uint16_t> installed, uint32_t money,
                      std::span<const uint16_t> refused);
