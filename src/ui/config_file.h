// The configuration file "Kestrel.cfg" in the working directory: the five settings as
// "key value" lines, read at start-up and written when the settings dialog is confirmed.
//
//   Sound 1
//   Music 1
//   RotateMouse 0
//   WindowColor 1
//   TranspWin 0
//
// The file is outside input: it is read in one bounded piece, words are looked at in
// place and never copied into fixed buffers, and a word or a number that does not fit
// leaves its setting as it was.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

inline constexpr const char* kConfigFileName = "Kestrel.cfg";

// Only this much of the file is read; the rest, and a word cut off at the limit, is ignored.
inline constexpr size_t kConfigReadLimit = 64 * 1024;
// Longer keys and values are skipped with their pair.
inline constexpr size_t kConfigKeyLimit = 79;
inline constexpr size_t kConfigValueLimit = 255;

// Reads the file into the settings, or, when there is none, writes one with the values the
// settings hold now. Afterwards a window colour outside 0 to 2 is 1.
void ReadConfig();
// Writes the five lines with the current values as the file's new contents, replacing the
// old file whole (through "Kestrel.cfg.new"). False when the file could not be written: the
// settings then stay in memory only and the old file as it was.
bool WriteConfig();

// Applies the settings found in the text of a configuration file: blank-separated words
// taken in pairs, key then value; unknown keys are skipped with their value. Keys compare
// case-sensitively. Leaves the window colour as read (ReadConfig corrects it).
void ApplyConfigText(std::span<const uint8_t> text);

// The number at the start of a value, as the standard text-to-integer conversion reads it:
// an optional sign and the leading decimal digits, 0 when there are none. Values beyond
// the 32-bit range stop at its ends instead of wrapping.
int32_t ConfigNumber(std::span<const uint8_t> value);
