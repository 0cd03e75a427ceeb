// Minimal frames for the screens whose own frame functions are not written yet: each
// clears the back buffer and presents it. A screen's real frame function replaces its
// line here.
#include "editor/level_editor.h"
#include "gfx/frame.h"

#include <cstring>

namespace {

void ClearAndPresent() {
  if (LockFrame()) {
    for (int y = 0; y < screenTarget.height; ++y)
      std::memset(screenTarget.pixels + static_cast<size_t>(y) * screenTarget.pitch, 0, screenTarget.width);
    UnlockFrame();
  }
  PresentFrame();
}

}  // namespace

void LevelEditorFrame() { ClearAndPresent(); }
