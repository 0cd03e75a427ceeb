#include "audio/sound.h"

#include "formats/data_files.h"

AudioFlags audioFlags;

const std::array<const char*, kSoundCount> soundFiles = kSoundFiles;

std::unique_ptr<SoundPlayer> soundPlayer;
std::vector<WaveFile> soundWaves;

void LoadSounds() {
  soundPlayer.reset();
  soundPlayer = std::make_unique<SoundPlayer>();
  soundWaves.clear();
  soundWaves.reserve(kSoundCount);
  for (const char* file : soundFiles) soundWaves.emplace_back(file);
  // One slot per effect even when its file is missing, so effect i is always slot i + 1.
  for (int i = 0; i < kSoundCount; ++i) {
    soundPlayer->AddSound(soundWaves[static_cast<size_t>(i)]);
    soundPlayer->FillSound(soundWaves[static_cast<size_t>(i)], i + 1);
  }
}

void PlaySound(int index) {
  if (!audioFlags.soundEnabled || !soundPlayer) return;
  soundPlayer->PlaySlot(index + 1);
}
