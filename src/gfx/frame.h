// The drawing surface record, the back buffer's instance of it, the lock around each
// drawing operation and the flip that shows a finished frame.
#pragma once
#include <cstdint>

struct DrawTarget {
  uint8_t* pixels;    // first pixel of row 0
  int16_t width;      // columns drawing may touch; blitters clip against it
  int16_t height;     // rows drawing may touch
  uint32_t byteSize;  // width x height; size of the memory when the record owns it
  uint32_t pitch;     // bytes from one row to the next
};

// The back buffer. pixels is valid only while it is locked.
extern DrawTarget screenTarget;

// Locks the whole back buffer and stores its address in screenTarget.pixels.
bool LockFrame();
void UnlockFrame();

// Holds the back buffer locked while it lives, when the lock succeeded; everything that
// writes the back buffer's pixels draws inside one, so that no path leaves it locked.
struct FrameLock {
  FrameLock() : locked(LockFrame()) {}
  ~FrameLock() {
    if (locked) UnlockFrame();
  }
  FrameLock(const FrameLock&) = delete;
  FrameLock& operator=(const FrameLock&) = delete;
  const bool locked;
};
// Narrows screenTarget to the play field, the 512 x 448 pixels left of the side bar and above
// the bottom bar, while it lives; after it the whole 640 x 480 screen is drawable again, for
// the cockpit.
struct PlayFieldClip {
  PlayFieldClip();
  ~PlayFieldClip();
  PlayFieldClip(const PlayFieldClip&) = delete;
  PlayFieldClip& operator=(const PlayFieldClip&) = delete;
};

// Shows the back buffer. The screens call PresentFrame (ui/window_system.h), which draws
// the dialogs and the pointer first.
void FlipFrame();
