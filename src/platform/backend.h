// What each backend provides to the platform layer's front (platform.cpp). The message
// queue, the two display pages, the text output and the trace are shared by both backends.
#pragma once
#include <cstdint>

#include "platform/platform.h"

namespace platform {

struct BackendFunctions {
  void (*start)(const Options& options);
  void (*shutdown)();
  bool (*createGameWindow)(const char* className, const char* title);
  void (*destroyGameWindow)();
  // Called when the message queue is empty: waits until something is queued (an event,
  // a timer tick). False when nothing will ever come again.
  bool (*waitForMessages)();
  // Wakes waitForMessages after a post from another thread.
  void (*wake)();
  void (*startTimer)(uint32_t intervalMs);

  uint32_t (*displayCreate)();
  uint32_t (*displaySetExclusive)();
  uint32_t (*displaySetMode)(int width, int height, int bitsPerPixel);
  uint32_t (*displayCreatePrimary)();
  void (*displayPaletteChanged)();
  // Something was written straight onto the page on the screen (the welcome line).
  void (*displayPrimaryChanged)();
  void (*displayRelease)();
  uint32_t (*displayFlip)();
  uint32_t (*displayRestore)();

  void (*getPointer)(int* x, int* y);
  bool (*buttonDown)(MouseButton button);
  uint32_t (*milliseconds)();
  void (*showMessageBox)(const char* caption, const char* text);
};

// A backend calls this each time a mouse button goes down; ButtonPresses counts them.
void NoteButtonPress(MouseButton button);

extern const BackendFunctions sdlBackend;
extern const BackendFunctions win32Backend;
extern const BackendFunctions webBackend;
#ifdef _WIN32
inline const BackendFunctions& windowBackend = win32Backend;
#elif defined(__EMSCRIPTEN__)
inline const BackendFunctions& windowBackend = webBackend;
#else
inline const BackendFunctions& windowBackend = sdlBackend;
#endif
extern const BackendFunctions headlessBackend;

}  // namespace platform
