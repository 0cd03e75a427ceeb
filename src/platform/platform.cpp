// The front of the platform layer: picks the backend at start-up and forwards to it.
// The message queue, the pages of the display and the text output are common to both.
#include "platform/platform.h"

#include <cstdio>

#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/display_pages.h"
#include "platform/input_watch.h"
#include "platform/key_map.h"
#include "platform/message_queue.h"
#include "platform/pad_map.h"
#include "platform/script_control.h"
#include "platform/system_font.h"
#ifdef _WIN32
#include "platform/win32/win32_debug.h"
#endif
#ifdef __EMSCRIPTEN__
#include "platform/web/web_page.h"
#endif

namespace platform {
namespace {

const BackendFunctions* backend = &headlessBackend;
Backend activeBackend = Backend::Headless;
bool started = false;
bool quitTaken = false;
uint32_t buttonPresses[3] = {};

// What the game reads between two messages while a watcher records it (real backends only).
struct HeldInput {
  InputWatcher watcher;
  bool holding = false;
  uint32_t clockStart = 0;
  uint32_t clock = 0;
  int pointerX = 0;
  int pointerY = 0;
  bool buttons[3] = {};
  uint32_t presses[3] = {};
};
HeldInput held;

// Where the mouse is: the script's pointer while a script drives the real back end.
void MousePointer(int* x, int* y) {
  if (script::Driving()) script::ScriptPointer(x, y);
  else backend->getPointer(x, y);
}

// The pointer and the left button with a controller's share in them, as they are now.
void LivePointer(int* x, int* y) {
  MousePointer(x, y);
  PadPointer(x, y);
}

bool LiveButtonDown(MouseButton button) {
  const bool mouse = script::Driving() ? script::ScriptButtonDown(button) : backend->buttonDown(button);
  return mouse || (button == MouseButton::Left && PadLeftButtonDown());
}

void HoldInput(const Message& message) {
  if (!held.holding) return;
  if (message.type == MessageType::Timer) held.clock = backend->milliseconds() - held.clockStart;
  LivePointer(&held.pointerX, &held.pointerY);
  for (int i = 0; i < 3; ++i) {
    held.buttons[i] = LiveButtonDown(static_cast<MouseButton>(i));
    held.presses[i] = buttonPresses[i];
  }
}

}  // namespace

void WatchInput(const InputWatcher& watcher) {
  held = HeldInput{};
  held.watcher = watcher;
  held.holding = watcher.messageTaken != nullptr && activeBackend != Backend::Headless;
  held.clockStart = backend->milliseconds();
}

void Start(const Options& options) {
  if (started) Shutdown();
  activeBackend = options.backend;
  backend = options.backend == Backend::Headless ? &headlessBackend : &windowBackend;
  messageQueue.Clear();
  ResetKeyRoutes();
  ResetPad();
  quitTaken = false;
  for (uint32_t& presses : buttonPresses) presses = 0;
  displayPages = DisplayPages{};
  held = HeldInput{};
  backend->start(options);
  StartAudio(options);
  started = true;
}

void Shutdown() {
  if (!started) return;
  ShutdownAudio();
  backend->shutdown();
  ReleaseDisplayPages();
  messageQueue.Clear();
  started = false;
}

Backend ActiveBackend() { return activeBackend; }

void FlightRunning(bool flying) {
#ifdef __EMSCRIPTEN__
  if (activeBackend == Backend::Web) web::FlightRunning(flying);
#else
  (void)flying;
#endif
}

int EndProgram(int status) {
#ifdef __EMSCRIPTEN__
  web::EndProgram(status);
#endif
  return status;
}

// ---- window and messages ----------------------------------------------------------------

bool CreateGameWindow(const char* className, const char* title) { return backend->createGameWindow(className, title); }

void DestroyGameWindow() { backend->destroyGameWindow(); }

bool GetMessage(Message& message) {
  if (quitTaken) return false;
  script::BeforeTakingMessage();
  while (!messageQueue.Take(message)) {
    if (!backend->waitForMessages()) {
      // Nothing will ever come again: end the loop as if the quit had been posted.
      message = Message{MessageType::Quit, 0};
      break;
    }
  }
  if (message.type == MessageType::Quit) {
    quitTaken = true;
    return false;
  }
  if (message.type == MessageType::Timer) {
    // A controller's stick moves the pointer on with every tick.
    int x = 0, y = 0;
    MousePointer(&x, &y);
    AdvancePadPointer(backend->milliseconds(), x, y);
  }
  script::MessageTaken(message);
  HoldInput(message);
  if (held.watcher.messageTaken) held.watcher.messageTaken(message);
  return true;
}

void PostMessage(const Message& message) {
  messageQueue.Post(message);
  backend->wake();
}

void PostQuit() { PostMessage(Message{MessageType::Quit, 0}); }

void StartTimer(uint32_t intervalMs) { backend->startTimer(intervalMs); }

// ---- display ----------------------------------------------------------------------------

uint32_t DisplayCreate() { return backend->displayCreate(); }
uint32_t DisplaySetExclusive() { return backend->displaySetExclusive(); }
uint32_t DisplaySetMode(int width, int height, int bitsPerPixel) {
  return backend->displaySetMode(width, height, bitsPerPixel);
}
uint32_t DisplayCreatePrimary() { return backend->displayCreatePrimary(); }
uint32_t DisplayGetBackBuffer() { return displayPages.created ? kDisplayOk : kDisplayGenericError; }

void DisplaySetPalette(const PaletteColour* colours) {
  for (int i = 0; i < 256; ++i) displayPages.palette[i] = colours[i];
  backend->displayPaletteChanged();
}

void DisplayRelease() { backend->displayRelease(); }

uint32_t DisplayLock(Page page, uint8_t** pixels, uint32_t* pitch) {
  if (!displayPages.created) return kDisplayGenericError;
  if (displayPages.lost) return kDisplaySurfaceLost;
  int index = page == Page::Primary ? 0 : 1;
  if (displayPages.locked[index]) return kDisplayWasStillDrawing;
  displayPages.locked[index] = true;
  *pixels = PagePixels(page);
  *pitch = displayPages.pitch;
  return kDisplayOk;
}

void DisplayUnlock(Page page) {
  int index = page == Page::Primary ? 0 : 1;
  if (!displayPages.locked[index]) return;
  displayPages.locked[index] = false;
  if (page == Page::Primary) backend->displayPrimaryChanged();
}

uint32_t DisplayBackBufferPitch(uint32_t* pitch) {
  if (!displayPages.created) return kDisplayGenericError;
  *pitch = displayPages.pitch;
  return kDisplayOk;
}

uint32_t DisplayFlip() {
  uint32_t result = backend->displayFlip();
  if (held.watcher.flipped) held.watcher.flipped(result);
  return result;
}
uint32_t DisplayRestore() { return backend->displayRestore(); }

bool DisplayTextOut(Page page, int x, int y, const char* text, uint32_t foreground, uint32_t background) {
  uint8_t* pixels = nullptr;
  uint32_t pitch = 0;
  if (DisplayLock(page, &pixels, &pitch) != kDisplayOk) return false;
  DrawSystemText(pixels, pitch, kDisplayWidth, kDisplayHeight, x, y, text, NearestDisplayColour(foreground),
                 NearestDisplayColour(background));
  DisplayUnlock(page);
  return true;
}

// ---- input and clock --------------------------------------------------------------------

void GetPointer(int* x, int* y) {
  if (!held.holding) return LivePointer(x, y);
  *x = held.pointerX;
  *y = held.pointerY;
}

bool ButtonDown(MouseButton button) {
  return held.holding ? held.buttons[static_cast<int>(button)] : LiveButtonDown(button);
}

uint32_t ButtonPresses(MouseButton button) {
  return held.holding ? held.presses[static_cast<int>(button)] : buttonPresses[static_cast<int>(button)];
}
void NoteButtonPress(MouseButton button) { ++buttonPresses[static_cast<int>(button)]; }
uint32_t Milliseconds() { return held.holding ? held.clock : backend->milliseconds(); }

// ---- misc -------------------------------------------------------------------------------

void ShowMessageBox(const char* caption, const char* text) { backend->showMessageBox(caption, text); }

void DebugOutput(const char* text) {
#ifdef _WIN32
  win32::WriteDebugText(text);  // for a debugger, as the program always did on Windows
#endif
  std::fputs(text, stderr);
}

}  // namespace platform
