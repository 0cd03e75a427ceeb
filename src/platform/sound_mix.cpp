/*
 * Turns PCM bytes into stereo samples and adds voices made of such samples into an output block.
 * ConvertToMix settles rate, width and channels beforehand, so MixVoices only adds, scales and
 * clips.
 */
#include "platform/sound_mix.h"

#include <algorithm>

namespace platform {

std::vector<int16_t> ConvertToMix(const PcmFormat& f, std::span<const uint8_t> bytes) {
  if (f.blockAlign == 0 || f.samplesPerSecond == 0) return {};
  const size_t sourceFrames = bytes.size() / f.blockAlign;
  // Multiplied in 64 bits, as size_t may have 32. At 22050 Hz, 100 source frames give 200, and
  // output frame 5 reads source frame 2.
  const size_t outFrames = static_cast<size_t>(static_cast<uint64_t>(sourceFrames) * kMixRate / f.samplesPerSecond);
  std::vector<int16_t> samples(outFrames * 2);
  const size_t sampleBytes = f.bitsPerSample / 8;
  auto sample = [&](size_t frame, int channel) -> int16_t {
    const size_t at = frame * f.blockAlign + static_cast<size_t>(channel) * sampleBytes;
    // 8-bit PCM is unsigned around 128: 0 becomes -32768, 255 becomes 32512.
    if (f.bitsPerSample == 8) return static_cast<int16_t>((bytes[at] - 128) * 256);
    return static_cast<int16_t>(bytes[at] | bytes[at + 1] << 8);
  };
  for (size_t i = 0; i < outFrames; ++i) {
    const size_t from =
        std::min(sourceFrames - 1, static_cast<size_t>(static_cast<uint64_t>(i) * f.samplesPerSecond / kMixRate));
    samples[i * 2] = sample(from, 0);
    samples[i * 2 + 1] = sample(from, f.channels == 2 ? 1 : 0);
  }
  return samples;
}

void MixVoices(std::span<MixVoice* const> voices, std::span<int16_t> out, int volume) {
  std::vector<int32_t> sum(out.size(), 0);
  for (MixVoice* voice : voices) {
    if (!voice->sounding) continue;
    // Needs position to be at most samples.size(), or the unsigned subtraction wraps.
    const size_t count = std::min(sum.size(), voice->samples.size() - voice->position);
    for (size_t i = 0; i < count; ++i) sum[i] += voice->samples[voice->position + i];
    voice->position += count;
    if (voice->position >= voice->samples.size()) voice->sounding = false;
  }
  // Volume applies before clipping: two samples of 30000 sum to 60000, and half volume gives
  // 30000, unclipped.
  const int32_t scale = std::clamp(volume, 0, kFullVolume);
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<int16_t>(std::clamp(sum[i] * scale / kFullVolume, -32768, 32767));
}

}  // namespace platform
