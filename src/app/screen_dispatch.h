// The dispatcher: one frame of whichever screen screenState names.
#pragma once

// Runs one frame of the current screen; called on every timer tick while quitRequested is 0.
void DispatchScreenFrame();
