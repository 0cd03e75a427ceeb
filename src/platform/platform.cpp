// The front of the platform layer: picks the backend at start-up and forwards to it.
// The message queue, the pages of the display and the text output are common to both.
#include "platform/platform.h"

#include <cstdio>

#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/display_pages.h"
#include "platform/key_map.h"
#include "platform/message_queue.h"
#include "platform/pad_map.h"
#include "platform/script_control.h"
#include "platform/system_font.h"
#ifdef _WIN32
#include "platform/win32/win32_debug.h"
#endif

namespace platform {
namespace {

const BackendFunctions* backend = &headlessBackend;
Backend activeBackend = Backend::Headless;
bool started = false;
bool quitTaken = false;
uint32_t buttonPresses[3] = {};

// Where the mouse is: the script's pointer while a script drives the real back end.
void MousePointer(int* x, int* y) {
  if (script::Driving()) script::ScriptPointer(x, y);
  else backend->getPointer(x, y);
}

}  // namespace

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

uint32_t DisplayFlip() { return backend->displayFlip(); }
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
  MousePointer(x, y);
  PadPointer(x, y);
}

bool ButtonDown(MouseButton button) {
  const bool mouse = script::Driving() ? script::ScriptButtonDown(button) : backend->buttonDown(button);
  return mouse || (button == MouseButton::Left && PadLeftButtonDown());
}

uint32_t ButtonPresses(MouseButton button) { return buttonPresses[static_cast<int>(button)]; }
void NoteButtonPress(MouseButton button) { ++buttonPresses[static_cast<int>(button)]; }
uint32_t Milliseconds() { return backend->milliseconds(); }

// ---- misc -------------------------------------------------------------------------------

void ShowMessageBox(const char* caption, const char* text) { backend->showMessageBox(caption, text); }

void DebugOutput(const char* text) {
#ifdef _WIN32
  win32::WriteDebugText(text);  // for a debugger, as the program always did on Windows
#endif
  std::fputs(text, stderr);
}

}  // namespace platform
