// The game window's procedure: the one entry from the system into the game.
#pragma once
#include "platform/platform.h"

void WindowProc(const platform::Message& message);
