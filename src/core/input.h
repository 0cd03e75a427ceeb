// Keyboard and mouse, polled once per frame. A key or button that went down and came up
// again before the game looked still reads as down the next time it looks, and as up after
// that: a quick tap or a touchpad's instant click is never lost. "Looking" is one control
// step of a flight, one frame of the other screens (InputLooked), and the start and the end
// of a pause, so that a key tapped while the game is paused never acts.
#pragma once
#include <array>
#include <cstdint>

// Virtual-key codes the game reads.
enum : uint16_t {
  kKeyShift = 0x10,
  kKeyControl = 0x11,
  kKeyEscape = 0x1B,
  kKeyReturn = 0x0D,
  kKeyPause = 0x13,  // pauses the flight screens (P and the gamepad's Start give it too)
  kKeySpace = 0x20,
  kKeyLeft = 0x25,
  kKeyUp = 0x26,
  kKeyRight = 0x27,
  kKeyDown = 0x28,
  kKeyPrintScreen = 0x2C,  // saves a screenshot (F11 gives it too)
  kKeyD = 0x44,
  kKeyE = 0x45,
  kKeyH = 0x48,  // opens the controls page on the title menu (the Help binding gives it)
  kKeyL = 0x4C,
  kKeyP = 0x50,
  kKeyY = 0x59,
  kKeyZ = 0x5A,
  kKeyF1 = 0x70,
  kKeyF2 = 0x71,
  kKeyF3 = 0x72,
  kKeyF11 = 0x7A,
  kKeyF12 = 0x7B,
};

struct InputState {
  // 1 while the key is down, indexed by virtual-key code.
  std::array<uint8_t, 1024> KeyState{};
  // Keys that went down since the game last looked, with or without coming up again.
  std::array<uint8_t, 1024> keyPressedUnseen{};
  bool anyKeyPressedUnseen = false;
  // The buttons' press counts when the game last looked.
  uint32_t buttonPressesSeen[3] = {};
};
extern InputState input;

// The window procedure's record of key messages (codes outside the table are ignored).
void NoteKeyDown(uint32_t virtualKey);
void NoteKeyUp(uint32_t virtualKey);

// 1 while the key is down, or when it went down since the game last looked.
uint8_t IsKeyDown(uint16_t virtualKey);
void GetMousePosition(int16_t* x, int16_t* y);
// True while a button is down, or when one went down since the game last looked.
bool AnyMouseButtonDown();
// The game has looked at the keys and buttons: a press that is over reads as up from now on.
void InputLooked();
// Forgets every key and press: all keys up (start-up).
void ResetInput();
