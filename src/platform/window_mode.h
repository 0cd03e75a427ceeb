// Full screen or a window, and the window's scale: what the player chose, kept while the
// program runs, changed by Alt+Enter or the options window and remembered in Controls.cfg.
#pragma once

namespace platform {

struct WindowMode {
  bool fullscreen = true;
  int scale = 0;  // whole factor of the 640 x 480 picture; 0 = the largest that fits
};
inline bool operator==(const WindowMode& a, const WindowMode& b) {
  return a.fullscreen == b.fullscreen && a.scale == b.scale;
}

// The mode in force now. A back end without windows keeps the one it was started with.
WindowMode CurrentWindowMode();
// Puts the window into `mode` (where the back end cannot, the mode is only noted; it then
// takes effect at the next start).
void ChangeWindowMode(const WindowMode& mode);
// True once after the player changed the mode himself (Alt+Enter), so it can be remembered.
bool TakePlayerWindowModeChange();

// For the back ends: how this one changes its mode (null: it cannot), and news of a mode
// that came about otherwise (byPlayer: the player's own key).
using WindowModeChanger = void (*)(const WindowMode& mode);
void StartWindowMode(const WindowMode& mode, WindowModeChanger changer);
void NoteWindowMode(const WindowMode& mode, bool byPlayer);

}  // namespace platform
