// kestrel_midi_length FILE...: one line "<milliseconds> <file>" for each MIDI file, the
// length the game's music services time a piece by. Exit 1 when a file cannot be read or
// is no MIDI file (its line is then missing, with the reason on stderr).
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/midi_length.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: kestrel_midi_length FILE...\n");
    return 2;
  }
  int status = 0;
  for (int i = 1; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "%s: cannot be read\n", argv[i]);
      status = 1;
      continue;
    }
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    platform::MidiFileInfo info;
    if (!platform::ReadMidiFileInfo(bytes, &info)) {
      std::fprintf(stderr, "%s: not a MIDI file\n", argv[i]);
      status = 1;
      continue;
    }
    std::printf("%u %s\n", static_cast<unsigned>(info.lengthMs), argv[i]);
  }
  return status;
}
