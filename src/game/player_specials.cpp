#include "game/player_specials.h"

#include <cstdlib>

#include "game/player.h"
#include "game/player_ship.h"
#include "game/weapons.h"
#include "platform/platform.h"

uint8_t rapidFireOn = 0;
uint8_t doubleLaserOn = 0;
uint8_t special4On = 0;
uint8_t special5On = 0;
uint32_t rapidFireSince = 0;
uint32_t doubleLaserSince = 0;
uint32_t special4Since = 0;
uint32_t special5Since = 0;
std::array<uint16_t, kStatusIconSlots> statusIconCodes{};

namespace {

enum : uint16_t {
  kIconRapidFire = 1,
  kIconDoubleLaser = 2,
  kIconShielded = 7,
  kIconSpecial4 = 8,
};

// Status icon of a weapon level; 0 for level 1, which shows none.
uint16_t WeaponLevelIcon(uint16_t level) {
  if (level < 2) return 0;
  if (level >= 5) return 6;
  return static_cast<uint16_t>(level + 1);
}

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
  const uint32_t now = platform::Milliseconds();
  switch (std::abs(static_cast<int>(n))) {
    case 1:
      if (!rapidFireOn) {
        volleyInterval = kRapidVolleyInterval;
        rapidFireOn = 1;
        rapidFireSince = now;
        AddStatusIcon(kIconRapidFire);
      }
      break;
    case 2:
      if (!doubleLaserOn) {
        doubleLaser = 1;
        doubleLaserOn = 1;
        doubleLaserSince = now;
        AddStatusIcon(kIconDoubleLaser);
      }
      break;
    case 3:
      if (doubleLaser == 0) {
        if (uint16_t icon = WeaponLevelIcon(weaponLevel); icon != 0) RemoveStatusIcon(icon);
        if (weaponLevel < 7) ++weaponLevel;
        if (uint16_t icon = WeaponLevelIcon(weaponLevel); icon != 0) AddStatusIcon(icon);
      }
      break;
    case 4:
      if (!special4On) {
        special4On = 1;
        special4Since = now;
        AddStatusIcon(kIconSpecial4);
      }
      break;
    case 5:
      if (!special5On) {
        special5On = 1;
        special5Since = now;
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
  const uint32_t now = platform::Milliseconds();
  if (rapidFireOn && TimeIsUp(rapidFireSince, kRapidFireMs, now)) {
    rapidFireOn = 0;
    volleyInterval = kVolleyInterval;
    RemoveStatusIcon(kIconRapidFire);
  }
  if (doubleLaserOn && TimeIsUp(doubleLaserSince, kDoubleLaserMs, now)) {
    doubleLaserOn = 0;
    doubleLaser = 0;
    RemoveStatusIcon(kIconDoubleLaser);
  }
  if (special4On && TimeIsUp(special4Since, kSpecial4Ms, now)) {
    special4On = 0;
    RemoveStatusIcon(kIconSpecial4);
  }
  if (special5On && TimeIsUp(special5Since, kSpecial5Ms, now)) {
    special5On = 0;
    SetPlayerFrames(0);
    RemoveStatusIcon(kIconShielded);
  }
}

void AddStatusIcon(uint16_t code) {
  for (int slot = kStatusIconSlots - 1; slot >= 0; --slot) {
    if (statusIconCodes[static_cast<size_t>(slot)] == 0) {
      statusIconCodes[static_cast<size_t>(slot)] = code;
      return;
    }
  }
}

void RemoveStatusIcon(uint16_t code) {
  for (uint16_t& slot : statusIconCodes)
    if (slot == code) slot = 0;
}

void ResetSpecials() {
  rapidFireOn = 0;
  doubleLaserOn = 0;
  special4On = 0;
  special5On = 0;
  statusIconCodes.fill(0);
}
