/*
 * Starts and ends the power-up effects, which work by changing the weapon, energy and ship-look
 * state. UseSpecial takes one from the player's stock and hands over to ActivateSpecial, which
 * notes the start time of a timed special; UpdateSpecials ends it once its duration has passed.
 * The flag and icon of a timed special are set together and cleared together. Gains in weapon
 * level and energy have no timer here.
 */
#include "game/player_specials.h"

#include <cstdlib>

#include "core/game_clock.h"
#include "game/player.h"
#include "game/player_ship.h"
#include "game/weapons.h"

ActiveSpecials activeSpecials;

namespace {

enum : uint16_t {
  kIconRapidFire = 1,
  kIconDoubleLaser = 2,
  kIconShielded = 7,
  kIconSpecial4 = 8,
};

// Status icon of a weapon level; 0 for level 1, which shows none.
uint16_t WeaponLevelIcon(uint16_t level) {
  // Levels 2 to 4 give icons 3 to 5, and every level from 5 up shares icon 6, which keeps clear of
  // codes 7 and 8.
  if (level < 2) return 0;
  if (level >= 5) return 6;
  return static_cast<uint16_t>(level + 1);
}

// Unsigned subtraction survives a wrap of the clock: since = 4294967290 and now = 10 give 16 ms.
bool TimeIsUp(uint32_t since, uint32_t duration, uint32_t now) { return now - since >= duration; }

}  // namespace

void UseSpecial(int16_t n) {
  if (n < 1 || n > 3) return;
  uint32_t& held = player.specials[static_cast<size_t>(n - 1)];
  if (held == 0) return;
  --held;
  ActivateSpecial(n);
}

void ActivateSpecial(int16_t n) {
  const uint32_t now = GameMilliseconds();
  switch (std::abs(static_cast<int>(n))) {
    case 1:
      // A use while the effect runs leaves rapidFireSince alone, so the time is not extended. The
      // other timed specials work the same way.
      if (!activeSpecials.rapidFireOn) {
        weapons.volleyInterval = kRapidVolleyInterval;
        activeSpecials.rapidFireOn = 1;
        activeSpecials.rapidFireSince = now;
        AddStatusIcon(kIconRapidFire);
      }
      break;
    case 2:
      if (!activeSpecials.doubleLaserOn) {
        weapons.doubleLaser = 1;
        activeSpecials.doubleLaserOn = 1;
        activeSpecials.doubleLaserSince = now;
        AddStatusIcon(kIconDoubleLaser);
      }
      break;
    case 3:
      // The level rises only while the double laser is off. From level 4, icon 5 goes, the level
      // becomes 5 and icon 6 appears; from level 5 to 7, icon 6 is removed and put back.
      if (weapons.doubleLaser == 0) {
        if (uint16_t icon = WeaponLevelIcon(weapons.weaponLevel); icon != 0) RemoveStatusIcon(icon);
        if (weapons.weaponLevel < 7) ++weapons.weaponLevel;
        if (uint16_t icon = WeaponLevelIcon(weapons.weaponLevel); icon != 0) AddStatusIcon(icon);
      }
      break;
    case 4:
      if (!activeSpecials.special4On) {
        activeSpecials.special4On = 1;
        activeSpecials.special4Since = now;
        AddStatusIcon(kIconSpecial4);
      }
      break;
    case 5:
      if (!activeSpecials.special5On) {
        activeSpecials.special5On = 1;
        activeSpecials.special5Since = now;
        SetPlayerFrames(1);
        AddStatusIcon(kIconShielded);
      }
      break;
    case 6:
      player.energy += 20;  // no upper limit
      break;
    default: break;
  }
}

void UpdateSpecials() {
  const uint32_t now = GameMilliseconds();
  if (activeSpecials.rapidFireOn && TimeIsUp(activeSpecials.rapidFireSince, kRapidFireMs, now)) {
    activeSpecials.rapidFireOn = 0;
    weapons.volleyInterval = kVolleyInterval;
    RemoveStatusIcon(kIconRapidFire);
  }
  if (activeSpecials.doubleLaserOn && TimeIsUp(activeSpecials.doubleLaserSince, kDoubleLaserMs, now)) {
    activeSpecials.doubleLaserOn = 0;
    weapons.doubleLaser = 0;
    RemoveStatusIcon(kIconDoubleLaser);
  }
  if (activeSpecials.special4On && TimeIsUp(activeSpecials.special4Since, kSpecial4Ms, now)) {
    activeSpecials.special4On = 0;
    RemoveStatusIcon(kIconSpecial4);
  }
  if (activeSpecials.special5On && TimeIsUp(activeSpecials.special5Since, kSpecial5Ms, now)) {
    activeSpecials.special5On = 0;
    SetPlayerFrames(0);
    RemoveStatusIcon(kIconShielded);
  }
}

void AddStatusIcon(uint16_t code) {
  // Slot 7 is drawn at x = 0, so searching downwards fills the bar from the left.
  for (int slot = kStatusIconSlots - 1; slot >= 0; --slot) {
    if (activeSpecials.statusIconCodes[static_cast<size_t>(slot)] == 0) {
      activeSpecials.statusIconCodes[static_cast<size_t>(slot)] = code;
      return;
    }
  }
}

void RemoveStatusIcon(uint16_t code) {
  // The other icons keep their slots, and a later AddStatusIcon can fill the gap.
  for (uint16_t& slot : activeSpecials.statusIconCodes)
    if (slot == code) slot = 0;
}

void ResetSpecials() { activeSpecials = ActiveSpecials{}; }
