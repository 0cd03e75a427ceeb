// The headless backend's controls: what the runner (and the tests) use to drive the game
// in place of a player and a real clock. Only meaningful while the headless backend runs.
#pragma once
#include <cstdint>

#include "platform/platform.h"

namespace platform::headless {

constexpr uint32_t kBackBufferPitch = 704;  // wider than a row, so that every test proves the pitch is honoured

// Called by GetMessage whenever the queue is empty; it must post at least one message or
// return false, which ends the message loop.
using MessageSource = bool (*)();
void SetMessageSource(MessageSource source);

void AdvanceClock(uint32_t ms);
// Posts one timer tick when the timer runs (never more than one waits in the queue).
void PostTimerTick();
bool TimerRunning();

void SetPointer(int x, int y);
void SetButton(MouseButton button, bool down);

// The next flip reports a lost surface (the surfaces stay lost until restored).
void LoseSurfaceAtNextFlip();
// The next `count` flips report `result` without showing anything (for example that the
// display is still drawing, or another error).
void FailNextFlips(uint32_t result, int count);
// Flips that put a frame on the screen.
uint32_t FramesShown();
// The page on the screen: the last flipped frame (the start-up text before the first flip).
// False when the display does not exist.
bool ShownFrame(const uint8_t** pixels, uint32_t* pitch);

// Whether a piece is playing; the runner's "music-end" ends it.
bool MusicPiecePlaying();
// When a piece plays: it stops and its normal end is posted as a music notice (when its play
// asked for one). False when none plays.
bool EndMusicPiece();

}  // namespace platform::headless
