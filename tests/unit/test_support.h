// Helpers for unit tests that need the game's display: a started headless backend with
// its 640 x 480 back buffer (row pitch 704) described by screenTarget.
#pragma once
#include <cstdint>

#include "gfx/image_asset.h"
#include "platform/platform.h"

// Starts the headless backend and the display as the game does at start-up, with both
// pages cleared to index 0 and screenTarget set up (pixels valid only inside LockFrame).
// Safe to call again: each call starts afresh.
void StartHeadlessForTest();
void StopHeadlessForTest();

// One pixel of the back buffer, the page being drawn (read outside any drawing operation).
uint8_t BackBufferPixel(int x, int y);
// One pixel of the page on the screen: the last flipped frame.
uint8_t ShownPixel(int x, int y);
// Sets every byte of the back buffer, padding included, to `index`.
void FillBackBuffer(uint8_t index);

// The same pixels and geometry in a picture that owns nothing: how a test puts a picture of
// its own in place of one of the game's (the game's own is moved aside and back).
ImageAsset PictureView(const ImageAsset& picture);

// Sets a mouse button as the tests' frames see it: the game is taken to have looked at the
// buttons since the last change, as it does each frame, so a press released here reads as up.
void SetTestButton(platform::MouseButton button, bool down);
