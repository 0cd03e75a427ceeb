// The game controller, turned into what the keyboard and the mouse give: its buttons and
// the left stick become key messages (through the same routes as the keys, platform/
// key_map.h), the left stick also moves the pointer and A is also the left mouse button.
// Above this layer nothing knows of a controller. The SDL backend feeds it from SDL's
// GameController events, the Win32 one from XInput (platform/xinput_map.h), the headless
// runner from its "pad" commands.
//
//   left stick, D-pad   arrow keys          A      D (fire), and the left button
//   B                   L (dock)            X, Y   F1, F2 (specials)
//   right shoulder      F3                  Back   Escape
//   Start               the pause key
//
// The pointer moves while the stick is held beyond the dead zone, faster the further it
// is pushed; a move of the mouse takes the pointer back.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/key_map.h"

namespace platform {

enum class PadButton : uint8_t {
  A,
  B,
  X,
  Y,
  Back,
  Start,
  LeftShoulder,
  RightShoulder,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
};
inline constexpr int kPadButtons = 12;
enum class PadAxis : uint8_t { LeftX, LeftY, RightX, RightY };
inline constexpr int kPadAxes = 4;

// SDL's names: "a", "dpleft", ... and "leftx", ...; -1 for any other name.
int PadButtonFromName(std::string_view name);
int PadAxisFromName(std::string_view name);

// Key codes beyond the game's key table stand for the controller's buttons and stick
// directions in the key routes.
inline constexpr uint32_t kPadKeyBase = 1024;
inline constexpr uint32_t kPadKeyCodes = 32;
std::span<const KeyRoute> PadRoutes();

// How far (of 32767) the stick must be pushed before it counts.
void SetPadDeadZone(int deadZone);
void PadButtonChanged(PadButton button, bool down);
// value -32768 to 32767.
void PadAxisMoved(PadAxis axis, int value);
// The controller is gone: whatever it held goes up.
void ReleasePad();
// Back to start-up: no controller input at all.
void ResetPad();

// The pointer: `x`, `y` hold what the mouse gives and become the controller's pointer
// while that is the more recent. Advance moves it by the time since the last call.
void PadPointer(int* x, int* y);
void AdvancePadPointer(uint32_t now, int mouseX, int mouseY);
bool PadLeftButtonDown();

}  // namespace platform
