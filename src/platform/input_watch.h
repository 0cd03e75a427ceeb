// Watching what the game takes from the platform, for recording a game: every message it
// takes from the queue and the result of every flip. While a watcher is set the real
// backends hold the clock, the pointer and the buttons still between messages (the clock
// moves at timer ticks, the pointer and buttons at every message taken), so that what the
// game reads during a frame is exactly what the recording says; the headless backend
// moves them only between messages anyway. The clock then counts from the watch's start.
#pragma once
#include <cstdint>

#include "platform/platform.h"

namespace platform {

struct InputWatcher {
  // A message has been taken from the queue; the clock, pointer and buttons it comes with
  // are what Milliseconds, GetPointer and ButtonDown report now.
  void (*messageTaken)(const Message& message) = nullptr;
  // A flip has been asked for, with its result.
  void (*flipped)(uint32_t result) = nullptr;
  // A key of the keyboard went down while the options window waited for one
  // (CaptureNextKey) and was kept for it: it gives the game no message.
  void (*keyCaptured)(uint32_t code) = nullptr;
};

// Starts watching (before the game starts) or stops it (a watcher of null functions).
void WatchInput(const InputWatcher& watcher);
// The key map says that it kept a key for the options window.
void NoteKeyCaptured(uint32_t code);

}  // namespace platform
