// What to buy: before each mission the shop plan buys, item by item, the best the money
// allows. The guns plan buys the guns' strength first (it sets the damage of every shot), then
// more guns, the shield battery, the walls and the engine; the shield plan buys the shield
// battery, the specials pack and the walls first, the guns after. When a better item waits
// behind one of its own kind or behind a full row, the lesser installed item is sold first to
// make way.
#pragma once
#include <cstdint>
#include <span>

enum class ShopPlan : uint8_t { kNone, kGuns, kShield };

struct ShopStep {
  enum Kind { kNone, kBuy, kSell } kind = kNone;
  int offerSlot = -1;      // buying: where the item lies; selling: the free place it goes to
  int installedSlot = -1;  // buying: the free slot it goes to; selling: where it is installed
  uint16_t item = 0;
};

// The next trade. `refused` holds the items traded or tried this visit: none of them is bought
// or sold again.
ShopStep NextShopStep(ShopPlan plan, std::span<const uint16_t> offer, std::span<const uint16_t> installed,
                      uint32_t money, std::span<const uint16_t> refused);
