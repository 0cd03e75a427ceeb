/*
 * Turns an item number into its price, its effect on the ship and its conflicts, all read from one
 * constant table. Each lookup goes through ShopItemFor, so a number past the end acts as the empty
 * entry everywhere. InstallItemPower and RemoveItemPower change the global player and do not check
 * whether the item is installed, so each install needs exactly one removal.
 */
#include "game/shop_items.h"

#include <algorithm>

// The position in this list is the item number, so entries cannot be reordered.
const std::array<ShopItem, kShopItemCount + 1> shopItems = {{
    {"", 0, nullptr, 0, {}},
    {"ARMOR +10", 1000, &PlayerState::shieldPower, 10, {kItemShield}},
    {"REFLECTOR WALL", 1250, nullptr, 0, {kItemSideCannons, kItemSatellites}},
    {"SATELLITE WALL", 1750, nullptr, 0, {kItemSatellites, kItemSideCannons}},
    {"RED LASER", 2500, &PlayerState::laserPower, 10, {kItemLaser1, kItemLaser2}},
    {"GREEN LASER", 3000, &PlayerState::laserPower, 15, {kItemLaser1, kItemLaser2}},
    {"BLUE ROCKETS", 3000, &PlayerState::rocketPower, 10, {kItemRocket1, kItemRocket2, kItemRocket3}},
    {"GREEN ROCKETS", 5000, &PlayerState::rocketPower, 20, {kItemRocket1, kItemRocket2, kItemRocket3}},
    {"RED ROCKETS", 4000, &PlayerState::rocketPower, 15, {kItemRocket1, kItemRocket2, kItemRocket3}},
    {"NUCLEAR BLASER", 7000, nullptr, 0, {kItemNuclear}},
    {"SHIELD BATTERY", 5000, nullptr, 0, {kItemRegeneration}},
    {"WEAPON +10", 1500, &PlayerState::rocketPower, 10, {kItemRocketBoost}},
    {"HYPER DRIVE", 2400, &PlayerState::speedPower, 10, {kItemEngine1, kItemEngine2}},
    {"HYPER DRIVE PLUS", 3400, &PlayerState::speedPower, 20, {kItemEngine2, kItemEngine1}},
    {"LASER +10", 2200, &PlayerState::laserPower, 10, {kItemLaserBoost}},
    {"CRYSTALPACK", 1500, nullptr, 0, {kItemSpecialsPack}},
}};

const ShopItem& ShopItemFor(uint16_t item) { return item < shopItems.size() ? shopItems[item] : shopItems[0]; }

// The product is worked out in int before the division, so a price of 1250 gives 2500 / 3 = 833.
int16_t ShopRefund(uint16_t item) { return static_cast<int16_t>(ShopItemFor(item).price * 2 / 3); }

bool PurchaseExcluded(uint16_t item, std::span<const uint16_t> installed) {
  const ShopItem& wanted = ShopItemFor(item);
  for (uint16_t have : installed) {
    // Short exclusion lists are padded with 0, the number of an empty slot; without this test an
    // empty slot would match the padding and block the purchase.
    if (have == kItemEmpty) continue;
    if (std::find(wanted.excludedBy.begin(), wanted.excludedBy.end(), have) != wanted.excludedBy.end()) return true;
  }
  return false;
}

void InstallItemPower(uint16_t item) {
  const ShopItem& it = ShopItemFor(item);
  if (it.power != nullptr) player.*it.power += it.powerChange;
}

void RemoveItemPower(uint16_t item) {
  const ShopItem& it = ShopItemFor(item);
  if (it.power == nullptr) return;
  uint32_t& value = player.*it.power;
  // A value below the item's share (a saved game written by hand) does not wrap round.
  value = value > it.powerChange ? value - it.powerChange : 0;
}
