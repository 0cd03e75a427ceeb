#include "autopilot/shop_plan.h"

#include <algorithm>

#include "game/player.h"
#include "game/shop_items.h"

namespace {

// Best first. Damage is (rockets + lasers) / 15 for every shot: the strength items lead.
constexpr uint16_t kPriority[] = {
    kItemRocket2, kItemLaser2,       kItemRocketBoost, kItemLaserBoost,  kItemRocket3, kItemLaser1,  kItemRocket1,
    kItemNuclear, kItemRegeneration, kItemSatellites,  kItemSideCannons, kItemEngine2, kItemEngine1, kItemSpecialsPack,
};

}  // namespace

Purchase NextPurchase(std::span<const uint16_t> offer, std::span<const uint16_t> installed, uint32_t money,
                      std::span<const uint16_t> refused) {
  Purchase p;
  for (int s = 0; s < kActiveEquipmentSlots && s < static_cast<int>(installed.size()); ++s)
    if (installed[static_cast<size_t>(s)] == kItemEmpty) {
      p.installedSlot = s;
      break;
    }
  if (p.installedSlot < 0) return Purchase{};
  for (uint16_t item : kPriority) {
    if (std::find(refused.begin(), refused.end(), item) != refused.end()) continue;
    if (money < static_cast<uint32_t>(ShopItemFor(item).price)) continue;
    if (PurchaseExcluded(item, installed)) continue;
    for (size_t s = 0; s < offer.size(); ++s)
      if (offer[s] == item) {
        p.offerSlot = static_cast<int>(s);
        p.item = item;
        return p;
      }
  }
  return Purchase{};
}
