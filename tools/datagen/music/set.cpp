// Writes the eight pieces below Data/Music.
#include "generator.h"
#include "music/pieces.h"

namespace {

void WriteMusic(const DatagenContext& ctx) {
  const struct {
    const char* file;
    music::Song (*compose)();
  } pieces[] = {
      {"Music/EnchGard.mid", music::ComposeEnchGard}, {"Music/ChaosWar.mid", music::ComposeChaosWar},
      {"Music/RiverRac.mid", music::ComposeRiverRac}, {"Music/Justice.mid", music::ComposeJustice},
      {"Music/FineDay.mid", music::ComposeFineDay},   {"Music/TheHunt.mid", music::ComposeTheHunt},
      {"Music/HighSpir.mid", music::ComposeHighSpir}, {"Music/MySite.mid", music::ComposeMySite},
  };
  for (const auto& piece : pieces) {
    const std::vector<uint8_t> midi = piece.compose().Midi();
    WriteDataFile(ctx, piece.file, std::vector<unsigned char>(midi.begin(), midi.end()));
  }
}

DatagenRegistration registration("31-music", WriteMusic);

}  // namespace
