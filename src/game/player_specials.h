// Special power-ups: spending them, their timed effects and the bottom-bar status icons.
#pragma once
#include <array>
#include <cstdint>

// Timed specials that are running, and the clock at which each started.
extern uint8_t rapidFireOn;
extern uint8_t doubleLaserOn;
extern uint8_t special4On;
extern uint8_t special5On;
extern uint32_t rapidFireSince;
extern uint32_t doubleLaserSince;
extern uint32_t special4Since;
extern uint32_t special5Since;

inline constexpr int kStatusIconSlots = 8;
// Icon codes shown in the bottom bar, 0 = free; slot s is drawn at x = 28 (7 - s).
extern std::array<uint16_t, kStatusIconSlots> statusIconCodes;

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
