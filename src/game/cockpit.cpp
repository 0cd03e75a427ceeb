#include "game/cockpit.h"

#include <algorithm>
#include <cstdint>

#include "core/screen_state.h"
#include "game/damage.h"
#include "game/mission_frame.h"
#include "game/moving_text.h"
#include "game/player.h"
#include "game/player_specials.h"
#include "game/radar.h"
#include "game/star_map.h"
#include "gfx/asset_table.h"
#include "gfx/blit.h"
#include "gfx/frame.h"
#include "ui/text.h"
#include "ui/window_system.h"

uint8_t flightHintShown = 1;
std::array<uint32_t, 3> savedSpecials{};

namespace {

// A value of the player's state as the display digits take it; anything beyond their
// range shows as the field's limit.
int32_t Shown(uint32_t value) { return static_cast<int32_t>(std::min<uint32_t>(value, INT32_MAX)); }

struct CockpitNumber {
  int32_t limit;
  int16_t x;  // ones digit at column 512 + x
  int16_t y;
};

// Mission side bar.
constexpr CockpitNumber kScore{999999, 105, 25};
constexpr CockpitNumber kMoney{999999, 105, 82};
constexpr CockpitNumber kSpecial[3] = {{-99, 105, 145}, {-99, 104, 190}, {-99, 104, 236}};
constexpr CockpitNumber kShield{-99, 104, 300};
constexpr CockpitNumber kLaser{-99, 104, 356};
constexpr CockpitNumber kSpeed{-99, 28, 299};
constexpr CockpitNumber kRocket{-99, 28, 356};
constexpr CockpitNumber kEnergy{-999, 47, 438};
constexpr CockpitNumber kShips{99, 103, 438};
// Star map flight side bar.
constexpr CockpitNumber kStarScore{999999, 105, 291};
constexpr CockpitNumber kStarEnergy{-999, 47, 353};
constexpr CockpitNumber kStarShips{99, 103, 353};

void Show(int32_t value, const CockpitNumber& at) { DrawDisplayNumber(value, at.limit, at.x, at.y); }

void DrawMissionSideBar() {
  DrawImage(&sideBarImage, &screenTarget, 512, 0);
  for (size_t i = 0; i < savedSpecials.size(); ++i) savedSpecials[i] = player.specials[i];
  Show(Shown(player.score), kScore);
  Show(Shown(player.money), kMoney);
  for (size_t i = 0; i < 3; ++i) Show(Shown(player.specials[i]), kSpecial[i]);
  Show(Shown(player.shieldPower), kShield);
  Show(Shown(player.laserPower), kLaser);
  Show(Shown(player.speedPower), kSpeed);
  Show(Shown(player.rocketPower), kRocket);
  Show(player.energy, kEnergy);
  Show(Shown(player.ships), kShips);
  DrawCockpitIcons();
}

void DrawStarFlightSideBar() {
  DrawImage(&sideBar2Image, &screenTarget, 512, 0);
  Show(Shown(player.score), kStarScore);
  Show(player.energy, kStarEnergy);
  Show(Shown(player.ships), kStarShips);
  const int16_t planet = PlanetNearShip();
  if (planet >= 0) {
    // The planet's own star map tile.
    starTiles.frame = static_cast<uint16_t>(kFirstPlanetTile + planet + 1);
    DrawImage(&starTiles, &screenTarget, 547, 188);
  }
  DrawRadar();
}

}  // namespace

void DrawCockpit() {
  if (gameMode == 0) {
    flightHintShown = 1;  // arcade pilots never fly the star map
  } else if (flightHintShown == 0) {
    SpawnTickerText(kFlightHint, 400, 0);
    flightHintShown = 1;
  }
  EndInvulnerability();
  DrawImage(&bottomBarImage, &screenTarget, 0, 448);
  if (screenState == kScreenMission) DrawMissionSideBar();
  else if (screenState == kScreenStarFlight) DrawStarFlightSideBar();
  PresentFrame();
}

void DrawCockpitIcons() {
  int16_t equipX = 475;  // installed items stand packed from the right, slot 0 rightmost
  for (int s = 0; s < kStatusIconSlots; ++s) {
    if (const uint16_t code = statusIconCodes[static_cast<size_t>(s)]; code != 0) {
      statusIcons.frame = code;
      DrawSprite(&statusIcons, &screenTarget, static_cast<int16_t>(28 * (7 - s)), 450);
    }
    if (const uint16_t item = player.equipment[static_cast<size_t>(s)]; item != 0) {
      equipIcons.frame = item;
      DrawSprite(&equipIcons, &screenTarget, equipX, 450);
      equipX = static_cast<int16_t>(equipX - 30);
    }
  }
}
