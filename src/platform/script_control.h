// A script driving a real backend (SDL, Win32) in place of a player: it acts each time the
// game is about to take a message, sees every message taken (so that it can wait for the
// real timer's ticks), and its pointer and buttons stand in for the system's. Its keys go
// into the game's message queue like the player's. The headless backend has its own
// controls (headless_control.h).
#pragma once
#include "platform/platform.h"

namespace platform::script {

using BeforeTake = void (*)();
using Taken = void (*)(const Message& message);
// Both nullptr: no script drives the game (the system's pointer counts again).
void SetDriver(BeforeTake beforeTake, Taken taken);
bool Driving();

void SetPointer(int x, int y);
void SetButton(MouseButton button, bool down);

// Inside the platform front: called by GetMessage, GetPointer and ButtonDown.
void BeforeTakingMessage();
void MessageTaken(const Message& message);
void ScriptPointer(int* x, int* y);
bool ScriptButtonDown(MouseButton button);

}  // namespace platform::script
