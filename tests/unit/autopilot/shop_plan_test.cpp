#include "autopilot/shop_plan.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game/player.h"

namespace {

using Row = std::array<uint16_t, 8>;

TEST(ShopPlanTest, BuysTheBestAffordableItemIntoTheFirstFreeSlot) {
  const Row offer = {kItemLaser1,  kItemLaser2, kItemRocket1,     kItemRocket2,
                     kItemRocket3, kItemShield, kItemSideCannons, kItemNuclear};
  const std::vector<uint16_t> none;

  Row installed{};
  Purchase p = NextPurchase(offer, installed, 100000, none);
  EXPECT_EQ(p.item, kItemRocket2);
  EXPECT_EQ(p.offerSlot, 3);
  EXPECT_EQ(p.installedSlot, 0);

  // 3000 buys the green laser, not the green rockets (5000).
  p = NextPurchase(offer, installed, 3000, none);
  EXPECT_EQ(p.item, kItemLaser2);
  EXPECT_EQ(p.offerSlot, 1);

  // With green rockets installed no other rockets are tried; the next free slot is taken.
  installed = {kItemRocket2, kItemEmpty};
  p = NextPurchase(offer, installed, 100000, none);
  EXPECT_EQ(p.item, kItemLaser2);
  EXPECT_EQ(p.installedSlot, 1);
  installed = {kItemRocket2, kItemLaser2};
  p = NextPurchase(offer, installed, 100000, none);
  EXPECT_EQ(p.item, kItemNuclear);

  // An item the shop refused this visit is passed over; the armour is never worth buying.
  const std::vector<uint16_t> refused = {kItemNuclear, kItemSideCannons};
  p = NextPurchase(offer, installed, 100000, refused);
  EXPECT_EQ(p.item, 0);

  // Too little money, or all seven slots full (the eighth never takes an item): nothing.
  EXPECT_EQ(NextPurchase(offer, Row{}, 1200, none).item, 0);
  const Row full = {kItemRocket2,     kItemLaser2,     kItemNuclear,      kItemSideCannons,
                    kItemRocketBoost, kItemLaserBoost, kItemRegeneration, kItemEmpty};
  EXPECT_EQ(NextPurchase(offer, full, 100000, none).item, 0);
}

}  // namespace
