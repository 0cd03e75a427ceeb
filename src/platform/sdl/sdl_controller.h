// Game controllers through SDL's GameController interface: the first one found plays, and
// one plugged in later is taken up when none plays. Its events go to the controller
// mapping of the platform layer (platform/pad_map.h).
#pragma once
#include <SDL.h>

namespace platform::sdl {

// With the video system: starts SDL's controller support (the mapping database comes with SDL).
void StartControllers();
void StopControllers();
// True when the event was a controller's.
bool HandleControllerEvent(const SDL_Event& event);

}  // namespace platform::sdl
