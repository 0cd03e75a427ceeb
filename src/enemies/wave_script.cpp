#include "enemies/wave_script.h"

#include <cstdio>

#include "enemies/spawn.h"

WaveScript waveScript{};
uint8_t waveScriptDone = 0;

namespace {

// Opcodes and operands of the instruction set.
constexpr uint8_t kOpControl = 0;
constexpr uint8_t kPlaceObject = 1;
constexpr uint8_t kSpawnEnemy = 2;
constexpr uint8_t kSkipSeven = 3;
constexpr uint8_t kEndStep = 253;
constexpr uint8_t kEndScript = 254;
constexpr uint8_t kEndStepToo = 255;
constexpr uint8_t kOpCompare = 160;
constexpr uint8_t kOpAddToA = 177;
constexpr uint8_t kOpAddToB = 178;
constexpr uint8_t kOpAddAToB = 179;
constexpr uint8_t kOpAddBToA = 180;
constexpr uint8_t kOpCFromA = 224;
constexpr uint8_t kOpCFromB = 225;
constexpr uint8_t kOpSetA = 240;
constexpr uint8_t kOpSetB = 241;
constexpr uint8_t kOpSetC = 250;

constexpr int kMaxWords = 7;

// Reads the next two bytes of the script. Returns false, and ends the script, when they are
// not both inside the data. Reaching the end of the data ends the script too, but what was
// read is still used.
bool FetchPair(uint8_t* first, uint8_t* second) {
  const uint32_t size = waveScript.script.size;
  if (waveScript.script.data == nullptr || size < 2 || waveScript.cursor > size - 2) {
    waveScriptDone = 1;
    return false;
  }
  *first = waveScript.script.data[waveScript.cursor];
  *second = waveScript.script.data[waveScript.cursor + 1];
  waveScript.cursor += 2;
  if (waveScript.cursor >= size) waveScriptDone = 1;
  return true;
}

int WordsAfter(uint8_t opcode, uint8_t operand) {
  if (opcode != kOpControl) return 0;
  switch (operand) {
    case kPlaceObject: return 3;
    case kSpawnEnemy: return 2;
    case kSkipSeven: return 7;
    default: return 0;
  }
}

void PlaceObject(int16_t what, int16_t x, int16_t y) {
  if (what >= 20 && what <= 23) {
    SpawnBigEnemy(static_cast<int16_t>(what - 20));
  } else if (what >= 80 && what <= 85) {
    SpawnCrystal(static_cast<int16_t>(what - 79), x, y);
  }
}

int16_t Wrap(int value) { return static_cast<int16_t>(value); }

void Execute(uint8_t opcode, uint8_t operand, const uint16_t* words) {
  WaveScript& s = waveScript;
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
          waveScriptDone = 1;
          s.stepEnd = 1;
          break;
        default:  // the seven skipped words and every other operand do nothing
          break;
      }
      break;
    case kOpCompare:
      switch (operand) {
        case 0: s.f = s.a > s.b; break;
        case 1: s.f = s.a < s.b; break;
        case 2: s.f = s.a == s.b; break;
        case 3: s.f = s.a != s.b; break;
        default: break;
      }
      break;
    case kOpAddToA: s.a = Wrap(s.a + operand); break;
    case kOpAddToB: s.b = Wrap(s.b + operand); break;
    case kOpAddAToB: s.b = Wrap(s.b + s.a); break;
    case kOpAddBToA: s.a = Wrap(s.a + s.b); break;
    case kOpCFromA: s.c = s.a; break;
    case kOpCFromB: s.c = s.b; break;
    case kOpSetA: s.a = operand; break;
    case kOpSetB: s.b = operand; break;
    case kOpSetC: s.c = operand; break;
    default: break;
  }
}

}  // namespace

void StartWaveScript(DataBlob script) {
  FreeDataBlob(waveScript.script);
  waveScript = WaveScript{};
  waveScript.script = script;
  waveScriptDone = 0;
  spawnTally = SpawnTally{};
  // The first four bytes are a header nobody reads. A script that is no longer than that has
  // no instructions at all.
  const uint32_t size = waveScript.script.size;
  waveScript.cursor = size < 4 ? size : 4;
  if (size <= 4) waveScriptDone = 1;
}

std::string WaveScriptFileName(int16_t level) {
  if (level < 1 || level > 16) return "";
  char name[32];
  std::snprintf(name, sizeof name, "Data/ABD/%02d.abd", int{level});
  return name;
}

void LoadWaveScript(int16_t level) {
  DataBlob script{};
  const std::string name = WaveScriptFileName(level);
  if (!name.empty()) LoadDataBlob(script, name.c_str());
  StartWaveScript(script);
}

bool WaveScriptWhole(std::span<const uint8_t> file) {
  size_t at = 4;  // past the header
  while (at + 2 <= file.size()) {
    const uint8_t opcode = file[at], operand = file[at + 1];
    at += 2 + 2 * static_cast<size_t>(WordsAfter(opcode, operand));
    if (at > file.size()) return false;  // its words run past the end
    if (opcode == kOpControl && operand == kEndScript) return true;
  }
  return false;
}

bool WaveScriptFileWhole(int16_t level) {
  const std::string name = WaveScriptFileName(level);
  if (name.empty()) return false;
  DataBlob script{};
  LoadDataBlob(script, name.c_str());
  const bool whole = script.data != nullptr && WaveScriptWhole({script.data, script.size});
  FreeDataBlob(script);
  return whole;
}

void RunWaveScript() {
  for (;;) {
    if (waveScriptDone) return;
    waveScript.stepEnd = 0;

    uint8_t opcode = 0;
    uint8_t operand = 0;
    if (!FetchPair(&opcode, &operand)) return;

    uint16_t words[kMaxWords] = {};
    const int count = WordsAfter(opcode, operand);
    for (int i = 0; i < count; ++i) {
      uint8_t high = 0;
      uint8_t low = 0;
      if (!FetchPair(&high, &low)) return;  // cut off: the instruction is dropped
      words[i] = static_cast<uint16_t>((high << 8) | low);
    }

    Execute(opcode, operand, words);
    if (waveScript.stepEnd) return;
  }
}

void FreeWaveScript() {
  FreeDataBlob(waveScript.script);
  waveScript.cursor = 0;
}
