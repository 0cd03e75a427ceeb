// Special power-ups: spending them, their timed effects and the bottom-bar status icons.
#pragma once
#include <array>
#include <cstdint>

inline constexpr int kStatusIconSlots = 8;

// Timed specials that are running, the clock at which each started, and the status icons;
// ActiveSpecials{} is none running and no icon shown.
struct ActiveSpecials {
  uint8_t rapidFireOn = 0;
  uint8_t doubleLaserOn = 0;
  uint8_t special4On = 0;
  uint8_t special5On = 0;
  uint32_t rapidFireSince = 0;
  uint32_t doubleLaserSince = 0;
  uint32_t special4Since = 0;
  uint32_t special5Since = 0;
  // Icon codes shown in the bottom bar, 0 = free; slot s is drawn at x = 28 (7 - s).
  std::array<uint16_t, kStatusIconSlots> statusIconCodes{};
};
extern ActiveSpecials activeSpecials;

inline constexpr uint32_t kRapidFireMs = 20000;
inline constexpr uint32_t kDoubleLaserMs = 10000;
inline constexpr uint32_t kSpecial4Ms = 30000;
inline constexpr uint32_t kSpecial5Ms = 10000;

// Spends a held special of key Fn (n = 1 to 3) and starts it, even when it already runs.
void UseSpecial(int16_t n);
// Starts special |n| (1 to 6).
void ActivateSpecial(int16_t n);
// Ends the timed specials whose time is over.
void UpdateSpecials();
// Stores the code in the highest free slot; nothing when all are taken.
void AddStatusIcon(uint16_t code);
// Clears every slot holding the code.
void RemoveStatusIcon(uint16_t code);
// Clears all timed specials and icons without undoing their effects (mission start).
void ResetSpecials();
