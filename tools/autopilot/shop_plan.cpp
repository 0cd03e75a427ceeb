#include "autopilot/shop_plan.h"

#include <algorithm>
#include <array>
#include <vector>

#include "game/player.h"
#include "game/shop_items.h"

namespace {

// Best first. Damage is (rockets + lasers) / 15 for every shot: the strength items lead the
// guns plan. The shield plan buys what keeps the ship alive first: the battery that gives
// energy back, the pack of specials, the satellites and side cannons that take shots away;
// then the guns in the same order. The armour does nothing in flight and is never bought.
constexpr uint16_t kGunsFirst[] = {
    kItemRocket2, kItemLaser2,       kItemRocketBoost, kItemLaserBoost,  kItemRocket3, kItemLaser1,  kItemRocket1,
    kItemNuclear, kItemRegeneration, kItemSatellites,  kItemSideCannons, kItemEngine2, kItemEngine1, kItemSpecialsPack,
};
constexpr uint16_t kShieldFirst[] = {
    kItemRegeneration, kItemSpecialsPack, kItemSatellites, kItemSideCannons, kItemRocket2,
    kItemLaser2,       kItemRocketBoost,  kItemLaserBoost, kItemRocket3,     kItemLaser1,
    kItemRocket1,      kItemNuclear,      kItemEngine2,    kItemEngine1,
};
static_assert(std::size(kGunsFirst) == std::size(kShieldFirst), "both plans rank the same items");
constexpr int kUnranked = 100;

std::span<const uint16_t> Priority(ShopPlan plan) {
  if (plan == ShopPlan::kShield) return kShieldFirst;
  return kGunsFirst;
}

int Rank(std::span<const uint16_t> priority, uint16_t item) {
  const auto it = std::find(priority.begin(), priority.end(), item);
  return it == priority.end() ? kUnranked : static_cast<int>(it - priority.begin());
}

uint32_t Price(uint16_t item) { return static_cast<uint32_t>(ShopItemFor(item).price); }

int FreeInstalledSlot(std::span<const uint16_t> installed) {
  for (int s = 0; s < kActiveEquipmentSlots && s < static_cast<int>(installed.size()); ++s)
    if (installed[static_cast<size_t>(s)] == kItemEmpty) return s;
  return -1;
}

int FreeOfferSlot(std::span<const uint16_t> offer) {
  for (size_t s = 0; s < offer.size(); ++s)
    if (offer[s] == kItemEmpty) return static_cast<int>(s);
  return -1;
}

}  // namespace

ShopStep NextShopStep(ShopPlan plan, std::span<const uint16_t> offer, std::span<const uint16_t> installed,
                      uint32_t money, std::span<const uint16_t> refused) {
  const std::span<const uint16_t> priority = Priority(plan);
  const int freeSlot = FreeInstalledSlot(installed);
  for (uint16_t item : priority) {
    if (std::find(refused.begin(), refused.end(), item) != refused.end()) continue;
    const auto where = std::find(offer.begin(), offer.end(), item);
    if (where == offer.end()) continue;
    const int offerSlot = static_cast<int>(where - offer.begin());
    // A straight purchase.
    if (freeSlot >= 0 && money >= Price(item) && !PurchaseExcluded(item, installed)) {
      return ShopStep{ShopStep::kBuy, offerSlot, freeSlot, item};
    }
    // Making way: the installed item it would replace is one of its own kind, or, with the row
    // full, the least of them; it must rank below the new one, and its refund must pay.
    int replace = -1;
    for (int s = 0; s < kActiveEquipmentSlots && s < static_cast<int>(installed.size()); ++s) {
      const uint16_t have = installed[static_cast<size_t>(s)];
      if (have == kItemEmpty) continue;
      // An item tried once this visit is not sold (again): a sale the shop did not take is not
      // tried for ever.
      if (std::find(refused.begin(), refused.end(), have) != refused.end()) continue;
      const uint16_t alone[] = {have};
      const bool sameKind = PurchaseExcluded(item, alone);
      if (sameKind) {
        replace = s;
        break;
      }
      if (freeSlot < 0 &&
          (replace < 0 || Rank(priority, have) > Rank(priority, installed[static_cast<size_t>(replace)])))
        replace = s;
    }
    if (replace < 0) continue;
    const uint16_t old = installed[static_cast<size_t>(replace)];
    if (Rank(priority, old) <= Rank(priority, item) || money + static_cast<uint32_t>(ShopRefund(old)) < Price(item))
      continue;
    // Only the one item may stand in the way.
    std::vector<uint16_t> after(installed.begin(), installed.end());
    after[static_cast<size_t>(replace)] = kItemEmpty;
    if (PurchaseExcluded(item, after)) continue;
    const int place = FreeOfferSlot(offer);
    if (place < 0) continue;
    return ShopStep{ShopStep::kSell, place, replace, old};
  }
  return ShopStep{};
}
