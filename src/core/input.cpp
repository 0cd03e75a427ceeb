#include "core/input.h"

#include "platform/platform.h"

std::array<uint8_t, 1024> KeyState{};

namespace {

// Keys that went down since the game last looked, with or without coming up again.
std::array<uint8_t, 1024> keyPressedUnseen{};
bool anyKeyPressedUnseen = false;
// The buttons' press counts when the game last looked.
uint32_t buttonPressesSeen[3] = {};

constexpr platform::MouseButton kButtons[3] = {platform::MouseButton::Left, platform::MouseButton::Right,
                                               platform::MouseButton::Middle};

}  // namespace

void NoteKeyDown(uint32_t virtualKey) {
  if (virtualKey >= KeyState.size()) return;
  // Key repeat only rewrites the 1: it is no new press.
  if (!KeyState[virtualKey]) {
    keyPressedUnseen[virtualKey] = 1;
    anyKeyPressedUnseen = true;
  }
  KeyState[virtualKey] = 1;
}

void NoteKeyUp(uint32_t virtualKey) {
  if (virtualKey < KeyState.size()) KeyState[virtualKey] = 0;
}

uint8_t IsKeyDown(uint16_t virtualKey) {
  return virtualKey < KeyState.size() ? KeyState[virtualKey] | keyPressedUnseen[virtualKey] : 0;
}

void GetMousePosition(int16_t* x, int16_t* y) {
  int px = 0, py = 0;
  platform::GetPointer(&px, &py);
  *x = static_cast<int16_t>(px);
  *y = static_cast<int16_t>(py);
}

bool AnyMouseButtonDown() {
  for (int i = 0; i < 3; ++i)
    if (platform::ButtonDown(kButtons[i]) || platform::ButtonPresses(kButtons[i]) != buttonPressesSeen[i]) return true;
  return false;
}

void InputLooked() {
  if (anyKeyPressedUnseen) keyPressedUnseen.fill(0);
  anyKeyPressedUnseen = false;
  for (int i = 0; i < 3; ++i) buttonPressesSeen[i] = platform::ButtonPresses(kButtons[i]);
}

void ResetInput() {
  KeyState.fill(0);
  keyPressedUnseen.fill(0);
  anyKeyPressedUnseen = false;
  for (int i = 0; i < 3; ++i) buttonPressesSeen[i] = platform::ButtonPresses(kButtons[i]);
}
