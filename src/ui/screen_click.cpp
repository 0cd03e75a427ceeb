#include "core/input.h"
#include "core/screen_state.h"
#include "ui/window_system.h"

bool ScreenClicked() {
  int16_t x = 0, y = 0;
  GetMousePosition(&x, &y);
  // A click meant for a dialog never reaches the screen behind it: none while a dialog's
  // close box, button or title bar is held or dragged, none over a shown dialog.
  if (press.pressState != kPressNone) return false;
  if (IsPointOverDialog(x, y)) return false;
  return AnyMouseButtonDown();
}

void WaitForButtonRelease() {
  // Keeps the click that closed one screen from acting on the next one.
  if (!ScreenClicked()) screen.screenState = screen.resumeState;
}
