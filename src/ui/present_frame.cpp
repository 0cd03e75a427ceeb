/*
 * Ends a frame, with the pointer drawn last so that it covers the dialogs.
 */
#include "core/screen_state.h"
#include "gfx/frame.h"
#include "ui/window_system.h"

void PresentFrame() {
  if (screen.windowSystemActive == 1) {
    DrawDialogs();
    HandleDialogMouse();
    DrawMousePointer();
  }
  FlipFrame();
}
