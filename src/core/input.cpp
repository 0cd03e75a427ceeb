/*
 * Merges recorded key messages and polled mouse buttons into "down or just tapped" answers.
 * IsKeyDown and AnyMouseButtonDown clear nothing, so several readers in one frame agree.
 * InputLooked must come after them, as it drops the unseen presses and takes the current button
 * counts as seen.
 */
#include "core/input.h"

#include "platform/platform.h"

InputState input;

namespace {

constexpr platform::MouseButton kButtons[3] = {platform::MouseButton::Left, platform::MouseButton::Right,
                                               platform::MouseButton::Middle};

}  // namespace

void NoteKeyDown(uint32_t virtualKey) {
  if (virtualKey >= input.KeyState.size()) return;
  // Key repeat only rewrites the 1: it is no new press.
  if (!input.KeyState[virtualKey]) {
    input.keyPressedUnseen[virtualKey] = 1;
    input.anyKeyPressedUnseen = true;
  }
  input.KeyState[virtualKey] = 1;
}

void NoteKeyUp(uint32_t virtualKey) {
  // The unseen mark stays set, so a tap released before the next look still reads as down.
  if (virtualKey < input.KeyState.size()) input.KeyState[virtualKey] = 0;
}

uint8_t IsKeyDown(uint16_t virtualKey) {
  return virtualKey < input.KeyState.size() ? input.KeyState[virtualKey] | input.keyPressedUnseen[virtualKey] : 0;
}

void GetMousePosition(int16_t* x, int16_t* y) {
  int px = 0, py = 0;
  platform::GetPointer(&px, &py);
  *x = static_cast<int16_t>(px);
  *y = static_cast<int16_t>(py);
}

bool AnyMouseButtonDown() {
  for (int i = 0; i < 3; ++i)
    if (platform::ButtonDown(kButtons[i]) || platform::ButtonPresses(kButtons[i]) != input.buttonPressesSeen[i])
      return true;
  return false;
}

void InputLooked() {
  if (input.anyKeyPressedUnseen) input.keyPressedUnseen.fill(0);
  input.anyKeyPressedUnseen = false;
  for (int i = 0; i < 3; ++i) input.buttonPressesSeen[i] = platform::ButtonPresses(kButtons[i]);
}

void ResetInput() {
  input.KeyState.fill(0);
  input.keyPressedUnseen.fill(0);
  input.anyKeyPressedUnseen = false;
  // Taking the current counts instead of zero keeps earlier clicks from reading as new.
  for (int i = 0; i < 3; ++i) input.buttonPressesSeen[i] = platform::ButtonPresses(kButtons[i]);
}
