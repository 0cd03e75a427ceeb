// Arbitrary bytes as a MIDI file: the length reader must never read outside them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/midi_length.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::MidiFileInfo info;
  if (platform::ReadMidiFileInfo(std::span<const uint8_t>(data, size), &info) && info.tracks == 0) std::abort();
  return 0;
}
