#include "enemies/wave_script.h"

#include <utility>

#include "enemies/spawn.h"
#include "formats/data_files.h"
#include "formats/wave_script_format.h"

WaveState waves;

namespace {

// Reads the next two bytes of the script. Returns false, and ends the script, when they are
// not both inside the data. Reaching the end of the data ends the script too, but what was
// read is still used.
bool FetchPair(uint8_t* first, uint8_t* second) {
  const uint32_t size = waves.waveScript.script.size;
  // The test for fewer than 2 bytes must come before the unsigned size - 2, which would wrap. With
  // 10 bytes of data, 8 is the last cursor that can be read.
  if (waves.waveScript.script.data == nullptr || size < 2 || waves.waveScript.cursor > size - 2) {
    waves.waveScriptDone = 1;
    return false;
  }
  *first = waves.waveScript.script.data[waves.waveScript.cursor];
  *second = waves.waveScript.script.data[waves.waveScript.cursor + 1];
  waves.waveScript.cursor += 2;
  if (waves.waveScript.cursor >= size) waves.waveScriptDone = 1;
  return true;
}

// Big enemies take no position from the script, so x and y matter only for crystals. A number that
// is neither creates nothing.
void PlaceObject(int16_t what, int16_t x, int16_t y) {
  if (IsBigEnemyObject(what)) {
    SpawnBigEnemy(static_cast<int16_t>(BigEnemyOfObject(what)));
  } else if (IsCrystalObject(what)) {
    SpawnCrystal(static_cast<int16_t>(CrystalKindOfObject(what)), x, y);
  }
}

// Sums are computed as int and cut back to 16 bits: 32767 + 1 becomes -32768 instead of stopping
// at the limit.
int16_t Wrap(int value) { return static_cast<int16_t>(value); }

void Execute(uint8_t opcode, uint8_t operand, const uint16_t* words) {
  WaveScript& s = waves.waveScript;
  switch (opcode) {
    case kOpControl:
      switch (operand) {
        case kPlaceObject:
          PlaceObject(static_cast<int16_t>(words[0]), static_cast<int16_t>(words[1]), static_cast<int16_t>(words[2]));
          break;
        case kSpawnEnemy: SpawnEnemy(static_cast<int16_t>(words[0]), words[1]); break;
        case kEndStep:
        case kEndStepToo: s.stepEnd = 1; break;
        case kEndScript:
          // Both flags are needed: this one turns later calls away, while the step flag makes the
          // current call return.
          waves.waveScriptDone = 1;
          s.stepEnd = 1;
          break;
        default:  // the seven skipped words and every other operand do nothing
          break;
      }
      break;
    case kOpCompare:
      switch (operand) {
        case kCompareGreater: s.f = s.a > s.b; break;
        case kCompareLess: s.f = s.a < s.b; break;
        case kCompareEqual: s.f = s.a == s.b; break;
        case kCompareNotEqual: s.f = s.a != s.b; break;
        default: break;
      }
      break;
    case kOpAddToA: s.a = Wrap(s.a + operand); break;
    case kOpAddToB: s.b = Wrap(s.b + operand); break;
    case kOpAddAToB: s.b = Wrap(s.b + s.a); break;
    case kOpAddBToA: s.a = Wrap(s.a + s.b); break;
    case kOpCFromA: s.c = s.a; break;
    case kOpCFromB: s.c = s.b; break;
    // The operand is an unsigned byte, so setting a register gives 0 to 255; larger values have to
    // be built up by adding.
    case kOpSetA: s.a = operand; break;
    case kOpSetB: s.b = operand; break;
    case kOpSetC: s.c = operand; break;
    default: break;
  }
}

}  // namespace

void StartWaveScript(DataBlob script) {
  // Resets the cursor and registers left by the previous script. It has to precede the move, or it
  // would wipe the new data.
  waves.waveScript = WaveScript{};
  waves.waveScript.script = std::move(script);
  waves.waveScriptDone = 0;
  spawnTally = SpawnTally{};
  // The header is not read. A script that is no longer than that has no instructions at all.
  const uint32_t size = waves.waveScript.script.size;
  constexpr uint32_t kHeader = kWaveScriptHeaderBytes;
  // A script shorter than its header puts the cursor at its end, never beyond the data.
  waves.waveScript.cursor = size < kHeader ? size : kHeader;
  if (size <= kHeader) waves.waveScriptDone = 1;
}

std::string WaveScriptFileName(int16_t level) {
  if (level < 1 || level > 16) return "";
  return WaveScriptFile(level).c_str();
}

void LoadWaveScript(int16_t level) {
  DataBlob script{};
  const std::string name = WaveScriptFileName(level);
  if (!name.empty()) LoadDataBlob(script, name.c_str(), kLargestWaveScriptBytes);
  StartWaveScript(std::move(script));
}

bool WaveScriptWhole(std::span<const uint8_t> file) {
  if (file.size() < kWaveScriptHeaderBytes) return false;  // the header itself is cut
  // A script may simply end: the interpreter is done after the last instruction, as after
  // an end-of-script one. Only an instruction cut off by the end of the file is damage.
  size_t at = kWaveScriptHeaderBytes;
  while (at < file.size()) {
    if (at + 2 > file.size()) return false;  // half an instruction
    const uint8_t opcode = file[at], operand = file[at + 1];
    at += 2 + 2 * static_cast<size_t>(WaveWordsAfter(opcode, operand));
    if (at > file.size()) return false;                // its words run past the end
    if (EndsWaveScript(opcode, operand)) return true;  // what follows is never run
  }
  return true;
}

bool WaveScriptFileWhole(int16_t level) {
  const std::string name = WaveScriptFileName(level);
  if (name.empty()) return false;
  DataBlob script{};
  LoadDataBlob(script, name.c_str(), kLargestWaveScriptBytes);
  const bool whole = script.data != nullptr && WaveScriptWhole({script.data.get(), script.size});
  FreeDataBlob(script);
  return whole;
}

void RunWaveScript() {
  for (;;) {
    // Tested between instructions only. Reading the last pair already sets the flag, yet that
    // instruction still executes and the loop ends here on its next round.
    if (waves.waveScriptDone) return;
    waves.waveScript.stepEnd = 0;

    uint8_t opcode = 0;
    uint8_t operand = 0;
    if (!FetchPair(&opcode, &operand)) return;

    uint16_t words[kMaxWaveWords] = {};
    const int count = WaveWordsAfter(opcode, operand);
    for (int i = 0; i < count; ++i) {
      uint8_t high = 0;
      uint8_t low = 0;
      if (!FetchPair(&high, &low)) return;  // cut off: the instruction is dropped
      words[i] = WaveWord(high, low);
    }

    Execute(opcode, operand, words);
    if (waves.waveScript.stepEnd) return;
  }
}

void FreeWaveScript() {
  FreeDataBlob(waves.waveScript.script);
  waves.waveScript.cursor = 0;
}
