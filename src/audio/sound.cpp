#include "audio/sound.h"

#include "formats/data_files.h"

AudioFlags audioFlags;

const std::array<const char*, kSoundCount> soundFiles = kSoundFiles;

SoundEffects soundEffects;

void LoadSounds() {
  soundEffects.soundPlayer.reset();
  soundEffects.soundPlayer = std::make_unique<SoundPlayer>();
  soundEffects.soundWaves.clear();
  soundEffects.soundWaves.reserve(kSoundCount);
  for (const char* file : soundFiles) soundEffects.soundWaves.emplace_back(file);
  // One slot per effect even when its file is missing, so effect i is always slot i + 1.
  for (int i = 0; i < kSoundCount; ++i) {
    soundEffects.soundPlayer->AddSound(soundEffects.soundWaves[static_cast<size_t>(i)]);
    soundEffects.soundPlayer->FillSound(soundEffects.soundWaves[static_cast<size_t>(i)], i + 1);
  }
}

void PlaySound(int index) {
  if (!audioFlags.soundEnabled || !soundEffects.soundPlayer) return;
  soundEffects.soundPlayer->PlaySlot(index + 1);
}
