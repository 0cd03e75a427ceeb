/*
 * Fires the ship's guns in timed volleys and sets up the equipment's add-ons for a mission.
 * CreateMissionWeapons resets the firing settings, then FirePlayerWeapons spawns shots from the
 * player's position and active equipment slots. Satellites and side cannons take no part in a
 * volley: they are made once, as objects of their own.
 */
#include "game/weapons.h"

#include "audio/sound.h"
#include "core/game_clock.h"
#include "game/player.h"
#include "game/player_specials.h"
#include "game/weapons_shots.h"

WeaponState weapons;

void FirePlayerWeapons() {
  const uint32_t now = GameMilliseconds();
  // Unsigned subtraction keeps the elapsed time right even when the 32-bit clock wraps round.
  if (now - weapons.lastVolleyTime < static_cast<uint32_t>(weapons.volleyInterval)) return;
  const int16_t px = player.playerX;
  const int16_t py = player.playerY;
  const auto at = [](int v, int d) { return static_cast<int16_t>(v + d); };

  if (weapons.doubleLaser) {
    PlaySound(kSoundLaser);
    LaserShot(3, at(px, 15), at(py, -24));
    LaserShot(3, at(px, 45), at(py, -24));
  } else {
    PlaySound(kSoundShot);
    StraightShot(px, py);
  }

  for (int slot = 0; slot < kActiveEquipmentSlots; ++slot) {
    // A reference, because the specials pack empties its own slot below.
    uint16_t& item = player.equipment[static_cast<size_t>(slot)];
    switch (item) {
      case kItemLaser1: LaserShot(1, at(px, 29), at(py, -16)); break;
      case kItemLaser2: LaserShot(2, at(px, 29), at(py, -16)); break;
      case kItemRocket1:
      case kItemRocket2:
      // The frame comes from the item number, so the three rocket items must stay consecutive.
      case kItemRocket3: RocketShot(static_cast<uint16_t>(item - kItemRocket1 + 1), at(px, 29), at(py, -16)); break;
      case kItemNuclear:
        NuclearShot(at(px, 29), at(py, -16));
        NuclearShot(at(px, 14), at(py, -32));
        NuclearShot(at(px, 44), at(py, -32));
        break;
      case kItemSpecialsPack:
        // Used up at the first volley: one more of each key's special.
        for (int n = 0; n < 3; ++n) ++player.specials[static_cast<size_t>(n)];
        item = kItemEmpty;
        break;
      default: break;
    }
  }
  weapons.lastVolleyTime = now;
}

void CreateMissionWeapons() {
  weapons.volleyInterval = kVolleyInterval;
  weapons.weaponLevel = 1;
  weapons.doubleLaser = 0;
  ResetSpecials();
  for (int slot = 0; slot < kActiveEquipmentSlots; ++slot) {
    const uint16_t item = player.equipment[static_cast<size_t>(slot)];
    if (item == kItemSatellites) {
      // Three balls 120 degrees apart.
      Satellite(1, 0);
      // Circle entries are 10 degrees apart: 24 is 240 degrees, and 48 is 480, the same as 120.
      Satellite(1, 24);
      Satellite(1, 48);
    } else if (item == kItemSideCannons) {
      SideCannonRight();
      SideCannonLeft();
    }
  }
}
