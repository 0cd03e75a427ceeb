// Inside the platform layer: the game's own mixing of its sound buffers into one output
// stream, 16-bit stereo at 44.1 kHz, for the backends whose system offers a single stream
// (Win32's waveOut, the browser's WebAudio). Plain data, no system calls, so that it can be
// tested without a sound device.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio.h"

namespace platform {

constexpr int kMixRate = 44100;

// One sound buffer as the mixer plays it.
struct MixVoice {
  std::vector<int16_t> samples;  // interleaved stereo at kMixRate
  size_t position = 0;           // in samples, two a frame
  bool sounding = false;
};

// A buffer's PCM bytes (8 or 16 bits, mono or stereo, any playable rate) as interleaved
// 16-bit stereo at kMixRate, each output frame taking the source frame it falls in; a last
// partial frame is dropped.
std::vector<int16_t> ConvertToMix(const PcmFormat& format, std::span<const uint8_t> bytes);

// Fills `out` (interleaved stereo) with the sum of every sounding voice at `volume` (0 to
// kFullVolume), clipped to 16 bits, and moves them on; a voice that reaches its end stops.
// Silence when none sounds.
void MixVoices(std::span<MixVoice* const> voices, std::span<int16_t> out, int volume = kFullVolume);

}  // namespace platform
