#include "platform/midi_length.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace platform {
namespace {

// A bounded reader over the file's bytes; every read checks what is left.
struct ByteReader {
  std::span<const uint8_t> bytes;
  size_t pos = 0;

  size_t Left() const { return bytes.size() - pos; }
  bool Byte(uint8_t* out) {
    if (Left() < 1) return false;
    *out = bytes[pos++];
    return true;
  }
  bool U16(uint16_t* out) {
    if (Left() < 2) return false;
    *out = static_cast<uint16_t>(bytes[pos] << 8 | bytes[pos + 1]);
    pos += 2;
    return true;
  }
  bool U32(uint32_t* out) {
    if (Left() < 4) return false;
    *out = static_cast<uint32_t>(bytes[pos]) << 24 | static_cast<uint32_t>(bytes[pos + 1]) << 16 |
           static_cast<uint32_t>(bytes[pos + 2]) << 8 | bytes[pos + 3];
    pos += 4;
    return true;
  }
  bool Tag(char tag[4]) {
    if (Left() < 4) return false;
    std::memcpy(tag, bytes.data() + pos, 4);
    pos += 4;
    return true;
  }
  // A variable-length quantity: at most four bytes of seven bits each.
  bool Vlq(uint32_t* out) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      uint8_t b;
      if (!Byte(&b)) return false;
      value = value << 7 | (b & 0x7F);
      if (!(b & 0x80)) {
        *out = value;
        return true;
      }
    }
    return false;
  }
  bool Skip(size_t n) {
    if (Left() < n) return false;
    pos += n;
    return true;
  }
};

struct TempoChange {
  uint64_t tick;
  uint32_t microsPerQuarter;
};

// Reads the events of one track; its latest tick goes to lastTick.
bool ReadTrack(std::span<const uint8_t> track, std::vector<TempoChange>* tempos, uint64_t* lastTick) {
  ByteReader r{track};
  uint64_t tick = 0;
  uint8_t runningStatus = 0;
  while (r.Left() > 0) {
    uint32_t delta;
    if (!r.Vlq(&delta)) return false;
    tick += delta;
    *lastTick = std::max(*lastTick, tick);
    uint8_t status;
    if (!r.Byte(&status)) return false;
    if (status < 0x80) {
      // Running status: this byte is already the first data byte.
      if (runningStatus == 0) return false;
      --r.pos;
      status = runningStatus;
    }
    if (status < 0xF0) {
      runningStatus = status;
      const uint8_t kind = status & 0xF0;
      if (!r.Skip(kind == 0xC0 || kind == 0xD0 ? 1 : 2)) return false;
    } else if (status == 0xFF) {
      runningStatus = 0;
      uint8_t type;
      uint32_t length;
      if (!r.Byte(&type) || !r.Vlq(&length) || r.Left() < length) return false;
      if (type == 0x51 && length == 3) {
        const uint8_t* p = track.data() + r.pos;
        uint32_t micros = static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
        if (micros > 0) tempos->push_back({tick, micros});
      }
      r.pos += length;
      if (type == 0x2F) return true;  // end of track: anything after it is not played
    } else if (status == 0xF0 || status == 0xF7) {
      runningStatus = 0;
      uint32_t length;
      if (!r.Vlq(&length) || !r.Skip(length)) return false;
    } else {
      return false;  // real-time and common messages have no place in a file
    }
  }
  return true;
}

}  // namespace

bool ReadMidiFileInfo(std::span<const uint8_t> bytes, MidiFileInfo* info) {
  ByteReader r{bytes};
  char tag[4];
  uint32_t headerLength;
  uint16_t format, declaredTracks, division;
  if (!r.Tag(tag) || std::memcmp(tag, "MThd", 4) != 0) return false;
  if (!r.U32(&headerLength) || headerLength < 6 || r.Left() < headerLength) return false;
  if (!r.U16(&format) || !r.U16(&declaredTracks) || !r.U16(&division)) return false;
  r.pos += headerLength - 6;
  if (format > 2 || division == 0) return false;
  (void)declaredTracks;  // the track chunks themselves are counted

  std::vector<TempoChange> tempos;
  uint64_t lastTick = 0;
  uint16_t tracks = 0;
  while (r.Left() >= 8) {
    uint32_t length = 0;
    r.Tag(tag);
    r.U32(&length);
    if (r.Left() < length) return false;
    if (std::memcmp(tag, "MTrk", 4) == 0) {
      if (!ReadTrack(bytes.subspan(r.pos, length), &tempos, &lastTick)) return false;
      if (tracks < std::numeric_limits<uint16_t>::max()) ++tracks;
    }
    r.pos += length;  // chunks of other kinds are skipped
  }
  if (tracks == 0) return false;

  // Milliseconds of the last tick, through the tempo map (120 beats a minute until
  // the first change) or at a fixed rate for time-code divisions.
  double micros = 0;
  if (division & 0x8000) {
    const int framesPerSecond = -static_cast<int8_t>(division >> 8);
    const int ticksPerFrame = division & 0xFF;
    if (framesPerSecond <= 0 || ticksPerFrame == 0) return false;
    const double perSecond = (framesPerSecond == 29 ? 29.97 : framesPerSecond) * ticksPerFrame;
    micros = static_cast<double>(lastTick) * 1e6 / perSecond;
  } else {
    std::stable_sort(tempos.begin(), tempos.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
    uint64_t tick = 0;
    uint32_t tempo = 500000;
    for (const TempoChange& change : tempos) {
      if (change.tick >= lastTick) break;
      micros += static_cast<double>(change.tick - tick) * tempo / division;
      tick = change.tick;
      tempo = change.microsPerQuarter;
    }
    micros += static_cast<double>(lastTick - tick) * tempo / division;
  }
  const double ms = micros / 1000.0;
  info->format = format;
  info->tracks = tracks;
  info->lastTick = static_cast<uint32_t>(std::min<uint64_t>(lastTick, std::numeric_limits<uint32_t>::max()));
  info->lengthMs = ms >= 4294967295.0 ? std::numeric_limits<uint32_t>::max() : static_cast<uint32_t>(std::ceil(ms));
  return true;
}

}  // namespace platform
