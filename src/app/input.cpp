#include "app/input.h"

#include "platform/platform.h"
#include "ui/window_system.h"

std::array<uint8_t, 1024> KeyState{};

uint8_t IsKeyDown(uint16_t virtualKey) { return virtualKey < KeyState.size() ? KeyState[virtualKey] : 0; }

void GetMousePosition(int16_t* x, int16_t* y) {
  int px = 0, py = 0;
  platform::GetPointer(&px, &py);
  *x = static_cast<int16_t>(px);
  *y = static_cast<int16_t>(py);
}

bool AnyMouseButtonDown() {
  return platform::ButtonDown(platform::MouseButton::Left) || platform::ButtonDown(platform::MouseButton::Right) ||
         platform::ButtonDown(platform::MouseButton::Middle);
}

bool ScreenClicked() {
  int16_t x = 0, y = 0;
  GetMousePosition(&x, &y);
  // A click meant for a dialog never reaches the screen behind it: none while a dialog's
  // close box, button or title bar is held or dragged, none over a shown dialog.
  if (press.pressState != kPressNone) return false;
  if (IsPointOverDialog(x, y)) return false;
  return AnyMouseButtonDown();
}
