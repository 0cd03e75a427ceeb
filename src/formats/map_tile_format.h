// How the bytes of the level maps and of the star map name their tiles: byte b is tile
// number b - 20 and shows frame b - 19 of the map's tile picture (frames count from 1).
#pragma once
#include <cstdint>

inline constexpr uint8_t kFirstTileByte = 20;

// The tile number of a byte, wrapping as a byte does (bytes below 20 give 236 and up).
constexpr uint8_t TileNumberOfByte(uint8_t byte) { return static_cast<uint8_t>(byte - kFirstTileByte); }
constexpr uint16_t TileFrameOfByte(uint8_t byte) { return static_cast<uint16_t>(TileNumberOfByte(byte) + 1); }
constexpr int TileByteOfNumber(int tileNumber) { return tileNumber + kFirstTileByte; }
constexpr int TileByteOfFrame(int frame) { return frame + kFirstTileByte - 1; }
