/*
 * Drives the sequencer with text commands: PlayMusic opens a piece under an alias, which the later
 * play, pause and resume commands name. musicPlaying becomes 1 only after open and play have both
 * succeeded, and holding or continuing does nothing while it is 0.
 */
#include "audio/music.h"

#include <array>
#include <cstdio>

#include "platform/audio.h"

namespace {

constexpr std::array<const char*, 16> kLevelMusic = {
    kChaosWarMusic, kRiverRacMusic, kJusticeMusic, kFineDayMusic,  kTheHuntMusic,  kHighSpirMusic,
    kJusticeMusic,  kFineDayMusic,  kMySiteMusic,  kRiverRacMusic, kChaosWarMusic, kHighSpirMusic,
    kJusticeMusic,  kMySiteMusic,   kTheHuntMusic, kChaosWarMusic,
};

// "from 0" rewinds, so the same command serves the first start and each repeat; without "notify"
// no message would come at the end to trigger RestartMusic.
constexpr const char* kPlayCommand = "play MUSIC from 0 notify";

}  // namespace

void PlayMusic(const char* fileName) {
  if (!audioFlags.musicEnabled || fileName == nullptr) return;
  if (audioFlags.musicPlaying) platform::SendMusicCommand("close all");
  char open[256];
  // snprintf returns the untruncated length, so 255 still fits with the terminator and 256 does
  // not.
  const int length = std::snprintf(open, sizeof open, "open %s type sequencer alias MUSIC", fileName);
  // A name too long for the command is not cut short into the name of another file.
  if (length < 0 || length >= static_cast<int>(sizeof open)) return;
  // Needed even when musicPlaying is 0: a piece that opened but failed to play still holds the
  // alias.
  if (platform::SendMusicCommand("close all") != platform::kMusicOk) return;
  if (platform::SendMusicCommand(open) != platform::kMusicOk) return;
  if (platform::SendMusicCommand(kPlayCommand) != platform::kMusicOk) return;
  audioFlags.musicPlaying = 1;
}

void StopMusic() {
  if (audioFlags.musicPlaying) platform::SendMusicCommand("close all");
  audioFlags.musicPlaying = 0;
}

void RestartMusic() { platform::SendMusicCommand(kPlayCommand); }

void HoldMusic() {
  if (audioFlags.musicPlaying) platform::SendMusicCommand("pause MUSIC");
}

void ContinueMusic() {
  if (audioFlags.musicPlaying) platform::SendMusicCommand("resume MUSIC");
}

const char* LevelMusicFile(int levelIndex) {
  if (levelIndex < 0 || levelIndex >= static_cast<int>(kLevelMusic.size())) return kLevelMusic[0];
  return kLevelMusic[static_cast<size_t>(levelIndex)];
}

void StartLevelMusic(int levelIndex) { PlayMusic(LevelMusicFile(levelIndex)); }
