// Writes the eight pieces below Data/Music.
#include "formats/data_files.h"
#include "generator.h"
#include "music/pieces.h"

namespace {

void WriteMusic(const DatagenContext& ctx) {
  // Each row pairs an output file name with the function that composes its piece, so a new piece
  // needs only a new row here.
  const struct {
    const char* file;
    music::Song (*compose)();
  } pieces[] = {
      {kEnchGardMusic, music::ComposeEnchGard}, {kChaosWarMusic, music::ComposeChaosWar},
      {kRiverRacMusic, music::ComposeRiverRac}, {kJusticeMusic, music::ComposeJustice},
      {kFineDayMusic, music::ComposeFineDay},   {kTheHuntMusic, music::ComposeTheHunt},
      {kHighSpirMusic, music::ComposeHighSpir}, {kMySiteMusic, music::ComposeMySite},
  };
  for (const auto& piece : pieces) {
    // The composed Song is a temporary that lives until this statement ends, so Midi() must return
    // its own bytes.
    const std::vector<uint8_t> midi = piece.compose().Midi();
    WriteDataFile(ctx, InDataFolder(piece.file), std::vector<unsigned char>(midi.begin(), midi.end()));
  }
}

DatagenRegistration registration("31-music", WriteMusic);

}  // namespace
