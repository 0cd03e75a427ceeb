/*
 * Keeps sound effects in device buffers addressed by slot number. AddSound makes a buffer,
 * FillSound copies the samples in and PlaySlot plays them, so a slot needs the calls in that
 * order. All lookups by slot go through Buffer, whose null result makes filling or playing an
 * empty slot return false.
 */
#include "audio/sound_player.h"

#include <algorithm>
#include <cstring>

SoundPlayer::SoundPlayer() { device = platform::OpenSoundDevice(); }

SoundPlayer::~SoundPlayer() { platform::CloseSoundDevice(device); }

int SoundPlayer::AddSound(const WaveFile& wave) {
  if (count == kMaxSlots) return 0;
  // Counting up first makes the first slot 1 and the last 100, the final index of the 101-element
  // arrays.
  const int slot = static_cast<int>(++count);
  platform::SoundBuffer* buffer = platform::CreateSoundBuffer(device, *wave.Format(), wave.DataSize());
  if (!buffer) return 0;
  buffers[slot] = buffer;
  sizes[slot] = platform::SoundBufferSize(buffer);
  return slot;
}

platform::SoundBuffer* SoundPlayer::Buffer(int slot) const {
  if (slot <= 0 || static_cast<uint32_t>(slot) > count) return nullptr;
  return buffers[slot];
}

uint32_t SoundPlayer::Size(int slot) const { return Buffer(slot) ? sizes[slot] : 0; }

bool SoundPlayer::FillSound(const WaveFile& wave, int slot) {
  platform::SoundBuffer* buffer = Buffer(slot);
  if (!buffer) return false;
  platform::SoundLock lock;
  if (!platform::LockSoundBuffer(buffer, 0, sizes[slot], &lock)) return false;
  // Never more than the buffer holds, should the wave not be the one it was made for.
  const uint32_t bytes = std::min(wave.DataSize(), lock.size1);
  if (bytes > 0) std::memcpy(lock.part1, wave.SampleData(), bytes);
  return platform::UnlockSoundBuffer(buffer, lock);
}

bool SoundPlayer::PlaySlot(int slot) {
  platform::SoundBuffer* buffer = Buffer(slot);
  if (!buffer) return false;
  // Without the rewind, an effect still sounding would carry on instead of starting again.
  if (!platform::RewindSoundBuffer(buffer)) return false;
  return platform::PlaySoundBuffer(buffer);
}
