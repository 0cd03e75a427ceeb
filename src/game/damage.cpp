/*
 * Works out what shots do, what hits cost the player and what kills pay, all on the shared player
 * state. DamagePlayer starts the shield by setting invulnerable and its start time;
 * EndInvulnerability, called on later frames, clears it and restores the ship's frames.
 */
#include "game/damage.h"

#include <algorithm>
#include <cstdint>

#include "audio/sound.h"
#include "campaign/campaign.h"
#include "core/game_clock.h"
#include "game/moving_text.h"
#include "game/objects.h"
#include "game/player.h"
#include "game/player_ship.h"

int16_t ShotDamage() {
  const auto d = static_cast<int16_t>((player.rocketPower + player.laserPower) / kDamageDivisor);
  return d < 1 ? int16_t{1} : d;
}

int16_t ShotDamage(int16_t factor) {
  // Widened to 32 bits before multiplying: 3000 times 12 gives 36000, which the clamp then cuts to
  // 32767.
  const int32_t d = static_cast<int32_t>(ShotDamage()) * factor;
  return static_cast<int16_t>(std::clamp<int32_t>(d, 1, INT16_MAX));
}

void DamagePlayer(int32_t amount) {
  if (player.invulnerable == 0) player.energy -= amount;
  if (player.energy <= 0) {
    player.energy = 0;
    if (player.ships > 0) --player.ships;
    if (player.ships > 0) {
      // The next ship starts at once, shielded.
      player.energy = kFullEnergy;
      player.invulnerable = 1;
      player.invulnerableSince = GameMilliseconds();
      SetPlayerFrames(1);
      player.playerX = kRespawnX;
      player.playerY = kRespawnY;
    }
  }
  PlaySound(kSoundShieldHit);
}

void KillReward(GameObject* enemy) {
  SpawnScoreDigits(enemy->scoreValue, enemy->x, enemy->y);
  // Comparing the quotients catches a multiple that is stepped over: 24900 plus 200 goes from 0 to
  // 1. Passing several at once still pays once.
  const uint32_t before = player.score;
  player.score += static_cast<uint32_t>(enemy->scoreValue);
  if (before / kExtraShipScore != player.score / kExtraShipScore) {
    ++player.ships;
    if (campaign.difficulty == kEasy) ++player.ships;
  }
}

void EndInvulnerability() {
  if (player.invulnerable == 0 || player.endlessShield != 0) return;
  if (GameMilliseconds() - player.invulnerableSince > kInvulnerableMs) {
    player.invulnerable = 0;
    SetPlayerFrames(0);
  }
}
