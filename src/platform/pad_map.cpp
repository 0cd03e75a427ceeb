#include "platform/pad_map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "platform/backend.h"

namespace platform {
namespace {

constexpr std::array<const char*, kPadButtons> kButtonNames = {
    "a", "b", "x", "y", "back", "start", "leftshoulder", "rightshoulder", "dpup", "dpdown", "dpleft", "dpright",
};
constexpr std::array<const char*, kPadAxes> kAxisNames = {"leftx", "lefty", "rightx", "righty"};

// The key codes of a stick direction: two per axis, the negative one first.
constexpr uint32_t kStickKeyBase = kPadKeyBase + 16;
constexpr uint32_t StickKey(PadAxis axis, bool positive) {
  return kStickKeyBase + static_cast<uint32_t>(axis) * 2 + (positive ? 1 : 0);
}
constexpr uint32_t ButtonKey(PadButton button) { return kPadKeyBase + static_cast<uint32_t>(button); }

constexpr uint16_t kLeft = 0x25, kUp = 0x26, kRight = 0x27, kDown = 0x28;

// clang-format off
constexpr std::array<KeyRoute, 15> kPadRoutes = {{
    {ButtonKey(PadButton::A), 0x44},              {ButtonKey(PadButton::B), 0x4C},
    {ButtonKey(PadButton::X), 0x70},              {ButtonKey(PadButton::Y), 0x71},
    {ButtonKey(PadButton::RightShoulder), 0x72},  {ButtonKey(PadButton::Back), 0x1B},
    {ButtonKey(PadButton::Start), 0x13},
    {ButtonKey(PadButton::DpadUp), kUp},          {ButtonKey(PadButton::DpadDown), kDown},
    {ButtonKey(PadButton::DpadLeft), kLeft},      {ButtonKey(PadButton::DpadRight), kRight},
    {StickKey(PadAxis::LeftX, false), kLeft},     {StickKey(PadAxis::LeftX, true), kRight},
    {StickKey(PadAxis::LeftY, false), kUp},       {StickKey(PadAxis::LeftY, true), kDown},
}};
// clang-format on

constexpr int kAxisMax = 32767;
constexpr int kDefaultDeadZone = 8000;
// Pixels per millisecond with the stick pushed all the way: across the screen in a second.
constexpr double kPointerTopSpeed = 0.64;
// A longer gap between two ticks (the program was held up) moves no further than this.
constexpr uint32_t kLongestStepMs = 50;

struct PadState {
  int deadZone = kDefaultDeadZone;
  std::array<bool, kPadButtons> buttons{};
  std::array<int, kPadAxes> axes{};
  std::array<bool, kPadAxes * 2> stickHeld{};
  bool pointerActive = false;  // the controller moved the pointer since the mouse last did
  double pointerX = 0;
  double pointerY = 0;
  int mouseX = 0;  // the mouse's position when the controller took the pointer
  int mouseY = 0;
  bool advanced = false;
  uint32_t lastAdvance = 0;
};

PadState pad;

bool Beyond(int value) { return std::abs(value) > pad.deadZone; }

// The stick's two keys on one axis follow its value.
void UpdateStickKeys(PadAxis axis) {
  const int value = pad.axes[static_cast<size_t>(axis)];
  for (bool positive : {false, true}) {
    const bool held = Beyond(value) && (value > 0) == positive;
    bool& was = pad.stickHeld[static_cast<size_t>(axis) * 2 + (positive ? 1 : 0)];
    if (held != was) PostKey(StickKey(axis, positive), held);
    was = held;
  }
}

// Pixels per millisecond for a stick value: nothing in the dead zone, then growing with the
// square of the push, so that small pushes place the pointer finely.
double PointerSpeed(int value) {
  if (!Beyond(value)) return 0;
  const double range = kAxisMax - pad.deadZone;
  const double push = std::min(1.0, (std::abs(value) - pad.deadZone) / (range > 0 ? range : 1));
  return (value < 0 ? -1 : 1) * kPointerTopSpeed * push * push;
}

}  // namespace

int PadButtonFromName(std::string_view name) {
  for (size_t i = 0; i < kButtonNames.size(); ++i)
    if (name == kButtonNames[i]) return static_cast<int>(i);
  return -1;
}

int PadAxisFromName(std::string_view name) {
  for (size_t i = 0; i < kAxisNames.size(); ++i)
    if (name == kAxisNames[i]) return static_cast<int>(i);
  return -1;
}

std::span<const KeyRoute> PadRoutes() { return kPadRoutes; }

void SetPadDeadZone(int deadZone) {
  pad.deadZone = std::clamp(deadZone, 0, kAxisMax - 1);
  for (int axis = 0; axis < kPadAxes; ++axis) UpdateStickKeys(static_cast<PadAxis>(axis));
}

void PadButtonChanged(PadButton button, bool down) {
  const auto index = static_cast<size_t>(button);
  if (index >= pad.buttons.size()) return;
  // SDL repeats no controller buttons; a second down changes nothing.
  if (pad.buttons[index] == down) return;
  pad.buttons[index] = down;
  // A is the left button too: a press that is over before the game looks still counts.
  if (button == PadButton::A && down) NoteButtonPress(MouseButton::Left);
  PostKey(ButtonKey(button), down);
}

void PadAxisMoved(PadAxis axis, int value) {
  const auto index = static_cast<size_t>(axis);
  if (index >= pad.axes.size()) return;
  pad.axes[index] = std::clamp(value, -kAxisMax - 1, kAxisMax);
  UpdateStickKeys(axis);
}

void ReleasePad() {
  for (int button = 0; button < kPadButtons; ++button) PadButtonChanged(static_cast<PadButton>(button), false);
  for (int axis = 0; axis < kPadAxes; ++axis) PadAxisMoved(static_cast<PadAxis>(axis), 0);
}

void ResetPad() { pad = PadState{}; }

void PadPointer(int* x, int* y) {
  if (!pad.pointerActive) return;
  if (*x != pad.mouseX || *y != pad.mouseY) {
    pad.pointerActive = false;  // the mouse has moved: it has the pointer again
    return;
  }
  *x = static_cast<int>(pad.pointerX);
  *y = static_cast<int>(pad.pointerY);
}

void AdvancePadPointer(uint32_t now, int mouseX, int mouseY) {
  const uint32_t elapsed = pad.advanced ? std::min(now - pad.lastAdvance, kLongestStepMs) : 0;
  pad.advanced = true;
  pad.lastAdvance = now;
  const double vx = PointerSpeed(pad.axes[static_cast<size_t>(PadAxis::LeftX)]);
  const double vy = PointerSpeed(pad.axes[static_cast<size_t>(PadAxis::LeftY)]);
  if (vx == 0 && vy == 0) return;
  int x = mouseX, y = mouseY;
  PadPointer(&x, &y);
  if (!pad.pointerActive) {
    pad.pointerActive = true;
    pad.pointerX = mouseX;
    pad.pointerY = mouseY;
    pad.mouseX = mouseX;
    pad.mouseY = mouseY;
  }
  pad.pointerX = std::clamp(pad.pointerX + vx * elapsed, 0.0, 639.0);
  pad.pointerY = std::clamp(pad.pointerY + vy * elapsed, 0.0, 479.0);
}

bool PadLeftButtonDown() { return pad.buttons[static_cast<size_t>(PadButton::A)]; }

}  // namespace platform
