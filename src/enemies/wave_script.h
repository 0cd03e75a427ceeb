// The wave script of a mission: a little byte-code program, advanced as the level scrolls,
// that brings in enemies, big enemies and crystals and finally ends the mission.
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "gfx/image_asset.h"

struct WaveScript {
  DataBlob script;  // the whole file; script.size is its length
  uint32_t cursor;  // byte offset of the next thing to read
  uint8_t stepEnd;  // set by an instruction that ends the current step
  int16_t a, b, c;  // script variables
  int16_t f;        // comparison flag, 0 or 1
};

// The running script; WaveState{} is none.
struct WaveState {
  WaveScript waveScript{};
  // Set when the script has nothing more to run. The mission frame ends the mission on it.
  uint8_t waveScriptDone = 0;
};
extern WaveState waves;

// Loads Data/ABD/NN.abd for level 1 to 16 and resets the interpreter. A missing file, a level
// number outside 1 to 16 and a script of 4 bytes or less give an empty script, done at once.
void LoadWaveScript(int16_t level);
// Takes over a script already in memory (the blob's buffer from LoadDataBlob) and resets the
// interpreter as LoadWaveScript does. Both start the spawn tally afresh.
void StartWaveScript(DataBlob script);
// One step: runs instructions up to and including the first that ends the step, the one that
// ends the script, or the last one in the data. An instruction cut off by the end of the data
// is not carried out; it ends the script.
void RunWaveScript();
// "Data/ABD/NN.abd" for level 1 to 16, empty for any other number.
std::string WaveScriptFileName(int16_t level);
// True when a wave script file is whole: its 4-byte header is there and, after it, every
// instruction lies inside the file with all its words, up to an end-of-script instruction
// (what follows it is never run) or the end of the file (a script that simply ends).
bool WaveScriptWhole(std::span<const uint8_t> file);
// Reads the level's wave script file and tells whether it is present and whole.
bool WaveScriptFileWhole(int16_t level);

// Releases the script's memory. Steps after it do nothing but mark the script done.
void FreeWaveScript();
