/*
 * Draws the bars around the play field and then presents the finished frame. DrawCockpit settles
 * the flight hint and the shield, paints the bottom bar and picks a side bar by screenState; other
 * screen states get the bottom bar alone. The mission side bar ends with DrawCockpitIcons, whose
 * icons lie on the bottom bar, so that bar has to be painted first.
 */
#include "game/cockpit.h"

#include <algorithm>
#include <cstdint>

#include "core/screen_state.h"
#include "formats/cockpit_layout.h"
#include "game/damage.h"
#include "game/flight_state.h"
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

CockpitState cockpit;

namespace {

// A value of the player's state as the display digits take it; anything beyond their
// range shows as the field's limit.
int32_t Shown(uint32_t value) { return static_cast<int32_t>(std::min<uint32_t>(value, INT32_MAX)); }

void Show(int32_t value, const DisplayField& at) { DrawDisplayNumber(value, at.limit, at.onesX, at.y); }

void DrawMissionSideBar() {
  DrawImage(&assets.sideBarImage, &screenTarget, kSideBarX, 0);
  // The copy's size bounds the loop, so just specials 0 to 2 are taken.
  for (size_t i = 0; i < cockpit.savedSpecials.size(); ++i) cockpit.savedSpecials[i] = player.specials[i];
  Show(Shown(player.score), kScoreField);
  Show(Shown(player.money), kMoneyField);
  for (size_t i = 0; i < 3; ++i) Show(Shown(player.specials[i]), kSpecialFields[i]);
  Show(Shown(player.shieldPower), kShieldField);
  Show(Shown(player.laserPower), kLaserField);
  Show(Shown(player.speedPower), kSpeedField);
  Show(Shown(player.rocketPower), kRocketField);
  // Energy is signed and skips Shown, which would turn a negative value into INT32_MAX.
  Show(player.energy, kEnergyField);
  Show(Shown(player.ships), kShipsField);
  DrawCockpitIcons();
}

void DrawStarFlightSideBar() {
  DrawImage(&assets.sideBar2Image, &screenTarget, kSideBarX, 0);
  Show(Shown(player.score), kStarScoreField);
  Show(player.energy, kStarEnergyField);
  Show(Shown(player.ships), kStarShipsField);
  // A negative result means no planet is near, and its place keeps the bare side bar picture.
  const int16_t planet = PlanetNearShip();
  if (planet >= 0) {
    // The planet's own star map tile.
    assets.starTiles.frame = static_cast<uint16_t>(kFirstPlanetTile + planet + 1);
    DrawImage(&assets.starTiles, &screenTarget, kNearPlanetX, kNearPlanetY);
  }
  DrawRadar();
}

}  // namespace

void DrawCockpit() {
  if (screen.gameMode == 0) {
    flight.flightHintShown = 1;  // arcade pilots never fly the star map
  } else if (flight.flightHintShown == 0) {
    SpawnTickerText(kFlightHint, 400, 0);
    flight.flightHintShown = 1;
  }
  EndInvulnerability();
  DrawImage(&assets.bottomBarImage, &screenTarget, 0, kBottomBarY);
  if (screen.screenState == kScreenMission) DrawMissionSideBar();
  else if (screen.screenState == kScreenStarFlight) DrawStarFlightSideBar();
  PresentFrame();
}

void DrawCockpitIcons() {
  int16_t equipX = kEquipmentRightX;  // installed items stand packed from the right, slot 0 rightmost
  for (int s = 0; s < kStatusIconSlots; ++s) {
    if (const uint16_t code = activeSpecials.statusIconCodes[static_cast<size_t>(s)]; code != 0) {
      assets.statusIcons.frame = code;
      DrawSprite(&assets.statusIcons, &screenTarget, StatusIconX(s), kBottomIconY);
    }
    // equipX moves only when an item is drawn, so empty places leave no gap: with items in slots 0
    // and 2, the second stands one step left of the first. Status icons instead keep the column of
    // their slot.
    if (const uint16_t item = player.equipment[static_cast<size_t>(s)]; item != 0) {
      assets.equipIcons.frame = item;
      DrawSprite(&assets.equipIcons, &screenTarget, equipX, kBottomIconY);
      equipX = static_cast<int16_t>(equipX - kEquipmentStep);
    }
  }
}
