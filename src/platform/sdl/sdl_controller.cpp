/*
 * Keeps at most one controller open in a file-wide record and turns its SDL events into pad button
 * and axis changes. An added event leads to TakeUp; removal of the playing one leads to LetGo,
 * which looks for a successor. Button and axis events are matched by instance id, then pass
 * through ButtonOf or AxisOf. StartControllers comes first, since it starts the SDL subsystem the
 * rest relies on.
 */
#include "platform/sdl/sdl_controller.h"

#include <cstdio>

#include "platform/pad_map.h"
#include "platform/sdl/sdl_handles.h"

namespace platform::sdl {
namespace {

struct Controllers {
  bool started = false;
  ControllerHandle playing;
  // SDL's id for one connection of a device; -1 matches no device, so input events go nowhere
  // while none plays.
  SDL_JoystickID playingId = -1;
};

Controllers controllers;

// Takes a device index, which can shift as devices come and go, so the instance id is stored for
// matching later events. While a controller is open, further calls change nothing.
void TakeUp(int deviceIndex) {
  if (controllers.playing || !SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) return;
  controllers.playing.reset(controller);
  controllers.playingId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  std::fprintf(stderr, "kestrel: game controller: %s\n", SDL_GameControllerName(controller));
}

void LetGo() {
  ReleasePad();
  controllers.playing.reset();
  controllers.playingId = -1;
  // Another one still plugged in plays on.
  for (int i = 0; i < SDL_NumJoysticks(); ++i) TakeUp(i);
}

// Returns -1 for a button with no pad counterpart, such as the guide button or a stick press; the
// caller drops it.
int ButtonOf(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A: return static_cast<int>(PadButton::A);
    case SDL_CONTROLLER_BUTTON_B: return static_cast<int>(PadButton::B);
    case SDL_CONTROLLER_BUTTON_X: return static_cast<int>(PadButton::X);
    case SDL_CONTROLLER_BUTTON_Y: return static_cast<int>(PadButton::Y);
    case SDL_CONTROLLER_BUTTON_BACK: return static_cast<int>(PadButton::Back);
    case SDL_CONTROLLER_BUTTON_START: return static_cast<int>(PadButton::Start);
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return static_cast<int>(PadButton::LeftShoulder);
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return static_cast<int>(PadButton::RightShoulder);
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return static_cast<int>(PadButton::DpadUp);
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return static_cast<int>(PadButton::DpadDown);
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return static_cast<int>(PadButton::DpadLeft);
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return static_cast<int>(PadButton::DpadRight);
    default: return -1;
  }
}

// Only the two sticks are mapped: SDL reports the triggers as axes too, and they get -1.
int AxisOf(Uint8 sdlAxis) {
  switch (sdlAxis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return static_cast<int>(PadAxis::LeftX);
    case SDL_CONTROLLER_AXIS_LEFTY: return static_cast<int>(PadAxis::LeftY);
    case SDL_CONTROLLER_AXIS_RIGHTX: return static_cast<int>(PadAxis::RightX);
    case SDL_CONTROLLER_AXIS_RIGHTY: return static_cast<int>(PadAxis::RightY);
    default: return -1;
  }
}

}  // namespace

void StartControllers() {
  if (controllers.started) return;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "kestrel: no game controllers: %s\n", SDL_GetError());
    return;
  }
  controllers.started = true;
  // Those plugged in before the start arrive as "added" events too.
}

void StopControllers() {
  if (!controllers.started) return;
  // Closed while the subsystem still runs, because the handle's deleter calls into SDL.
  controllers.playing.reset();
  controllers.playingId = -1;
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  controllers.started = false;
}

bool HandleControllerEvent(const SDL_Event& event) {
  switch (event.type) {
    // Here `which` is a device index; in the removed, button and axis events it is an instance id.
    case SDL_CONTROLLERDEVICEADDED: TakeUp(event.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (event.cdevice.which == controllers.playingId) LetGo();
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      // Another controller's input still counts as handled, though nothing reaches the pad.
      if (event.cbutton.which != controllers.playingId) return true;
      const int button = ButtonOf(event.cbutton.button);
      if (button >= 0) PadButtonChanged(static_cast<PadButton>(button), event.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      if (event.caxis.which != controllers.playingId) return true;
      const int axis = AxisOf(event.caxis.axis);
      if (axis >= 0) PadAxisMoved(static_cast<PadAxis>(axis), event.caxis.value);
      return true;
    }
    default: return false;
  }
}

}  // namespace platform::sdl
