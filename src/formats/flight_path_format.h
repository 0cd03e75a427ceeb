// The flight path files, Data/NEMO/01.nem to 38.nem: points of two 16-bit signed words, x then
// y, high byte first, one point per game step, ended by a point whose x is the end marker.
// Ordinary enemies fly them; the data generator writes and checks them.
#pragma once
#include <cstdint>

inline constexpr int kPathFileCount = 38;
inline constexpr int kPathPointBytes = 4;  // x at +0, y at +2
// The longest path file a reader takes (the data set's are near 2 KB).
inline constexpr uint32_t kLargestPathFileBytes = 64u << 10;
// A point whose x is this ends a path; its y is not used (the generator writes 0).
inline constexpr int16_t kPathEnd = 0x1FFF;

constexpr int16_t PathWord(uint8_t high, uint8_t low) { return static_cast<int16_t>((high << 8) | low); }
