// Background music: one MIDI piece at a time under the sequencer alias MUSIC, started
// again each time it ends normally. The title piece plays from start-up and between
// missions; each level has its own piece.
#pragma once
#include <cstdint>

#include "audio/audio_flags.h"
#include "formats/data_files.h"

constexpr const char* kTitleMusic = kEnchGardMusic;

// Starts the piece from its beginning, replacing the one that plays; nothing while
// music is off. Music switched on in the settings waits for the next piece asked for.
void PlayMusic(const char* fileName);
// Closes the piece that plays.
void StopMusic();
// Plays the open piece again from its beginning; the window procedure calls it when
// a piece has ended normally.
void RestartMusic();
// Holds the piece that plays where it is (the game's pause), and lets it go on from there.
void HoldMusic();
void ContinueMusic();
// The piece of a level (index 0 to 15; any other index gets the first level's).
const char* LevelMusicFile(int levelIndex);
// Starts the piece of the level whose mission begins.
void StartLevelMusic(int levelIndex);
