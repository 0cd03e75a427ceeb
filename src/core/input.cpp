#include "core/input.h"

#include "platform/platform.h"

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
