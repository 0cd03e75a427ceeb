// What the browser page's checks read of the game while a player's events drive it (the
// browser build names this in its exported functions): a state value as a script's "state"
// prints it. Plain, built everywhere; it only looks.
#include <cstddef>
#include <string>

#include "app/runner_state.h"
#include "platform/platform.h"

namespace {
// The page's question and the answer it reads, one record as every state of the game is.
struct PageQuestion {
  char askedName[64] = {};  // the page writes the name here, NUL-terminated
  std::string value;
};
PageQuestion pageQuestion;
}  // namespace

extern "C" char* kestrel_page_state_name() { return pageQuestion.askedName; }

// The value of the name in kestrel_page_state_name(), or null for a name no script knows.
extern "C" const char* kestrel_page_state() {
  char* askedName = pageQuestion.askedName;
  askedName[sizeof pageQuestion.askedName - 1] = '\0';
  const char* name = askedName;
  std::string& value = pageQuestion.value;
  // The pointer's buttons, left right middle, as 0 or 1 each (no script name has them).
  if (std::string(name) == "buttons") {
    value.clear();
    for (platform::MouseButton button :
         {platform::MouseButton::Left, platform::MouseButton::Right, platform::MouseButton::Middle})
      value += std::string(value.empty() ? "" : " ") + (platform::ButtonDown(button) ? "1" : "0");
    return value.c_str();
  }
  const RunnerStateName* entry = FindRunnerStateName(name);
  if (entry == nullptr) return nullptr;
  value = entry->value();
  return value.c_str();
}
