#include "screens/shop.h"

#include <algorithm>
#include <cstring>

#include "campaign/campaign.h"
#include "core/input.h"
#include "core/screen_state.h"
#include "formats/cockpit_layout.h"
#include "game/player.h"
#include "game/shop_items.h"
#include "gfx/asset_table.h"
#include "gfx/blit.h"
#include "gfx/frame.h"
#include "ui/message_box.h"
#include "ui/text.h"
#include "ui/window_system.h"

ShopState shop;

namespace {

constexpr int32_t kMoneyLimit = 999999;
// The display digits are placed from the side bar's column.
constexpr int16_t kMoneyX = kShopMoneyOnesX - kSideBarX;

bool Within(int v, int lo, int hi) { return v >= lo && v <= hi; }

bool OnInstalledSlot(int i, int x, int y) { return InstalledPressBox(i).Contains(x, y); }
bool OverOfferPlace(int i, int x, int y) { return OfferDropBox(i).Contains(x, y); }

// A planet's row of the stock; none for an index outside the table, whose shop then offers
// nothing and keeps nothing.
PlanetStock::value_type* StockOf(int planet) {
  return planet >= 0 && static_cast<size_t>(planet) < campaign.planetStock.size()
             ? &campaign.planetStock[static_cast<size_t>(planet)]
             : nullptr;
}

// The offer goes back to the planet it was taken from, wherever the ship is meanwhile, so
// the stock always holds what the trades left: a save made now stores it as it stands.
void PutOfferBack() {
  if (auto* row = StockOf(shop.shopPlanet)) *row = shop.shopOffer;
}

void Enter() {
  shop.shopPictureStale = 0;
  LoadScreenBackground(assets.shopPicture, kShopPictureFile);
  // The button that opened the shop may still be down: that press belongs to the planet
  // screen and must not press the exit or pick up an item lying under the pointer here.
  // It counts as handled, and the shop answers from the next press on.
  shop.shopPressActive = ScreenClicked() ? 1 : 0;
  shop.draggedItem = 0;
  shop.dropTargetSlot = -1;
  shop.shopPlanet = static_cast<int16_t>(campaign.currentPlanet);
  if (const auto* row = StockOf(shop.shopPlanet)) shop.shopOffer = *row;
  else shop.shopOffer.fill(kItemEmpty);
}

// Numbers beyond the catalogue (a damaged saved game) have no picture.
bool HasPicture(uint16_t item) { return item >= 1 && item <= kShopItemCount; }

void DrawSmallItem(uint16_t item, int x, int y) {
  if (!HasPicture(item)) return;
  assets.equipIcons.frame = item;
  DrawSprite(&assets.equipIcons, &screenTarget, static_cast<int16_t>(x), static_cast<int16_t>(y));
}

void DrawShop() {
  DrawImage(&assets.shopPicture, &screenTarget, 0, 0);
  if (shop.selectedItem > 0) {
    if (HasPicture(static_cast<uint16_t>(shop.selectedItem))) {
      assets.equipPictures.frame = static_cast<uint16_t>(shop.selectedItem);
      DrawImage(&assets.equipPictures, &screenTarget, kLargePictureX, kLargePictureY);
    }
    // Wrapping writes into the text, so the name is drawn from a copy.
    char name[40] = {};
    std::strncpy(name, ShopItemFor(static_cast<uint16_t>(shop.selectedItem)).name, sizeof name - 1);
    DrawTextWrapped(name, kItemNameX, kItemNameY);
  }
  for (int i = 0; i < kShopSlots; ++i)
    if (shop.shopOffer[i] != kItemEmpty) DrawSmallItem(shop.shopOffer[i], kOfferX + kShopSlotStep * i, kOfferY);
  for (int i = 0; i < kEquipmentSlots; ++i)
    if (player.equipment[i] != kItemEmpty)
      DrawSmallItem(player.equipment[i], kInstalledX + kShopSlotStep * i, kInstalledY);
  assets.playerImage.frame = 1;
  DrawSprite(&assets.playerImage, &screenTarget, kShipX, kShipY);
  DrawDisplayNumber(static_cast<int32_t>(std::min<uint32_t>(player.money, kMoneyLimit)), kMoneyLimit, kMoneyX,
                    kShopMoneyY);
}

void PickUp(uint16_t item, int slot, uint8_t fromOffer) {
  shop.selectedItem = static_cast<int16_t>(item);
  shop.draggedItem = item;
  shop.dragSourceSlot = static_cast<int16_t>(slot);
  shop.dragFromOffer = fromOffer;
}

// The first frame of a press: the exit, the help, or picking an item up.
void StartPress(int x, int y) {
  shop.shopPressActive = 1;
  // The target of an earlier drag must not complete a press released before it moved.
  shop.dropTargetSlot = -1;
  const ShopPressArea area = ShopPressAreaAt(x, y);
  switch (area.kind) {
    case ShopPressArea::kExit: shop.shopExitRequested = 1; break;
    case ShopPressArea::kHelp: ShowMessage("To buy or sell items, just drag and drop the item.", 43); break;
    case ShopPressArea::kOfferSlot: PickUp(shop.shopOffer[area.slot], area.slot, 1); break;
    case ShopPressArea::kInstalledSlot: PickUp(player.equipment[area.slot], area.slot, 0); break;
    case ShopPressArea::kNothing: break;
  }
}

void MarkSlot(bool occupied, int left, int top) {
  if (occupied)
    FillRectangle(&screenTarget, static_cast<int16_t>(left + 8), static_cast<int16_t>(top + 8),
                  static_cast<int16_t>(left + 24), static_cast<int16_t>(top + 24), 255, 20, 20);
  else
    FillRectangle(&screenTarget, static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(left + 32),
                  static_cast<int16_t>(top + 32), 20, 200, 20);
}

// A later frame of a press that carries an item: mark the slot under the pointer (red when
// taken, green when free, and the free one is where the item would go) and draw the item
// at the pointer with what it costs or brings.
void ContinueDrag(int x, int y) {
  shop.dropTargetSlot = -1;
  for (int i = 0; i < kShopSlots; ++i) {
    if (shop.dragFromOffer) {
      // The eighth installed slot is never filled here.
      if (i >= kActiveEquipmentSlots || !OnInstalledSlot(i, x, y)) continue;
      bool occupied = player.equipment[i] != kItemEmpty;
      MarkSlot(occupied, kInstalledX + kShopSlotStep * i, kInstalledY);
      if (!occupied) shop.dropTargetSlot = static_cast<int16_t>(i);
    } else {
      if (!OverOfferPlace(i, x, y)) continue;
      bool occupied = shop.shopOffer[i] != kItemEmpty;
      MarkSlot(occupied, kOfferX + kShopSlotStep * i, kOfferY);
      if (!occupied) shop.dropTargetSlot = static_cast<int16_t>(i);
    }
  }
  DrawSmallItem(shop.draggedItem, x, y);
  uint16_t item = static_cast<uint16_t>(shop.selectedItem);
  int16_t amount = shop.dragFromOffer ? ShopItemFor(item).price : ShopRefund(item);
  DrawNumber16(static_cast<uint16_t>(amount), static_cast<int16_t>(x), static_cast<int16_t>(y + 30));
}

void Sell(uint16_t item) {
  player.money += static_cast<uint32_t>(ShopRefund(item));
  player.equipment[shop.dragSourceSlot] = kItemEmpty;
  shop.shopOffer[shop.dropTargetSlot] = item;
  RemoveItemPower(item);
  PutOfferBack();
}

void Buy(uint16_t item) {
  uint32_t price = static_cast<uint32_t>(ShopItemFor(item).price);
  if (player.money < price) {
    ShowMessage("You don't have enough money to buy this item. Fly more missions!", 1121);
    return;
  }
  if (PurchaseExcluded(item, player.equipment)) {
    ShowMessage("You already installed an item of the same type.", 1122);
    return;
  }
  player.money -= price;
  shop.shopOffer[shop.dragSourceSlot] = kItemEmpty;
  player.equipment[shop.dropTargetSlot] = item;
  InstallItemPower(item);
  PutOfferBack();
}

// The buttons are up: a drag let go over a free slot of the other row is completed.
void Release() {
  bool slotsValid = Within(shop.dragSourceSlot, 0, kShopSlots - 1) && Within(shop.dropTargetSlot, 0, kShopSlots - 1);
  if (shop.shopPressActive && shop.draggedItem > 0 && slotsValid) {
    if (shop.dragFromOffer) Buy(shop.draggedItem);
    else Sell(shop.draggedItem);
  }
  shop.shopPressActive = 0;
  shop.draggedItem = 0;
}

// The exit: back to the planet screen once the button is up, so this press does not act
// there.
void Leave() {
  CloseShop();
  screen.resumeState = kScreenPlanet;
  screen.screenState = kScreenWaitRelease;
  WaitForButtonRelease();
}

}  // namespace

ShopPressArea ShopPressAreaAt(int x, int y) {
  if (kShopExitBox.Contains(x, y)) return {ShopPressArea::kExit, 0};
  if (kShopHelpBox.Contains(x, y)) return {ShopPressArea::kHelp, 0};
  for (int i = 0; i < kShopSlots; ++i) {
    if (OfferPressBox(i).Contains(x, y)) return {ShopPressArea::kOfferSlot, i};
    if (OnInstalledSlot(i, x, y)) return {ShopPressArea::kInstalledSlot, i};
  }
  return {ShopPressArea::kNothing, 0};
}

void CloseShop() {
  if (shop.shopPictureStale) return;  // not open
  PutOfferBack();
  shop.shopPlanet = -1;
  shop.shopExitRequested = 0;
  shop.shopPictureStale = 1;
  shop.shopPressActive = 0;
  shop.draggedItem = 0;
  shop.dropTargetSlot = -1;
  FreeImageAsset(assets.shopPicture);
}

void ShopFrame() {
  if (shop.shopPictureStale) Enter();
  DrawShop();

  if (ScreenClicked()) {
    int16_t x = 0, y = 0;
    GetMousePosition(&x, &y);
    if (!shop.shopPressActive) StartPress(x, y);
    else if (shop.draggedItem > 0) ContinueDrag(x, y);
  } else {
    Release();
  }

  PresentFrame();

  // Whichever way the shop is left, it puts its row back and takes it afresh next time.
  if (shop.shopExitRequested) Leave();
  else if (screen.screenState != kScreenShop) CloseShop();
}
