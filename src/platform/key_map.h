// What a key of the keyboard gives the game. The key table above this layer is indexed by
// the keys the game reads (D fires, F1 uses the first special, ...); the player's bindings
// route other keys onto those, so the game itself never hears of a binding.
//
// A key with routes gives the game every key it is routed to (a key bound twice does both
// things); a key the game reads that no route names (D after fire went to SPACE) gives
// nothing; every other key gives itself. Without routes every key gives itself.
#pragma once
#include <cstdint>
#include <span>

namespace platform {

struct KeyRoute {
  uint16_t key;      // the key pressed
  uint16_t gameKey;  // the key the game is told of
};

// Replaces the routes; `claimedKeys` are the game's keys that give nothing unless routed.
void SetKeyRoutes(std::span<const KeyRoute> routes, std::span<const uint16_t> claimedKeys);
// Back to every key giving itself, with no key held.
void ResetKeyRoutes();
// A key of the keyboard went down or up (a repeat is another down): posts the game's key
// messages for it. A game key that two held keys give goes up when the last of them does.
// False when the key gives the game nothing.
bool PostKey(uint32_t code, bool down);

// While capturing, the next key of the keyboard that goes down is kept for TakeCapturedKey
// and gives the game nothing: the options window asks which key an action should have.
// F12 is never captured (it always ends the program), nor a controller's input.
void CaptureNextKey(bool on);
// The key captured since CaptureNextKey(true), or -1; capturing stops once one is taken.
int TakeCapturedKey();

}  // namespace platform
