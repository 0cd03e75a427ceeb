// The game's own message box for what the player must be told where the system's box cannot be
// shown (start-up failures, and any later notice sent to platform::ShowMessageBox): drawn by the
// window system in its built-in font on a black screen, so it needs no data file.
#pragma once

// Shows the caption and the text in a window with an "Ok!" button on the game's display until
// the player answers: Ok, Return, Escape, or the window's close (which is handed on to the game).
// False when there is no display to show it on. Given to the platform layer at start-up
// (platform::SetOwnMessageBox), which calls it where the system's box fails.
bool ShowOwnMessageBox(const char* caption, const char* text);
