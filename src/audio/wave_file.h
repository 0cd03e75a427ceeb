// One WAV file in memory: the format record of its "fmt " chunk and the samples of
// its "data" chunk, read with the game's own RIFF reader.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio.h"

class WaveFile {
 public:
  WaveFile() = default;
  // Reads the named file; Loaded() tells whether that worked.
  explicit WaveFile(const char* name);

  // Reads a whole file. False when it is missing or not a usable WAVE file; the
  // object is then empty.
  bool Load(const char* name);
  // The same from bytes already in memory.
  bool Parse(std::span<const uint8_t> bytes);

  bool Loaded() const { return loaded != 0; }
  uint32_t DataSize() const { return dataSize; }
  const platform::PcmFormat* Format() const { return &format; }
  const uint8_t* SampleData() const { return data.data(); }

 private:
  uint32_t dataSize = 0;
  uint32_t loaded = 0;
  std::vector<uint8_t> data;
  platform::PcmFormat format;
};
