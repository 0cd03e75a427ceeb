/*
 * Turns held keys into ship movement, shots and screen changes, at most one step per call.
 * PlayerControl checks the clock, then branches on the screen state: the star flight keeps the
 * ship in place and derives the map velocity from heading and speed, while a mission moves the
 * ship itself. Both leave their results in shared state. Leaving for the planet screen clears
 * flightStarted, so that the next flight frame runs its start-up.
 */
#include "game/player_control.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "audio/sound.h"
#include "campaign/campaign.h"
#include "core/game_clock.h"
#include "core/input.h"
#include "core/screen_state.h"
#include "game/flight_state.h"
#include "game/objects.h"
#include "game/player.h"
#include "game/player_ship.h"
#include "game/player_specials.h"
#include "game/star_map.h"
#include "game/weapons.h"
#include "game/weapons_shots.h"

namespace {

constexpr uint32_t kControlIntervalMs = 25;
constexpr uint32_t kStarShotIntervalMs = 125;
// 5.625 degrees per control step, so a full turn takes 64 steps.
constexpr float kTurnStep = static_cast<float>(std::numbers::pi / 32);
constexpr int16_t kMaxStarSpeed = 8;

bool FireHeld() { return IsKeyDown(kKeyD) || IsKeyDown(kKeyShift); }

// Whole pixels along one axis, truncated and then made even (7 gives 6, -7 gives -6).
int32_t EvenVelocity(double v) {
  const auto whole = static_cast<int32_t>(v);
  // Integer division drops the odd pixel, so a star speed of 1 or -1 gives no movement.
  return whole / 2 * 2;
}

void StarFlightControl(uint32_t now) {
  player.playerX = kStarShipX;
  player.playerY = kStarShipY;
  if (IsKeyDown(kKeyUp)) ++shipControl.starSpeed;
  if (IsKeyDown(kKeyDown)) --shipControl.starSpeed;
  if (objectLists.playerShip != nullptr) {
    if (IsKeyDown(kKeyRight)) objectLists.playerShip->angle -= kTurnStep;
    if (IsKeyDown(kKeyLeft)) objectLists.playerShip->angle += kTurnStep;
  }
  if (FireHeld() && now - shipControl.lastStarShotTime > kStarShotIntervalMs) {
    PlaySound(kSoundShot);
    StraightShot(player.playerX, player.playerY);
    shipControl.lastStarShotTime = now;
  }
  if (IsKeyDown(kKeyEscape)) {
    screen.continueState = screen.screenState;
    screen.screenState = kScreenTitle;
  }
  // A negative result means no planet, and the key does nothing. Tested after Escape, so docking
  // wins over the title screen when both are held.
  if (IsKeyDown(kKeyL)) {
    const int16_t planet = PlanetNearShip();
    if (planet >= 0) {
      screen.screenState = kScreenPlanet;
      campaign.currentPlanet = static_cast<uint16_t>(planet);
      flight.flightStarted = 0;
    }
  }
  // Clamped before the velocity is worked out, so a speed of 9 or -9 is never used.
  shipControl.starSpeed = std::clamp<int16_t>(shipControl.starSpeed, -kMaxStarSpeed, kMaxStarSpeed);
  const double heading = objectLists.playerShip != nullptr ? static_cast<double>(objectLists.playerShip->angle) : 0.0;
  // At speed 8 and heading pi / 4 both parts are 5.66, cut to 5 and then to 4.
  starMap.velocityX = EvenVelocity(std::sin(heading) * shipControl.starSpeed);
  starMap.velocityY = EvenVelocity(std::cos(heading) * shipControl.starSpeed);
}

// True when the pilot abandons the mission.
bool MissionControl() {
  // The step is capped so that a huge engine value cannot wrap the position; the
  // position is clamped to the field after the volley.
  const int32_t d = 4 + static_cast<int32_t>(std::min<uint32_t>(player.speedPower / 7, 1000));
  // A speedPower of 70 makes d = 4 + 10 = 14. Opposite keys cancel out, and 32 bits leave room for
  // the sum.
  int32_t x = player.playerX;
  int32_t y = player.playerY;
  if (IsKeyDown(kKeyUp)) y -= d;
  if (IsKeyDown(kKeyDown)) y += d;
  if (IsKeyDown(kKeyRight)) x += d;
  if (IsKeyDown(kKeyLeft)) x -= d;
  player.playerX = static_cast<int16_t>(std::clamp<int32_t>(x, INT16_MIN, INT16_MAX));
  player.playerY = static_cast<int16_t>(std::clamp<int32_t>(y, INT16_MIN, INT16_MAX));
  // The position may still lie off the field here: 446 + 4 stays 450 until PlayerControl brings it
  // back to 448.
  if (FireHeld()) FirePlayerWeapons();
  if (IsKeyDown(kKeyF1)) UseSpecial(1);
  if (IsKeyDown(kKeyF2)) UseSpecial(2);
  if (IsKeyDown(kKeyF3)) UseSpecial(3);
  if (IsKeyDown(kKeyEscape)) {
    // The mission is abandoned without reward.
    screen.screenState = kScreenPlanet;
    flight.flightStarted = 0;
    return true;
  }
  return false;
}

}  // namespace

bool PlayerControl() {
  const uint32_t now = GameMilliseconds();
  // The unsigned difference stays right when the clock wraps. This early return skips InputLooked,
  // so a tapped key is kept for the next control step.
  if (now - shipControl.lastControlTime <= kControlIntervalMs) return false;
  bool abandoned = false;
  if (screen.screenState == kScreenStarFlight) StarFlightControl(now);
  else abandoned = MissionControl();
  // A key tapped since the last control step has been seen now.
  InputLooked();
  player.playerX = std::clamp<int16_t>(player.playerX, 0, kPlayerMaxX);
  player.playerY = std::clamp<int16_t>(player.playerY, 0, kPlayerMaxY);
  // Set to now rather than moved on by 25, so steps missed during a slow frame are not made up.
  shipControl.lastControlTime = now;
  return abandoned;
}
