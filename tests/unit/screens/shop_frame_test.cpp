// The shop frame driven by the mouse: entering and leaving, what is drawn where, the marks
// over the slot under a dragged item, the number under it, and what a release does.
#include <gtest/gtest.h>

#include <string>

#include "app/screen_dispatch.h"
#include "game/shop_items.h"
#include "shop_fixture.h"

namespace {

using namespace shoptest;

// The middle of a slot's small picture.
int OfferMidX(int i) { return OfferX(i) + 16; }
int InstalledMidX(int i) { return InstalledX(i) + 16; }
constexpr int kOfferMidY = kOfferY + 16;
constexpr int kInstalledMidY = kInstalledY + 16;
// A height inside the area where a sold item may be let go over the offer row.
constexpr int kOfferDropY = OfferDropBox(0).top + 4;
// The middle of the exit, which lies under the planet screen's shop button.
constexpr int kExitMidX = (kShopExitBox.left + kShopExitBox.right) / 2;
constexpr int kExitMidY = (kShopExitBox.top + kShopExitBox.bottom) / 2;

void SetPowers() { player.speedPower = player.shieldPower = player.rocketPower = player.laserPower = 10; }

TEST_F(ShopTest, EnteringTakesTheOfferOfTheCurrentPlanetAndDrawsBothRows) {
  campaign.currentPlanet = 4;
  campaign.planetStock[4] = {5, 0, 11, 3, 6, 7, 0, 15};
  player.equipment = {9, 0, 0, 0, 0, 0, 1, 14};  // the eighth from a saved game
  Frame();
  EXPECT_EQ(shop.shopOffer, (std::array<uint16_t, 8>{5, 0, 11, 3, 6, 7, 0, 15}));
  EXPECT_EQ(shop.shopPictureStale, 0);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ShownPixel(OfferMidX(i), kOfferMidY), shop.shopOffer[i] ? SmallItemIndex(shop.shopOffer[i]) : 0);
    EXPECT_EQ(ShownPixel(InstalledMidX(i), kInstalledMidY),
              player.equipment[i] ? SmallItemIndex(player.equipment[i]) : 0);
  }
  // The offer is taken only on entering: a later change of the stock shows at the next visit.
  campaign.planetStock[4][1] = 12;
  Frame();
  EXPECT_EQ(shop.shopOffer[1], 0);
}

TEST_F(ShopTest, ThePressedItemIsShownLargeUntilAPressOnAnEmptySlot) {
  campaign.planetStock[0] = {4, 0, 0, 0, 0, 0, 0, 0};
  Frame();
  EXPECT_EQ(ShownPixel(kLargePictureX + 64, kLargePictureY + 64), 0);
  Pointer(OfferMidX(0), kOfferMidY);
  Button(true);
  Frame();
  Button(false);
  Frame();
  EXPECT_EQ(shop.selectedItem, kItemLaser1);
  EXPECT_EQ(ShownPixel(kLargePictureX, kLargePictureY), LargeItemIndex(kItemLaser1));
  EXPECT_EQ(ShownPixel(kLargePictureX + kLargePictureSize - 1, kLargePictureY + kLargePictureSize - 1),
            LargeItemIndex(kItemLaser1));
  Pointer(OfferMidX(1), kOfferMidY);
  Button(true);
  Frame();
  Button(false);
  Frame();
  EXPECT_EQ(shop.selectedItem, 0);
  EXPECT_EQ(shop.draggedItem, 0);
  EXPECT_EQ(ShownPixel(kLargePictureX + 64, kLargePictureY + 64), 0);
}

TEST_F(ShopTest, TheHelpAreaShowsHowToBuy) {
  Frame();
  Pointer(kShopHelpBox.left, kShopHelpBox.bottom);
  Button(true);
  Frame();
  EXPECT_EQ(messageBox.messageOpen, 1);
  EXPECT_EQ(messageBox.messageId, 43);
}

TEST_F(ShopTest, LeavingWritesTheOfferBackAndWaitsForTheButtonToComeUp) {
  campaign.planetStock[0] = {4, 0, 0, 0, 0, 0, 0, 0};
  player.money = 5000;
  Frame();
  Drag(OfferMidX(0), kOfferMidY, InstalledMidX(2), kInstalledMidY);
  ASSERT_EQ(player.equipment[2], kItemLaser1);
  // The trade is in the stock at once, so a save made now stores it.
  EXPECT_EQ(campaign.planetStock[0], (std::array<uint16_t, 8>{0, 0, 0, 0, 0, 0, 0, 0}));
  Pointer(kShopExitBox.left, kShopExitBox.bottom);
  Button(true);
  Frame();
  EXPECT_EQ(screen.screenState, kScreenWaitRelease);
  EXPECT_EQ(screen.resumeState, kScreenPlanet);
  EXPECT_EQ(shop.shopPictureStale, 1);
  EXPECT_EQ(shop.shopExitRequested, 0);
  EXPECT_EQ(campaign.planetStock[0], (std::array<uint16_t, 8>{0, 0, 0, 0, 0, 0, 0, 0}));
  DispatchScreenFrame();
  EXPECT_EQ(screen.screenState, kScreenWaitRelease);
  Button(false);
  DispatchScreenFrame();
  EXPECT_EQ(screen.screenState, kScreenPlanet);
}

// A new game or a load closes the shop before it replaces the stock: the row goes back to
// the planet it came from, even when the ship has been moved meanwhile, and the next entry
// takes the row of the planet the ship is on then.
TEST_F(ShopTest, ClosingPutsTheRowBackWhereItCameFromAndTheNextEntryTakesItAfresh) {
  campaign.planetStock[0] = {4, 0, 0, 0, 0, 0, 0, 0};
  campaign.planetStock[3] = {0, 5, 0, 0, 0, 0, 0, 0};
  player.money = 5000;
  Frame();
  EXPECT_EQ(shop.shopPlanet, 0);
  shop.shopOffer[7] = kItemLaser2;
  campaign.currentPlanet = 3;
  CloseShop();
  EXPECT_EQ(shop.shopPictureStale, 1);
  EXPECT_EQ(shop.shopPlanet, -1);
  EXPECT_EQ(campaign.planetStock[0], (std::array<uint16_t, 8>{4, 0, 0, 0, 0, 0, 0, kItemLaser2}));
  EXPECT_EQ(campaign.planetStock[3], (std::array<uint16_t, 8>{0, 5, 0, 0, 0, 0, 0, 0}));
  CloseShop();  // closed: nothing more is written
  EXPECT_EQ(campaign.planetStock[3], (std::array<uint16_t, 8>{0, 5, 0, 0, 0, 0, 0, 0}));

  campaign.planetStock[3][2] = kItemShield;
  Frame();
  EXPECT_EQ(shop.shopPlanet, 3);
  EXPECT_EQ(shop.shopOffer, (std::array<uint16_t, 8>{0, 5, kItemShield, 0, 0, 0, 0, 0}));
}

// The button that opened the shop is usually still down on its first frame, and the
// planet screen's shop button lies over the shop's exit.
TEST_F(ShopTest, APressCarriedInFromThePlanetScreenDoesNothingHere) {
  campaign.planetStock[0] = {4, 0, 0, 0, 0, 0, 0, 0};
  player.money = 5000;
  for (auto [x, y] : {std::pair{kExitMidX, kExitMidY}, std::pair{OfferMidX(0), kOfferMidY}}) {
    SCOPED_TRACE(x);
    shop.shopPictureStale = 1;
    screen.screenState = kScreenShop;
    Pointer(x, y);
    Button(true);
    Frame();
    Frame();
    Pointer(InstalledMidX(0), kInstalledMidY);
    Frame();
    Button(false);
    Frame();
    EXPECT_EQ(screen.screenState, kScreenShop);
    EXPECT_EQ(player.equipment[0], 0);
    EXPECT_EQ(player.money, 5000u);
  }
  // The next press is the shop's own.
  Pointer(kExitMidX, kExitMidY);
  Button(true);
  Frame();
  EXPECT_EQ(screen.screenState, kScreenWaitRelease);
}

// A quick click on an item, to look at it, must not finish the drag before it.
TEST_F(ShopTest, AClickWithoutMovingNeverUsesAnEarlierDropTarget) {
  campaign.planetStock[0] = {4, 14, 0, 0, 0, 0, 0, 0};
  player.money = 10000;
  Frame();
  Drag(OfferMidX(0), kOfferMidY, InstalledMidX(0), kInstalledMidY);  // buys into slot 0
  ASSERT_EQ(player.equipment[0], kItemLaser1);
  for (auto [x, y] : {std::pair{OfferMidX(1), kOfferMidY}, std::pair{InstalledMidX(0), kInstalledMidY}}) {
    Pointer(x, y);
    Button(true);
    Frame();
    Button(false);
    Frame();
  }
  EXPECT_EQ(player.money, 7500u);
  EXPECT_EQ(player.equipment, (std::array<uint16_t, 8>{4, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(shop.shopOffer, (std::array<uint16_t, 8>{0, 14, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(shop.selectedItem, kItemLaser1);
}

struct MarkCase {
  const char* what;
  bool buying;
  int pointerX, pointerY;
  char mark;                     // 'g' green, 'r' red, 0 none
  int left, top, right, bottom;  // the mark, inclusive
  int dropTarget;
};

// The offer holds RED LASER in place 0, GREEN LASER in 1; NUCLEAR BLASER is installed in
// slot 0, ARMOR +10 in slot 2 and, from a saved game, LASER +10 in the eighth (case "7 taken").
// The dragged item and its number are drawn right of and below the pointer, so each pointer
// sits at a corner of the area that leaves every edge of the mark in sight.
// A green mark covers the slot's picture and one pixel more; a red one its middle.
MarkCase GreenMark(const char* what, bool buying, int x, int y, ScreenBox slot, int dropTarget) {
  return {what, buying, x, y, 'g', slot.left, slot.top, slot.left + 32, slot.top + 32, dropTarget};
}
MarkCase RedMark(const char* what, bool buying, int x, int y, ScreenBox slot) {
  return {what, buying, x, y, 'r', slot.left + 8, slot.top + 8, slot.left + 24, slot.top + 24, -1};
}
// No mark: the whole slot and its edge stay unmarked.
MarkCase NoMark(const char* what, bool buying, int x, int y, ScreenBox slot) {
  return {what, buying, x, y, 0, slot.left, slot.top, slot.left + 32, slot.top + 32, -1};
}

const MarkCase kMarkCases[] = {
    GreenMark("buy over a free slot", true, InstalledPressBox(3).right, InstalledPressBox(3).top, InstalledSlotBox(3),
              3),
    RedMark("buy over a taken slot", true, InstalledPressBox(2).right, InstalledPressBox(2).top, InstalledSlotBox(2)),
    NoMark("buy over the eighth slot", true, InstalledPressBox(7).right, InstalledPressBox(7).top, InstalledSlotBox(7)),
    NoMark("buy over the eighth slot, 7 taken", true, InstalledPressBox(7).right, InstalledPressBox(7).top,
           InstalledSlotBox(7)),
    NoMark("buy over the offer row", true, OfferDropBox(5).right, OfferDropBox(5).top, OfferSlotBox(5)),
    GreenMark("sell over a free place", false, OfferDropBox(5).left, OfferDropBox(5).bottom, OfferSlotBox(5), 5),
    RedMark("sell over a taken place", false, OfferDropBox(0).right, OfferDropBox(0).top, OfferSlotBox(0)),
    NoMark("sell below the drop area", false, OfferDropBox(5).left, OfferDropBox(5).bottom + 1, OfferSlotBox(5)),
    NoMark("sell over the installed row", false, InstalledPressBox(3).right, InstalledPressBox(3).top,
           InstalledSlotBox(3)),
};

TEST_F(ShopTest, TheSlotUnderADraggedItemIsMarked) {
  for (const MarkCase& c : kMarkCases) {
    SCOPED_TRACE(c.what);
    CloseAllDialogs();  // the release of the case before may have shown a notice
    shop.shopPictureStale = 1;
    campaign.planetStock[0] = {4, 5, 0, 0, 0, 0, 0, 0};
    player.equipment = {9, 0, 1, 0, 0, 0, 0, 0};
    if (std::string(c.what).ends_with("7 taken")) player.equipment[7] = kItemLaserBoost;
    Button(false);
    Frame();
    int fromX = c.buying ? OfferMidX(0) : InstalledMidX(0);
    int fromY = c.buying ? kOfferMidY : kInstalledMidY;
    Drag(fromX, fromY, c.pointerX, c.pointerY, false);
    EXPECT_EQ(shop.dropTargetSlot, c.dropTarget);
    uint8_t looked = c.mark == 'r' ? Red() : Green();
    for (int y = c.top - 1; y <= c.bottom + 1; ++y)
      for (int x = c.left - 1; x <= c.right + 1; ++x) {
        if (x >= c.pointerX && y >= c.pointerY) continue;  // under the item and its number
        bool inside = c.mark != 0 && x >= c.left && x <= c.right && y >= c.top && y <= c.bottom;
        uint8_t shown = ShownPixel(x, y);
        if (inside) ASSERT_EQ(shown, looked) << x << "," << y;
        else ASSERT_TRUE(shown != Green() && shown != Red()) << x << "," << y;
      }
    Button(false);
    Frame();
  }
}

struct NumberCase {
  bool buying;
  uint16_t item;
  const char* digits;
};

TEST_F(ShopTest, UnderTheDraggedItemItsPriceWhenBuyingAndItsRefundWhenSelling) {
  const NumberCase cases[] = {
      {true, kItemLaser1, "2500"},   {true, kItemEngine2, "3400"}, {false, kItemNuclear, "4666"},
      {false, kItemEngine2, "2266"}, {false, kItemShield, "666"},
  };
  const int mx = 300, my = 350;
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.digits);
    CloseAllDialogs();
    shop.shopPictureStale = 1;
    campaign.planetStock[0] = {c.item, 0, 0, 0, 0, 0, 0, 0};
    player.equipment = {c.item, 0, 0, 0, 0, 0, 0, 0};
    Button(false);
    Frame();
    int fromX = c.buying ? OfferMidX(0) : InstalledMidX(0);
    int fromY = c.buying ? kOfferMidY : kInstalledMidY;
    Drag(fromX, fromY, mx, my, false);
    EXPECT_EQ(ShownPixel(mx + 8, my + 8), SmallItemIndex(c.item));
    std::string digits(c.digits);
    for (size_t k = 0; k < digits.size(); ++k)
      EXPECT_EQ(ShownPixel(mx + 16 * static_cast<int>(k) + 8, my + 38), DigitIndex(digits[k] - '0')) << k;
    EXPECT_EQ(ShownPixel(mx + 16 * static_cast<int>(digits.size()) + 8, my + 38), 0);
    Button(false);
    Frame();
  }
}

struct PurchaseCase {
  const char* what;
  uint32_t money;
  std::array<uint16_t, 8> installed;
  uint16_t item;
  uint16_t message;  // 0: bought
};

TEST_F(ShopTest, APurchaseNeedsTheMoneyFirstAndThenNoItemOfTheSameKind) {
  const PurchaseCase cases[] = {
      {"exactly the price", 3000, {}, kItemLaser2, 0},
      {"one short", 2999, {}, kItemLaser2, 1121},
      {"one short and excluded", 2999, {0, 0, 0, 0, 0, 4, 0, 0}, kItemLaser2, 1121},
      {"excluded", 9000, {0, 0, 0, 0, 0, 4, 0, 0}, kItemLaser2, 1122},
      {"excluded by the eighth slot", 9000, {0, 0, 0, 0, 0, 0, 0, 5}, kItemLaser2, 1122},
      {"another kind", 9000, {6, 9, 1, 12, 0, 0, 0, 0}, kItemLaser2, 0},
  };
  for (const PurchaseCase& c : cases) {
    SCOPED_TRACE(c.what);
    CloseAllDialogs();
    messageBox.messageId = 0;
    shop.shopPictureStale = 1;
    campaign.planetStock[0] = {c.item, 0, 0, 0, 0, 0, 0, 0};
    player = PlayerState{};
    player.money = c.money;
    player.laserPower = 10;
    player.equipment = c.installed;
    Button(false);
    Frame();
    Drag(OfferMidX(0), kOfferMidY, InstalledMidX(4), kInstalledMidY);
    if (c.message == 0) {
      EXPECT_EQ(openDialogs, nullptr);
      EXPECT_EQ(player.money, c.money - 3000);
      EXPECT_EQ(player.laserPower, 25u);
      EXPECT_EQ(player.equipment[4], c.item);
      EXPECT_EQ(shop.shopOffer[0], 0);
    } else {
      EXPECT_EQ(messageBox.messageOpen, 1);
      EXPECT_EQ(messageBox.messageId, c.message);
      EXPECT_EQ(player.money, c.money);
      EXPECT_EQ(player.laserPower, 10u);
      EXPECT_EQ(player.equipment, c.installed);
      EXPECT_EQ(shop.shopOffer[0], c.item);
    }
    EXPECT_EQ(shop.draggedItem, 0);
    EXPECT_EQ(shop.shopPressActive, 0);
  }
}

TEST_F(ShopTest, ASaleRefundsAndPutsTheItemIntoTheFreePlace) {
  campaign.planetStock[0] = {4, 0, 0, 0, 0, 0, 0, 0};
  player.money = 100;
  player.speedPower = 30;
  player.equipment = {0, 0, 0, 13, 0, 0, 0, 0};
  Frame();
  // Let go over the taken place, then outside both rows: nothing happens.
  Drag(InstalledMidX(3), kInstalledMidY, OfferMidX(0), kOfferDropY);
  Drag(InstalledMidX(3), kInstalledMidY, 300, 400);
  EXPECT_EQ(player.money, 100u);
  EXPECT_EQ(player.equipment[3], kItemEngine2);
  Drag(InstalledMidX(3), kInstalledMidY, OfferMidX(6), kOfferDropY);
  EXPECT_EQ(player.money, 100u + 2266u);
  EXPECT_EQ(player.speedPower, 10u);
  EXPECT_EQ(player.equipment[3], 0);
  EXPECT_EQ(shop.shopOffer, (std::array<uint16_t, 8>{4, 0, 0, 0, 0, 0, 13, 0}));
}

// While a dialog lies under the pointer the screen sees no button: the drag ends there as
// a release, and over the dialog there is no free slot to complete it.
TEST_F(ShopTest, ADragOntoTheMessageBoxEndsWithoutAPurchase) {
  campaign.planetStock[0] = {4, 0, 0, 0, 0, 0, 0, 0};
  player.money = 9000;
  Frame();
  ShowMessage("A notice.", 7);
  ASSERT_TRUE(IsPointOverDialog(static_cast<int16_t>(InstalledMidX(3)), kInstalledMidY));
  Drag(OfferMidX(0), kOfferMidY, InstalledMidX(3), kInstalledMidY, false);
  EXPECT_EQ(shop.draggedItem, 0);
  Button(false);
  Frame();
  EXPECT_EQ(player.money, 9000u);
  EXPECT_EQ(player.equipment[3], 0);
  EXPECT_EQ(shop.shopOffer[0], kItemLaser1);
}

// A damaged saved game can hold any number in the stock and the slots.
TEST_F(ShopTest, CodesBeyondTheCatalogueShowNothingAndTradeForNothing) {
  campaign.planetStock[0] = {300, 0, 0, 0, 0, 0, 0, 0};
  player.equipment = {65535, 0, 0, 0, 0, 0, 0, 0};
  player.money = 50;
  SetPowers();
  Frame();
  EXPECT_EQ(ShownPixel(OfferMidX(0), kOfferMidY), 0);
  EXPECT_EQ(ShownPixel(InstalledMidX(0), kInstalledMidY), 0);
  Drag(InstalledMidX(0), kInstalledMidY, OfferMidX(3), kOfferDropY);
  Drag(OfferMidX(0), kOfferMidY, InstalledMidX(5), kInstalledMidY);
  EXPECT_EQ(shop.shopOffer, (std::array<uint16_t, 8>{0, 0, 0, 65535, 0, 0, 0, 0}));
  EXPECT_EQ(player.equipment, (std::array<uint16_t, 8>{0, 0, 0, 0, 0, 300, 0, 0}));
  EXPECT_EQ(player.money, 50u);
  EXPECT_EQ(player.speedPower + player.shieldPower + player.rocketPower + player.laserPower, 40u);
  EXPECT_EQ(shop.selectedItem, 300);
  EXPECT_EQ(ShownPixel(kLargePictureX + 64, kLargePictureY + 64), 0);
}

TEST_F(ShopTest, APlanetOutsideTheTableOffersNothingAndKeepsNothing) {
  PlanetStock before = campaign.planetStock;
  campaign.currentPlanet = 40;
  player.equipment = {9, 0, 0, 0, 0, 0, 0, 0};
  Frame();
  EXPECT_EQ(shop.shopOffer, (std::array<uint16_t, 8>{}));
  Drag(InstalledMidX(0), kInstalledMidY, OfferMidX(0), kOfferDropY);  // sold into the offer
  EXPECT_EQ(shop.shopOffer[0], kItemNuclear);
  Pointer(kExitMidX, kExitMidY);
  Button(true);
  Frame();
  EXPECT_EQ(screen.screenState, kScreenWaitRelease);
  EXPECT_EQ(campaign.planetStock, before);
}

}  // namespace
