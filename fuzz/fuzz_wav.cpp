// Arbitrary bytes as a WAV file: the reader must never read outside them, and what it
// loads must lie inside them and fit a sound buffer's checks.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "audio/wave_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WaveFile wave;
  const bool loaded = wave.Parse(std::span<const uint8_t>(data, size));
  if (loaded != wave.Loaded()) std::abort();
  if (!loaded) {
    if (wave.DataSize() != 0) std::abort();
    return 0;
  }
  if (wave.DataSize() > size) std::abort();
  // The samples are a copy of bytes of the file.
  const uint8_t* samples = wave.SampleData();
  if (wave.DataSize() > 0 && std::search(data, data + size, samples, samples + wave.DataSize()) == data + size)
    std::abort();
  (void)platform::PcmFormatPlayable(*wave.Format());
  return 0;
}
