// A controller read through XInput on Windows, handed to the controller mapping of every build
// (platform/pad_map.h) as SDL's GameController events are on Linux. The record holds the fields
// of XInput's XINPUT_GAMEPAD as XInput gives them; the Win32 back end reads one each tick
// (win32/win32_xinput.cpp), a test makes them up. No system header here.
#pragma once
#include <cstdint>

namespace platform {

// XInput's button bits.
inline constexpr uint16_t kXInputDpadUp = 0x0001;
inline constexpr uint16_t kXInputDpadDown = 0x0002;
inline constexpr uint16_t kXInputDpadLeft = 0x0004;
inline constexpr uint16_t kXInputDpadRight = 0x0008;
inline constexpr uint16_t kXInputStart = 0x0010;
inline constexpr uint16_t kXInputBack = 0x0020;
inline constexpr uint16_t kXInputLeftShoulder = 0x0100;
inline constexpr uint16_t kXInputRightShoulder = 0x0200;
inline constexpr uint16_t kXInputA = 0x1000;
inline constexpr uint16_t kXInputB = 0x2000;
inline constexpr uint16_t kXInputX = 0x4000;
inline constexpr uint16_t kXInputY = 0x8000;

// XInputPad{} is a controller at rest.
struct XInputPad {
  uint16_t buttons = 0;
  int16_t leftX = 0, leftY = 0;  // XInput's sticks: up is positive
  int16_t rightX = 0, rightY = 0;
};

// Hands the mapping what changed from `before` to `now`.
void FeedXInputPad(const XInputPad& before, const XInputPad& now);

}  // namespace platform
