// How long a Standard MIDI File plays: from its start to the time of its last event
// (the end-of-track marks included), through its tempo changes.
#pragma once
#include <cstdint>
#include <span>

namespace platform {

struct MidiFileInfo {
  uint16_t format = 0;    // 0, 1 or 2
  uint16_t tracks = 0;    // tracks found and read
  uint32_t lastTick = 0;  // tick of the latest event of any track
  uint32_t lengthMs = 0;  // that tick in milliseconds, rounded up
};

// False when the bytes are not a well-formed MIDI file: no "MThd" header, a header
// or track chunk running past the end, an event cut short, or no track at all.
bool ReadMidiFileInfo(std::span<const uint8_t> bytes, MidiFileInfo* info);

}  // namespace platform
