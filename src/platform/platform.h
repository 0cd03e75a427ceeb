// What the game needs of the system: one window with a message queue and a timer,
// an 8-bit paletted display with one back buffer, the pointer and its buttons, a
// millisecond clock, a modal message box and debug output. Sound and music are in
// platform/audio.h. Each system's backend (SDL2, Win32, the browser) implements it for play, the headless
// one for tests.
// Nothing here names a backend type.
#pragma once
#include <cstdint>
#include <string>

#include "base/game_palette.h"

namespace platform {

// ---- start-up ---------------------------------------------------------------------------

enum class Backend { Sdl, Win32, Web, Headless };
// The backend with a real window on this system: Win32 on Windows, the page's canvas in a
// browser, SDL elsewhere.
#ifdef _WIN32
constexpr Backend kWindowBackend = Backend::Win32;
#elif defined(__EMSCRIPTEN__)
constexpr Backend kWindowBackend = Backend::Web;
#else
constexpr Backend kWindowBackend = Backend::Sdl;
#endif

struct Options {
  Backend backend = kWindowBackend;
  bool fullscreen = true;          // SDL: start full screen (--windowed turns it off)
  int scale = 0;                   // SDL: whole-number scale of the 640 x 480 picture, 0 = largest that fits
  uint32_t tickMs = 1;             // headless: virtual milliseconds per timer tick
  bool faultDisplayMode = false;   // headless: the display refuses the mode
  bool faultNoSound = false;       // headless: no sound device
  bool faultNoMusic = false;       // headless: no sequencer
  bool faultNoMessageBox = false;  // the system's message box fails (the game's own box stands in)
  std::string tracePath;           // headless: where the trace goes; empty = no trace
};

// Chooses and starts the backend. Must be called once before anything else here.
void Start(const Options& options);
// Releases whatever the backend still holds (window, renderer, audio); called at exit.
void Shutdown();
// The program's last word: main returns what this returns. In a browser, where the game's
// loop has slept through the page's frames, returning from main no longer ends the program:
// this ends it there with the status.
int EndProgram(int status);
Backend ActiveBackend();

// ---- window and messages ----------------------------------------------------------------

enum class MessageType : uint8_t {
  Timer,        // one tick of the repeating timer
  KeyDown,      // code = virtual-key code
  KeyUp,        // code = virtual-key code
  Close,        // the window is to close (F12, quit request, window manager)
  Destroy,      // the window is gone
  MusicNotify,  // code = MusicNotifyCode of the sequencer
  Quit,         // ends the message loop
  FocusLost,    // the game window no longer has the keyboard (the game pauses)
};

// Completion codes of the music notice.
enum : uint32_t {
  kMusicNotifySuccessful = 1,  // the piece played to its end
  kMusicNotifySuperseded = 2,
  kMusicNotifyAborted = 4,
  kMusicNotifyFailure = 8,
};

struct Message {
  MessageType type = MessageType::Timer;
  uint32_t code = 0;
};

// Creates the one game window with its title. False when the system refuses.
bool CreateGameWindow(const char* className, const char* title);
void DestroyGameWindow();  // posts Destroy
bool GameWindowExists();

// Waits for the next message; false once Quit was taken. Never busy-waits.
bool GetMessage(Message& message);
// Thread-safe: may be called from the music thread.
void PostMessage(const Message& message);
void PostQuit();
// A repeating timer. Never more than one tick waits in the queue at a time.
void StartTimer(uint32_t intervalMs);

// ---- display ----------------------------------------------------------------------------

// Result codes of the display service. Ok is 0; the failure values are ours.
enum : uint32_t {
  kDisplayOk = 0,
  kDisplaySurfaceLost = 0x887601C2u,
  kDisplayWasStillDrawing = 0x8876021Cu,
  kDisplayModeRefused = 0x8876024Eu,
  kDisplayGenericError = 0x80004005u,
  kDisplayNoDriver = 0x88760190u,
};

// Steps of display start-up, each with a result code.
uint32_t DisplayCreate();        // the display driver object
uint32_t DisplaySetExclusive();  // exclusive full-screen use of the window
uint32_t DisplaySetMode(int width, int height, int bitsPerPixel);
uint32_t DisplayCreatePrimary();  // primary page with one back buffer
uint32_t DisplayGetBackBuffer();
void DisplaySetPalette(const PaletteColour* colours);  // 256 entries
void DisplayRelease();

enum class Page { Primary, Back };
// Locks a page: its pixel address and row pitch. Ok or an error code.
uint32_t DisplayLock(Page page, uint8_t** pixels, uint32_t* pitch);
void DisplayUnlock(Page page);
// Row pitch of the back buffer in bytes; kDisplayOk when known.
uint32_t DisplayBackBufferPitch(uint32_t* pitch);
// Shows the back buffer: kDisplayOk, kDisplaySurfaceLost, kDisplayWasStillDrawing or another error.
uint32_t DisplayFlip();
uint32_t DisplayRestore();
// Text in the layer's own default font, opaque background; colours are 0xRRGGBB.
// False when the page cannot be written.
bool DisplayTextOut(Page page, int x, int y, const char* text, uint32_t foreground, uint32_t background);

// ---- input and clock --------------------------------------------------------------------

// Pointer position in game pixels (0..639, 0..479).
void GetPointer(int* x, int* y);
enum class MouseButton { Left, Right, Middle };
// Button state as of the last message taken from the queue.
bool ButtonDown(MouseButton button);
// How many times the button has gone down since start (wraps): a press that came up again
// before anyone asked ButtonDown still counts here.
uint32_t ButtonPresses(MouseButton button);
// Milliseconds since start; wraps at 2^32.
uint32_t Milliseconds();
// Whether a flight is running, told every frame: a touch screen shows its flight controls
// (stick, fire, specials, dock, pause, Escape) only then. Nothing where there are none.
void FlightRunning(bool flying);

// ---- misc -------------------------------------------------------------------------------

// The system's message box; where it cannot be shown, ShowFallbackMessage.
void ShowMessageBox(const char* caption, const char* text);
// The game's own message box, drawn by the window system above this layer: shows the caption and
// the text until the player answers it. False when it cannot be shown (no display).
using OwnMessageBox = bool (*)(const char* caption, const char* text);
// The own box the back ends fall back on; none after Start until the game gives it.
void SetOwnMessageBox(OwnMessageBox box);
// Where the system's message box failed: the game's own box, else the text on the screen.
void ShowFallbackMessage(const char* caption, const char* text);
// The last way to tell the player something when no message box can be shown: the caption and
// the text on the screen in the platform's own font, until a key is pressed or the window is
// closed (the close is handed on to the game). False when there is no display to show it on.
bool ShowTextScreen(const char* caption, const char* text);
void DebugOutput(const char* text);
// On Windows the game is a windowed program, started without a console: when it was started
// from one (a command prompt), its standard output and errors that go nowhere else are
// written there. Call first, before anything is printed. Elsewhere it does nothing.
void ConnectConsole();
// One line of the headless trace ("<ms> " is prepended); does nothing in the SDL backend.
void Trace(const std::string& line);

}  // namespace platform
