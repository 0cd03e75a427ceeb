/*
 * Holds the window mode in one shared record: ChangeWindowMode passes a wanted mode to the back
 * end's changer, NoteWindowMode records a mode that came about otherwise, and StartWindowMode
 * resets the record, dropping a player's change not yet taken.
 */
#include "platform/window_mode.h"

#include <string>

#include "platform/platform.h"

namespace platform {
namespace {

struct WindowModeState {
  WindowMode mode;
  WindowModeChanger changer = nullptr;
  bool changedByPlayer = false;
};
WindowModeState windowMode;

void TraceMode(const WindowMode& mode) {
  Trace("window " + std::string(mode.fullscreen ? "fullscreen" : "windowed") + " scale " + std::to_string(mode.scale));
}

}  // namespace

WindowMode CurrentWindowMode() { return windowMode.mode; }

void ChangeWindowMode(const WindowMode& mode) {
  if (mode == windowMode.mode) return;
  // Stored before the changer runs, so a changer that calls NoteWindowMode has the last word, and
  // the trace shows its mode.
  windowMode.mode = mode;
  if (windowMode.changer != nullptr) windowMode.changer(mode);
  TraceMode(windowMode.mode);
}

bool TakePlayerWindowModeChange() {
  const bool changed = windowMode.changedByPlayer;
  windowMode.changedByPlayer = false;
  return changed;
}

void StartWindowMode(const WindowMode& mode, WindowModeChanger changer) {
  windowMode = WindowModeState{mode, changer, false};
}

void NoteWindowMode(const WindowMode& mode, bool byPlayer) {
  windowMode.mode = mode;
  // A later report that is not the player's must not wipe out a change still waiting to be taken.
  windowMode.changedByPlayer = windowMode.changedByPlayer || byPlayer;
  TraceMode(mode);
}

}  // namespace platform
