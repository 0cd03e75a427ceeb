// The cockpit's pictures: the side bars (Data/Other/SideBar for a mission, SideBar2 for the
// star map flight, both drawn at column 512) and the bottom bar (Data/Other/bottom at row 448),
// with the number fields the game writes in the display digits and the places of its icons.
#pragma once
#include <cstdint>

#include "formats/screen_box.h"

inline constexpr int16_t kSideBarX = 512;
inline constexpr int16_t kBottomBarY = 448;

// The display digits: cells of 16 x 32, 19 pixels apart, the ones digit rightmost.
inline constexpr int kDigitWidth = 16, kDigitHeight = 32, kDigitPitch = 19;
inline constexpr int kMaxDigitCells = 6;

// A number field: the ones digit at column kSideBarX + onesX, row y. A negative limit keeps
// leading zeros in a fixed number of cells, as many as the limit has digits.
struct DisplayField {
  int32_t limit;
  int16_t onesX;
  int16_t y;
};
constexpr int DisplayFieldCells(int32_t limit) {
  int cells = 0;
  for (int64_t most = limit < 0 ? -int64_t{limit} : limit; most > 0 && cells < kMaxDigitCells; most /= 10) ++cells;
  return cells;
}
// The cells of a field, bounds inclusive.
constexpr ScreenBox DisplayFieldBox(const DisplayField& f) {
  const int ones = kSideBarX + f.onesX;
  return {static_cast<int16_t>(ones - kDigitPitch * (DisplayFieldCells(f.limit) - 1)), f.y,
          static_cast<int16_t>(ones + kDigitWidth - 1), static_cast<int16_t>(f.y + kDigitHeight - 1)};
}

// The mission's side bar.
inline constexpr DisplayField kScoreField{999999, 105, 25};
inline constexpr DisplayField kMoneyField{999999, 105, 82};
inline constexpr DisplayField kSpecialFields[3] = {{-99, 105, 145}, {-99, 104, 190}, {-99, 104, 236}};
inline constexpr DisplayField kShieldField{-99, 104, 300};
inline constexpr DisplayField kLaserField{-99, 104, 356};
inline constexpr DisplayField kSpeedField{-99, 28, 299};
inline constexpr DisplayField kRocketField{-99, 28, 356};
inline constexpr DisplayField kEnergyField{-999, 47, 438};
inline constexpr DisplayField kShipsField{99, 103, 438};
// The star map flight's side bar.
inline constexpr DisplayField kStarScoreField{999999, 105, 291};
inline constexpr DisplayField kStarEnergyField{-999, 47, 353};
inline constexpr DisplayField kStarShipsField{99, 103, 353};

// The star map flight's radar: the whole map scaled into 104 x 98 pixels (its frame shows one
// column more), and the planet beside the ship.
inline constexpr int kRadarLeft = 522, kRadarTop = 44, kRadarWidth = 104, kRadarHeight = 98;
inline constexpr int16_t kNearPlanetX = 547, kNearPlanetY = 188;
// The bottom bar: the status icons of slots 7 down to 0 from the left, 28 pixels apart;
// installed items packed from the right, 30 pixels apart, slot 0 rightmost.
inline constexpr int16_t kBottomIconY = 450;
constexpr int16_t StatusIconX(int slot) { return static_cast<int16_t>(28 * (7 - slot)); }
inline constexpr int16_t kEquipmentRightX = 475, kEquipmentStep = 30;
