#include "autopilot/shop_plan.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game/player.h"

namespace {

using Row = std::array<uint16_t, 8>;
const std::vector<uint16_t> kNone;

TEST(ShopPlanTest, BuysTheBestAffordableItemIntoTheFirstFreeSlot) {
  const Row offer = {kItemLaser1,  kItemLaser2, kItemRocket1,     kItemRocket2,
                     kItemRocket3, kItemShield, kItemSideCannons, kItemNuclear};
  Row installed{};
  ShopStep step = NextShopStep(ShopPlan::kGuns, offer, installed, 100000, kNone);
  EXPECT_EQ(step.kind, ShopStep::kBuy);
  EXPECT_EQ(step.item, kItemRocket2);
  EXPECT_EQ(step.offerSlot, 3);
  EXPECT_EQ(step.installedSlot, 0);

  // 3000 buys the green laser, not the green rockets (5000).
  step = NextShopStep(ShopPlan::kGuns, offer, installed, 3000, kNone);
  EXPECT_EQ(step.item, kItemLaser2);
  EXPECT_EQ(step.offerSlot, 1);

  // With green rockets and laser installed the other guns of their kinds are not wanted.
  installed = {kItemRocket2, kItemLaser2};
  step = NextShopStep(ShopPlan::kGuns, offer, installed, 100000, kNone);
  EXPECT_EQ(step.kind, ShopStep::kBuy);
  EXPECT_EQ(step.item, kItemNuclear);
  EXPECT_EQ(step.installedSlot, 2);

  // Items tried this visit are passed over; the armour is never worth buying.
  const std::vector<uint16_t> tried = {kItemNuclear, kItemSideCannons};
  EXPECT_EQ(NextShopStep(ShopPlan::kGuns, offer, installed, 100000, tried).kind, ShopStep::kNone);
  // Too little money for anything in the plan.
  EXPECT_EQ(NextShopStep(ShopPlan::kGuns, offer, Row{}, 1200, kNone).kind, ShopStep::kNone);
}

TEST(ShopPlanTest, SellsALesserItemOnlyWhenTheRefundPaysForABetterOne) {
  // The red laser stands in the way of the green one: sold into the free place of the offer.
  const Row offer = {kItemEmpty, kItemLaser2, kItemEmpty, kItemEmpty, kItemEmpty, kItemEmpty, kItemEmpty, kItemEmpty};
  const Row red = {kItemLaser1, kItemEmpty};
  ShopStep step = NextShopStep(ShopPlan::kGuns, offer, red, 1400, kNone);  // 1400 + 1666 refund >= 3000
  EXPECT_EQ(step.kind, ShopStep::kSell);
  EXPECT_EQ(step.item, kItemLaser1);
  EXPECT_EQ(step.installedSlot, 0);
  EXPECT_EQ(step.offerSlot, 0);
  EXPECT_EQ(NextShopStep(ShopPlan::kGuns, offer, red, 1300, kNone).kind, ShopStep::kNone);  // 2966 is short
  // A sale tried once this visit is not tried again.
  const std::vector<uint16_t> soldOnce = {kItemLaser1};
  EXPECT_EQ(NextShopStep(ShopPlan::kGuns, offer, red, 1400, soldOnce).kind, ShopStep::kNone);

  // A full row makes way by selling its least item, never a better one.
  const Row full = {kItemRocket2,     kItemLaser1,     kItemNuclear,      kItemSideCannons,
                    kItemRocketBoost, kItemLaserBoost, kItemSpecialsPack, kItemEmpty};
  const Row withRegeneration = {kItemRegeneration, kItemEmpty, kItemEmpty, kItemEmpty,
                                kItemEmpty,        kItemEmpty, kItemEmpty, kItemEmpty};
  step = NextShopStep(ShopPlan::kGuns, withRegeneration, full, 5000, kNone);
  EXPECT_EQ(step.kind, ShopStep::kSell);
  EXPECT_EQ(step.item, kItemSpecialsPack);
  EXPECT_EQ(step.installedSlot, 6);
  EXPECT_EQ(step.offerSlot, 1);
  const Row engine = {kItemEngine1, kItemEmpty, kItemEmpty, kItemEmpty, kItemEmpty, kItemEmpty, kItemEmpty, kItemEmpty};
  const Row fullOfBetter = {kItemRocket2,     kItemLaser2,     kItemNuclear,      kItemSideCannons,
                            kItemRocketBoost, kItemLaserBoost, kItemRegeneration, kItemEmpty};
  EXPECT_EQ(NextShopStep(ShopPlan::kGuns, engine, fullOfBetter, 100000, kNone).kind, ShopStep::kNone);

  // No free place in the offer: nothing can be sold there.
  const Row crowded = {kItemLaser2, kItemShield, kItemShield, kItemShield,
                       kItemShield, kItemShield, kItemShield, kItemShield};
  EXPECT_EQ(NextShopStep(ShopPlan::kGuns, crowded, red, 100000, kNone).kind, ShopStep::kNone);
}

// The shield plan: the battery, the specials pack and the walls before any gun; the same
// rules of trade as the guns plan, read in its own order.
TEST(ShopPlanTest, TheShieldPlanBuysWhatKeepsTheShipAliveFirst) {
  const Row offer = {kItemLaser2,      kItemRocket2,    kItemRegeneration, kItemSpecialsPack,
                     kItemSideCannons, kItemSatellites, kItemShield,       kItemEngine1};
  struct Case {
    Row installed;
    uint32_t money;
    uint16_t shield, guns;  // what each plan buys next
  };
  const std::vector<Case> cases = {
      {Row{}, 100000, kItemRegeneration, kItemRocket2},
      {Row{}, 3000, kItemSpecialsPack, kItemLaser2},  // the battery costs 5000
      {Row{kItemRegeneration, kItemSpecialsPack}, 100000, kItemSatellites, kItemRocket2},
      {Row{kItemRegeneration, kItemSpecialsPack, kItemSatellites, kItemSideCannons}, 100000, kItemRocket2,
       kItemRocket2},
      {Row{kItemRocket2, kItemLaser2}, 1500, kItemSpecialsPack, kItemSideCannons},
  };
  for (const Case& c : cases) {
    const ShopStep shield = NextShopStep(ShopPlan::kShield, offer, c.installed, c.money, kNone);
    const ShopStep guns = NextShopStep(ShopPlan::kGuns, offer, c.installed, c.money, kNone);
    EXPECT_EQ(shield.kind, ShopStep::kBuy);
    EXPECT_EQ(shield.item, c.shield) << "money " << c.money;
    EXPECT_EQ(guns.item, c.guns) << "money " << c.money;
  }
  // A full row of guns makes way for the battery by selling its least gun, the nuclear blaster,
  // where the guns plan sells the specials pack, its least item.
  const Row full = {kItemRocket2,     kItemLaser1,     kItemNuclear,      kItemSideCannons,
                    kItemRocketBoost, kItemLaserBoost, kItemSpecialsPack, kItemEmpty};
  const Row battery = {kItemRegeneration, kItemEmpty, kItemEmpty, kItemEmpty,
                       kItemEmpty,        kItemEmpty, kItemEmpty, kItemEmpty};
  ShopStep step = NextShopStep(ShopPlan::kShield, battery, full, 5000, kNone);
  EXPECT_EQ(step.kind, ShopStep::kSell);
  EXPECT_EQ(step.item, kItemNuclear);
  EXPECT_EQ(NextShopStep(ShopPlan::kGuns, battery, full, 5000, kNone).item, kItemSpecialsPack);
  // The armour is in neither plan.
  const Row armour = {kItemShield, kItemEmpty, kItemEmpty, kItemEmpty, kItemEmpty, kItemEmpty, kItemEmpty, kItemEmpty};
  EXPECT_EQ(NextShopStep(ShopPlan::kShield, armour, Row{}, 100000, kNone).kind, ShopStep::kNone);
}

}  // namespace
