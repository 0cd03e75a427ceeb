// The wave script files, Data/ABD/01.abd to 16.abd: a 4-byte header, then instructions of an
// opcode byte and an operand byte, some followed by 16-bit words, high byte first. The game
// runs them step by step as the level scrolls; the data generator writes and checks them.
#pragma once
#include <cstdint>

// The header: a tag, the format's version and the mission's number. The game skips it.
inline constexpr int kWaveScriptHeaderBytes = 4;
inline constexpr uint8_t kWaveScriptTag0 = 'K', kWaveScriptTag1 = 'W';
inline constexpr uint8_t kWaveScriptVersion = 1;
// The longest wave script a reader takes (the data set's are near 1 KB).
inline constexpr uint32_t kLargestWaveScriptBytes = 64u << 10;

enum WaveOpcode : uint8_t {
  kOpControl = 0,    // the operand says what: one of WaveControl
  kOpCompare = 160,  // f = a ? b, the operand one of WaveCompare
  kOpAddToA = 177,   // a += operand
  kOpAddToB = 178,   // b += operand
  kOpAddAToB = 179,  // b += a
  kOpAddBToA = 180,  // a += b
  kOpCFromA = 224,
  kOpCFromB = 225,
  kOpSetA = 240,  // a = operand
  kOpSetB = 241,
  kOpSetC = 250,
};

// The operands of kOpControl.
enum WaveControl : uint8_t {
  kPlaceObject = 1,  // three words: what, x, y (a big enemy or a crystal)
  kSpawnEnemy = 2,   // two words: enemy kind, path number
  kSkipSeven = 3,    // seven words that are not used
  kEndStep = 253,
  kEndScript = 254,
  kEndStepToo = 255,  // ends the step as 253 does; the generator writes this one
};

// The operands of kOpCompare.
enum WaveCompare : uint8_t { kCompareGreater = 0, kCompareLess = 1, kCompareEqual = 2, kCompareNotEqual = 3 };

// What kPlaceObject places: big enemies 0 to 3 as 20 to 23, crystals of kind 1 to 6 as 80 to 85.
inline constexpr int kFirstBigEnemyObject = 20, kBigEnemyObjects = 4;
inline constexpr int kFirstCrystalObject = 80, kCrystalObjects = 6;
// Enemy kinds that kSpawnEnemy brings.
inline constexpr int kFirstScriptEnemyKind = 1, kLastScriptEnemyKind = 14;

constexpr bool IsBigEnemyObject(int what) {
  return what >= kFirstBigEnemyObject && what < kFirstBigEnemyObject + kBigEnemyObjects;
}
constexpr bool IsCrystalObject(int what) {
  return what >= kFirstCrystalObject && what < kFirstCrystalObject + kCrystalObjects;
}
constexpr int BigEnemyOfObject(int what) { return what - kFirstBigEnemyObject; }        // 0 to 3
constexpr int CrystalKindOfObject(int what) { return what - kFirstCrystalObject + 1; }  // 1 to 6
constexpr int BigEnemyObject(int bigEnemy) { return kFirstBigEnemyObject + bigEnemy; }
constexpr int CrystalObject(int crystalKind) { return kFirstCrystalObject + crystalKind - 1; }

// The most words that follow one instruction.
inline constexpr int kMaxWaveWords = 7;

// How many words follow the instruction.
constexpr int WaveWordsAfter(uint8_t opcode, uint8_t operand) {
  if (opcode != kOpControl) return 0;
  switch (operand) {
    case kPlaceObject: return 3;
    case kSpawnEnemy: return 2;
    case kSkipSeven: return 7;
    default: return 0;
  }
}

constexpr bool EndsWaveStep(uint8_t opcode, uint8_t operand) {
  return opcode == kOpControl && (operand == kEndStep || operand == kEndStepToo);
}
constexpr bool EndsWaveScript(uint8_t opcode, uint8_t operand) { return opcode == kOpControl && operand == kEndScript; }

// An instruction as the 16-bit word it is stored as, opcode in the high byte.
constexpr uint16_t WaveInstruction(uint8_t opcode, uint8_t operand) {
  return static_cast<uint16_t>((opcode << 8) | operand);
}
constexpr uint16_t WaveWord(uint8_t high, uint8_t low) { return static_cast<uint16_t>((high << 8) | low); }
