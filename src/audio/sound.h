// The game's sound effects. The rest of the game calls only PlaySound, with one of
// the kSound indices below.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "audio/audio_flags.h"
#include "audio/sound_player.h"
#include "audio/wave_file.h"

// The effects, in the order they are loaded; effect i sits in slot i + 1.
enum : int {
  kSoundBing = 0,        // unused
  kSoundBonus = 1,       // unused
  kSoundEnemyKill = 2,   // unused
  kSoundExplosion = 3,   // an enemy is destroyed
  kSoundFanfare = 4,     // unused
  kSoundFizz = 5,        // unused
  kSoundGameOver = 6,    // unused
  kSoundCrystal = 7,     // a crystal or bonus is picked up
  kSoundLaser = 8,       // the player fires the double laser
  kSoundShot = 9,        // the player fires the normal shot
  kSoundShotDown = 10,   // a player shot destroys an enemy bullet or rocket
  kSoundShieldHit = 11,  // the player's ship takes damage
  kSoundShieldLow = 12,  // unused
  kSoundCount = 13,
};

extern const std::array<const char*, kSoundCount> soundFiles;

// The sound device with the effects' buffers, and the effects' files in memory; both
// made by LoadSounds and kept for the whole run.
struct SoundEffects {
  std::unique_ptr<SoundPlayer> soundPlayer;
  std::vector<WaveFile> soundWaves;
};
extern SoundEffects soundEffects;

// Reads every effect file and gives each its slot. Called once at start-up, after
// the configuration has been read; all effects are loaded even with sound off.
void LoadSounds();
// Plays effect index (0 to 12) from its beginning; nothing while sound is off.
void PlaySound(int index);
