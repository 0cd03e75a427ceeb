// The item catalogue: prices and refunds, what each item adds to the ship, and which
// installed items rule out a purchase.
#include "game/shop_items.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "game/player.h"

namespace {

// The order is tied to Powers(): each value's number is its index in that array. None is 0 and
// lands on the constant entry, so it matches none of the ship's real values.
enum class Power { None, Speed, Shield, Rocket, Laser };

struct Expected {
  uint16_t item;
  const char* name;
  int price;
  // Two thirds of the price, rounded down: 1250 * 2 / 3 gives 833.
  int refund;
  Power power;
  uint32_t change;
  // Installed codes that block buying this item. Each row holds its own code, so no item can be
  // bought twice, and rivals share one list, as 6, 7 and 8 do.
  std::vector<uint16_t> excludedBy;
};

const std::vector<Expected> kCatalogue = {
    {1, "ARMOR +10", 1000, 666, Power::Shield, 10, {1}},
    {2, "REFLECTOR WALL", 1250, 833, Power::None, 0, {2, 3}},
    {3, "SATELLITE WALL", 1750, 1166, Power::None, 0, {2, 3}},
    {4, "RED LASER", 2500, 1666, Power::Laser, 10, {4, 5}},
    {5, "GREEN LASER", 3000, 2000, Power::Laser, 15, {4, 5}},
    {6, "BLUE ROCKETS", 3000, 2000, Power::Rocket, 10, {6, 7, 8}},
    {7, "GREEN ROCKETS", 5000, 3333, Power::Rocket, 20, {6, 7, 8}},
    {8, "RED ROCKETS", 4000, 2666, Power::Rocket, 15, {6, 7, 8}},
    {9, "NUCLEAR BLASER", 7000, 4666, Power::None, 0, {9}},
    {10, "SHIELD BATTERY", 5000, 3333, Power::None, 0, {10}},
    {11, "WEAPON +10", 1500, 1000, Power::Rocket, 10, {11}},
    {12, "HYPER DRIVE", 2400, 1600, Power::Speed, 10, {12, 13}},
    {13, "HYPER DRIVE PLUS", 3400, 2266, Power::Speed, 20, {12, 13}},
    {14, "LASER +10", 2200, 1466, Power::Laser, 10, {14}},
    {15, "CRYSTALPACK", 1500, 1000, Power::None, 0, {15}},
};

std::array<uint32_t, 5> Powers() {
  return {0, player.speedPower, player.shieldPower, player.rocketPower, player.laserPower};
}

void SetPowers(uint32_t value) {
  player.speedPower = player.shieldPower = player.rocketPower = player.laserPower = value;
}

TEST(ShopItems, NamesPricesAndRefunds) {
  // The tests loop over this table, so an item added to the shop without a row here would go
  // unchecked if the sizes were not compared.
  ASSERT_EQ(kCatalogue.size(), static_cast<size_t>(kShopItemCount));
  for (const Expected& e : kCatalogue) {
    SCOPED_TRACE(e.name);
    EXPECT_STREQ(ShopItemFor(e.item).name, e.name);
    EXPECT_EQ(ShopItemFor(e.item).price, e.price);
    EXPECT_EQ(ShopRefund(e.item), e.refund);
  }
}

TEST(ShopItems, InstallingRaisesOneValueAndRemovingTakesItOffAgain) {
  for (const Expected& e : kCatalogue) {
    SCOPED_TRACE(e.name);
    SetPowers(100);
    InstallItemPower(e.item);
    std::array<uint32_t, 5> after = Powers();
    // Starts at 1 to skip None. For GREEN LASER only index 4 becomes 115; for an item with
    // Power::None all four stay at 100, since p is never 0.
    for (int p = 1; p < 5; ++p)
      EXPECT_EQ(after[p], static_cast<int>(e.power) == p ? 100 + e.change : 100u) << "value " << p;
    RemoveItemPower(e.item);
    EXPECT_EQ(Powers(), (std::array<uint32_t, 5>{0, 100, 100, 100, 100}));
  }
}

TEST(ShopItems, RemovingFromAValueBelowTheItemsShareStopsAtZero) {
  SetPowers(0);
  // The values are unsigned, so a plain 15 - 20 would wrap round to a huge power instead of ending
  // at 0.
  player.speedPower = 15;
  RemoveItemPower(kItemEngine2);  // takes 20
  EXPECT_EQ(player.speedPower, 0u);
  player.laserPower = 10;
  RemoveItemPower(kItemLaser1);  // takes exactly 10
  EXPECT_EQ(player.laserPower, 0u);
}

// Every item against every single installed item, and against none.
TEST(ShopItems, ExclusionsOfEveryPair) {
  for (const Expected& e : kCatalogue) {
    EXPECT_FALSE(PurchaseExcluded(e.item, std::array<uint16_t, 8>{})) << e.name;
    for (uint16_t have = 1; have <= kShopItemCount; ++have) {
      bool expected = std::find(e.excludedBy.begin(), e.excludedBy.end(), have) != e.excludedBy.end();
      EXPECT_EQ(PurchaseExcluded(e.item, std::array<uint16_t, 1>{have}), expected) << e.name << " with " << have;
    }
  }
}

TEST(ShopItems, AnExcludingItemCountsInAnySlot) {
  // Codes 1 and 11 do not compete with a laser, so the purchase is allowed at first. The rival
  // then goes into the last slot, behind several zeros, which shows that the search must not end
  // at the first empty slot.
  std::array<uint16_t, 8> installed{1, 0, 11, 0, 0, 0, 0, 0};
  EXPECT_FALSE(PurchaseExcluded(kItemLaser1, installed));
  installed[7] = kItemLaser2;
  EXPECT_TRUE(PurchaseExcluded(kItemLaser1, installed));
  installed = {0, 0, 0, 0, 0, 0, 13, 0};
  EXPECT_TRUE(PurchaseExcluded(kItemEngine1, installed));
}

// Codes beyond the catalogue come only from damaged saved games: they must not read
// past the table, and they cost, bring and rule out nothing.
TEST(ShopItems, UnknownCodesAreEmpty) {
  for (uint16_t code : {uint16_t{16}, uint16_t{300}, uint16_t{65535}}) {
    SCOPED_TRACE(code);
    EXPECT_STREQ(ShopItemFor(code).name, "");
    EXPECT_EQ(ShopItemFor(code).price, 0);
    EXPECT_EQ(ShopRefund(code), 0);
    // The code itself is among the installed ones: unlike a catalogue item, an unknown code does
    // not even rule out a second copy of itself.
    EXPECT_FALSE(PurchaseExcluded(code, std::array<uint16_t, 8>{code, 1, 2, 4, 6, 9, 12, 15}));
    EXPECT_FALSE(PurchaseExcluded(kItemShield, std::array<uint16_t, 1>{code}));
    SetPowers(50);
    InstallItemPower(code);
    RemoveItemPower(code);
    // The second removal matters: installing and removing once would cancel out even if the code
    // wrongly carried a change, while another removal would leave less than 50.
    RemoveItemPower(code);
    EXPECT_EQ(Powers(), (std::array<uint32_t, 5>{0, 50, 50, 50, 50}));
  }
}

}  // namespace
