#include "app/runner_state.h"

#include <charconv>
#include <limits>

#include "app/input.h"
#include "app/screen_state.h"
#include "audio/music.h"
#include "audio/sound.h"
#include "gfx/frame.h"
#include "platform/headless_control.h"
#include "platform/platform.h"

namespace {

// A whole-number global, printed in decimal.
template <auto* variable>
std::string Number() {
  return std::to_string(+*variable);
}

// Sets a whole-number global from decimal text; false when the text is no number of its range.
template <auto* variable>
bool SetNumber(const std::string& text) {
  using Type = std::remove_reference_t<decltype(*variable)>;
  long long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  if (value < std::numeric_limits<Type>::min() || value > std::numeric_limits<Type>::max()) return false;
  *variable = static_cast<Type>(value);
  return true;
}

std::string Clock() { return std::to_string(platform::Milliseconds()); }

// The codes of the keys that are down, in increasing order.
std::string KeysDown() {
  std::string text;
  for (size_t code = 0; code < KeyState.size(); ++code) {
    if (!KeyState[code]) continue;
    if (!text.empty()) text += ' ';
    text += std::to_string(code);
  }
  return text;
}

std::string FramesShown() { return std::to_string(platform::headless::FramesShown()); }

std::string ScreenPitch() { return std::to_string(screenTarget.pitch); }

std::string Pointer() {
  int x = 0, y = 0;
  platform::GetPointer(&x, &y);
  return std::to_string(x) + " " + std::to_string(y);
}

const RunnerStateName runnerStateNames[] = {
    {"clock", Clock, nullptr},
    {"screenState", Number<&screenState>, SetNumber<&screenState>},
    {"windowSystemActive", Number<&windowSystemActive>, SetNumber<&windowSystemActive>},
    {"quitRequested", Number<&quitRequested>, SetNumber<&quitRequested>},
    {"gameInProgress", Number<&gameInProgress>, SetNumber<&gameInProgress>},
    {"gameMode", Number<&gameMode>, SetNumber<&gameMode>},
    {"resumeState", Number<&resumeState>, SetNumber<&resumeState>},
    {"continueState", Number<&continueState>, SetNumber<&continueState>},
    {"keysDown", KeysDown, nullptr},
    {"pointer", Pointer, nullptr},
    {"framesShown", FramesShown, nullptr},
    {"screenPitch", ScreenPitch, nullptr},
    {"soundEnabled", Number<&soundEnabled>, SetNumber<&soundEnabled>},
    {"musicEnabled", Number<&musicEnabled>, SetNumber<&musicEnabled>},
    {"musicPlaying", Number<&musicPlaying>, SetNumber<&musicPlaying>},
};

}  // namespace

std::span<const RunnerStateName> RunnerStateNames() { return runnerStateNames; }

const RunnerStateName* FindRunnerStateName(const std::string& name) {
  for (const RunnerStateName& entry : runnerStateNames)
    if (name == entry.name) return &entry;
  return nullptr;
}
