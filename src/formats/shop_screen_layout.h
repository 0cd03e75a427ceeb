// The shop's picture (Data/shop/shop): the row of offered items, the row of installed items,
// the exit and help buttons, and the places the shop draws the chosen item, its name, the ship
// and the money into.
#pragma once
#include <cstdint>

#include "formats/screen_box.h"

inline constexpr int kShopSlots = 8;
inline constexpr int kShopSlotStep = 32;  // slots lie 32 pixels apart
inline constexpr int kShopSlotSize = 32;  // an item's small picture
// Slot 0's small picture in each row.
inline constexpr int16_t kOfferX = 142, kOfferY = 259;
inline constexpr int16_t kInstalledX = 159, kInstalledY = 165;

inline constexpr ScreenBox kShopExitBox{517, 417, 601, 462};
inline constexpr ScreenBox kShopHelpBox{51, 111, 111, 252};

// The small picture of slot i.
constexpr ScreenBox OfferSlotBox(int i) {
  return {static_cast<int16_t>(kOfferX + kShopSlotStep * i), kOfferY,
          static_cast<int16_t>(kOfferX + kShopSlotStep * i + kShopSlotSize - 1), kOfferY + kShopSlotSize - 1};
}
constexpr ScreenBox InstalledSlotBox(int i) {
  return {static_cast<int16_t>(kInstalledX + kShopSlotStep * i), kInstalledY,
          static_cast<int16_t>(kInstalledX + kShopSlotStep * i + kShopSlotSize - 1), kInstalledY + kShopSlotSize - 1};
}
// The press areas of the slots, one pixel inside the pictures.
constexpr ScreenBox OfferPressBox(int i) {
  ScreenBox b = OfferSlotBox(i);
  return {static_cast<int16_t>(b.left + 1), static_cast<int16_t>(b.top + 1), b.right, b.bottom};
}
constexpr ScreenBox InstalledPressBox(int i) {
  ScreenBox b = InstalledSlotBox(i);
  return {static_cast<int16_t>(b.left + 1), static_cast<int16_t>(b.top + 1), b.right, b.bottom};
}
// Where a dragged item may be let go over an offer place: nine pixels higher than the press
// area, so the item drawn below the pointer covers the place.
constexpr ScreenBox OfferDropBox(int i) { return Shifted(OfferPressBox(i), 0, -9); }

// The chosen item's large picture (128 x 128) and its name in the small font.
inline constexpr int16_t kLargePictureX = 444, kLargePictureY = 164;
inline constexpr int kLargePictureSize = 128;
inline constexpr int16_t kItemNameX = 45, kItemNameY = 325;
// The ship in its bay (64 x 64).
inline constexpr int16_t kShipX = 440, kShipY = 43;
// The money in the display digits: six cells, the ones digit at this column.
inline constexpr int16_t kShopMoneyOnesX = 245, kShopMoneyY = 105;
