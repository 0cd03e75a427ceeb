// The length of a MIDI file, as the music service times a piece's end: tempo maps,
// several tracks, time-code divisions, and files that are not what they claim.
#include "platform/midi_length.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

void PutBE(Bytes& out, uint32_t v, int n) {
  for (int i = n - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
Bytes Header(uint16_t format, uint16_t tracks, uint16_t division) {
  Bytes out = {'M', 'T', 'h', 'd'};
  PutBE(out, 6, 4);
  PutBE(out, format, 2);
  PutBE(out, tracks, 2);
  PutBE(out, division, 2);
  return out;
}
Bytes Track(const Bytes& events) {
  Bytes out = {'M', 'T', 'r', 'k'};
  PutBE(out, static_cast<uint32_t>(events.size()), 4);
  out.insert(out.end(), events.begin(), events.end());
  return out;
}
Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
// Delta times as variable-length quantities.
const Bytes kEnd = {0x00, 0xFF, 0x2F, 0x00};
const Bytes kTempo60 = {0x00, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40};  // a million microseconds a beat

platform::MidiFileInfo Info(const Bytes& file) {
  platform::MidiFileInfo info;
  EXPECT_TRUE(platform::ReadMidiFileInfo(file, &info));
  return info;
}

TEST(MidiLengthTest, LengthFollowsTheTempoMapToTheLastEvent) {
  // One note of 960 ticks at the default 120 beats a minute: one second.
  const Bytes note = {0x00, 0x90, 60, 100, 0x87, 0x40, 0x80, 60, 0};  // 0x87 0x40 = 960
  EXPECT_EQ(Info(Join({Header(0, 1, 480), Track(Join({note, kEnd}))})).lengthMs, 1000u);

  // 480 ticks at 120, then a change to 60 and 480 more: half a second and a second.
  const Bytes changed = Join({{0x00, 0x90, 60, 100},
                              {0x83, 0x60, 0x80, 60, 0},
                              kTempo60,
                              {0x83, 0x60, 0x90, 62, 90},
                              {0x00, 0x80, 62, 0},
                              kEnd});
  EXPECT_EQ(Info(Join({Header(0, 1, 480), Track(changed)})).lengthMs, 1500u);

  // Running status, a controller, a program change, a system exclusive message and
  // text: the end-of-track mark 1984 ticks in is the last event.
  const Bytes busy = {0x00, 0xB0, 7,    100,  0x00, 0xC0, 5,    0x00, 0xF0, 0x03, 0x7E, 0x7F, 0xF7,
                      0x00, 0x90, 60,   100,  0x60, 64,   100,  0x60, 60,   0,    0x00, 64,   0,
                      0x00, 0xFF, 0x01, 0x02, 'h',  'i',  0x8E, 0x00, 0xFF, 0x2F, 0x00};  // 0x8E 0x00 = 1792 ticks
                                                                                          // after the notes end at 192
  platform::MidiFileInfo info = Info(Join({Header(0, 1, 480), Track(busy)}));
  EXPECT_EQ(info.lastTick, 1984u);
  EXPECT_EQ(info.lengthMs, 2067u);  // 1984 / 480 * 500 ms = 2066.67, rounded up
}

TEST(MidiLengthTest, TheLongestTrackDecidesAndTempoComesFromAnyTrack) {
  const Bytes conductor = Join({kTempo60, kEnd});
  const Bytes shortTrack = {0x00, 0x90, 60, 100, 0x83, 0x60, 0x80, 60, 0, 0x00, 0xFF, 0x2F, 0x00};  // 480
  const Bytes longTrack = {0x00, 0x90, 48, 100, 0x8F, 0x00, 0x80, 48, 0, 0x00, 0xFF, 0x2F, 0x00};   // 1920
  platform::MidiFileInfo info = Info(Join({Header(1, 3, 480), Track(conductor), Track(shortTrack), Track(longTrack)}));
  EXPECT_EQ(info.format, 1);
  EXPECT_EQ(info.tracks, 3);
  EXPECT_EQ(info.lengthMs, 4000u);
  // Whatever follows an end-of-track mark is not played; other chunks are skipped.
  Bytes afterEnd = Join({shortTrack, {0x8F, 0x00, 0x90, 60, 100}});
  Bytes other = {'X', 'T', 'R', 'A', 0, 0, 0, 2, 1, 2};
  EXPECT_EQ(Info(Join({Header(1, 2, 480), other, Track(conductor), Track(afterEnd)})).lengthMs, 1000u);
}

TEST(MidiLengthTest, TimeCodeDivisionsCountFramesInsteadOfBeats) {
  // 25 frames of 40 ticks: a thousand ticks a second, tempo changes do not matter.
  const Bytes events = Join({kTempo60, {0x93, 0x44, 0xFF, 0x2F, 0x00}});  // 0x93 0x44 = 2500
  EXPECT_EQ(Info(Join({Header(0, 1, static_cast<uint16_t>(0xE7 << 8 | 40)), Track(events)})).lengthMs, 2500u);
}

TEST(MidiLengthTest, MalformedFilesAreRefused) {
  const Bytes good = Join({Header(0, 1, 480), Track({0x00, 0x90, 60, 100, 0x60, 0x80, 60, 0, 0x00, 0xFF, 0x2F, 0x00})});
  Bytes longChunk = good;
  longChunk[21] = 0x40;  // the track claims more bytes than follow
  Bytes shortHeader = good;
  shortHeader[7] = 5;
  struct Case {
    const char* name;
    Bytes file;
  };
  const Case cases[] = {
      {"empty", {}},
      {"not a MIDI file", Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 4, 'W', 'A', 'V', 'E'}},
      {"header cut short", Bytes(good.begin(), good.begin() + 10)},
      {"header shorter than six bytes", shortHeader},
      {"no track", Header(0, 1, 480)},
      {"format 3", Join({Header(3, 1, 480), Track(kEnd)})},
      {"division 0", Join({Header(0, 1, 0), Track(kEnd)})},
      {"track longer than the file", longChunk},
      {"running status before any status", Join({Header(0, 1, 480), Track({0x00, 60, 100, 0x00, 0xFF, 0x2F, 0x00})})},
      {"note cut short", Join({Header(0, 1, 480), Track({0x00, 0x90, 60})})},
      {"delta time of five bytes", Join({Header(0, 1, 480), Track({0x81, 0x81, 0x81, 0x81, 0x01, 0xFF, 0x2F, 0x00})})},
      {"meta event longer than its track", Join({Header(0, 1, 480), Track({0x00, 0xFF, 0x01, 0x10, 'a'})})},
      {"system exclusive longer than its track", Join({Header(0, 1, 480), Track({0x00, 0xF0, 0x7F, 1, 2})})},
      {"a real-time message", Join({Header(0, 1, 480), Track({0x00, 0xF8, 0x00, 0xFF, 0x2F, 0x00})})},
  };
  for (const Case& c : cases) {
    platform::MidiFileInfo info;
    EXPECT_FALSE(platform::ReadMidiFileInfo(c.file, &info)) << c.name;
  }
  platform::MidiFileInfo info;
  EXPECT_TRUE(platform::ReadMidiFileInfo(good, &info));
}

// Every piece of the data set is a well-formed file of one to three minutes.
TEST(MidiLengthTest, EveryPieceOfTheDataSetPlaysOneToThreeMinutes) {
  int pieces = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(KESTREL_DATA_DIR) / "Music")) {
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    platform::MidiFileInfo info;
    ASSERT_TRUE(platform::ReadMidiFileInfo(bytes, &info));
    EXPECT_EQ(info.format, 1);
    EXPECT_GE(info.tracks, 5);
    EXPECT_GE(info.lengthMs, 60000u);
    EXPECT_LE(info.lengthMs, 180000u);
    ++pieces;
  }
  EXPECT_EQ(pieces, 8);
}

}  // namespace
