// The fifteen items of the equipment shop: names, prices, what installing one adds to
// the ship's values, and which installed items rule out buying another of the same kind.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "game/player.h"

inline constexpr int kShopItemCount = 15;  // numbered 1 to 15; 0 is an empty slot
inline constexpr int kShopMaxExclusions = 3;

struct ShopItem {
  const char* name;  // shown under the large picture
  int16_t price;
  uint32_t PlayerState::*power;  // the value installing it raises, nullptr for none
  uint32_t powerChange;          // how much, taken off again on a sale
  // Installed items that make a purchase of this one fail; 0 ends the list.
  std::array<uint16_t, kShopMaxExclusions> excludedBy;
};

// Indexed by item number; entry 0 is the empty slot: no name, no price, no effect.
extern const std::array<ShopItem, kShopItemCount + 1> shopItems;

// The catalogue entry of an item number; numbers beyond the catalogue (a damaged saved
// game) give the empty entry, so they cost nothing and change nothing.
const ShopItem& ShopItemFor(uint16_t item);

// A sale refunds two thirds of the price, the remainder dropped.
int16_t ShopRefund(uint16_t item);

// True when one of the installed items rules out buying `item`.
bool PurchaseExcluded(uint16_t item, std::span<const uint16_t> installed);

// Adds the item's change to its value on install; takes it off on removal, stopping at 0.
void InstallItemPower(uint16_t item);
void RemoveItemPower(uint16_t item);
