// What the page's own JavaScript (web_page.js) does for the backend: the canvas, the
// animation frames, the full-screen switch, the message box overlay and the player's files.
#pragma once
#include <cstdint>

namespace platform::web {
// Ends the runtime with this exit status: the page hears of it (Module.onExit).
void EndProgram(int status);
// Shows the touch screen's flight controls while a flight runs (told every frame).
void FlightRunning(bool flying);
}  // namespace platform::web

extern "C" {
// Hooks the page's keyboard, pointer and focus events up to the game and sizes the canvas.
void kestrel_page_start(const char* title);
// Draws the rectangle (x, y, width, height) of 640 x 480 RGBA pixels (R, G, B, A bytes,
// rows of 640) on the canvas.
void kestrel_page_present(const uint8_t* rgba, int x, int y, int width, int height);
// Sleeps until the browser's next animation frame, or with `milliseconds` above 0 for that
// long; the page's events are handled meanwhile.
void kestrel_page_wait_frame(int milliseconds);
// 1 when the page keeps the player's files in the browser's storage (not under node).
int kestrel_page_keeps_files();
// Renames `from` over `to` and returns once `to` is in the browser's storage (1), or, when it
// could not be written there, has been put back as it was (0).
int kestrel_page_replace_file(const char* from, const char* to);
// Shows (1) or hides (0) the on-screen flight controls of a touch screen.
void kestrel_page_flight_controls(int shown);
// Shows the message overlay; with `wait` set, returns only when the player has closed it.
void kestrel_page_message_box(const char* caption, const char* text, int wait);
}
