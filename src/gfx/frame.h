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
// Shows the back buffer. The screens call PresentFrame (ui/window_system.h), which draws
// the dialogs and the pointer first.
void FlipFrame();
