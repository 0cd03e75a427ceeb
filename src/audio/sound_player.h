// The sound device and the buffers of the effects: slots 1 to 100, each holding one
// effect. Slot 0 is never used.
#pragma once
#include <array>
#include <cstdint>

#include "audio/wave_file.h"
#include "platform/audio.h"

class SoundPlayer {
 public:
  static constexpr uint32_t kMaxSlots = 100;

  // Opens the default sound device; without one every slot stays empty.
  SoundPlayer();
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Hands out the next slot and makes its buffer from the wave's format and size.
  // Returns the slot, or 0 when no slot is left or the buffer cannot be made; in the
  // latter case the slot is still counted, and stays empty.
  int AddSound(const WaveFile& wave);
  // Copies the wave's samples into the slot's buffer.
  bool FillSound(const WaveFile& wave, int slot);
  // Plays the slot from its beginning, cutting off what it was playing.
  bool PlaySlot(int slot);

  bool HasDevice() const { return device != nullptr; }
  uint32_t Count() const { return count; }
  // The slot's buffer, or nullptr when it is empty or not handed out.
  platform::SoundBuffer* Buffer(int slot) const;
  uint32_t Size(int slot) const;

 private:
  platform::SoundDevice* device = nullptr;
  uint32_t count = 0;
  std::array<platform::SoundBuffer*, kMaxSlots + 1> buffers{};
  std::array<uint32_t, kMaxSlots + 1> sizes{};
};
