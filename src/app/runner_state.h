// The names a runner script can ask about ("state", "expect") and, for some, set ("set").
// Every subsystem adds its own rows to the one table in runner_state.cpp.
#pragma once
#include <span>
#include <string>

struct RunnerStateName {
  const char* name;
  std::string (*value)();                 // as "state" prints it
  bool (*set)(const std::string& value);  // nullptr: the runner cannot set it; false: bad value
};

// The names "state" prints, in its order.
std::span<const RunnerStateName> RunnerStateNames();
// The names "state" leaves out (the comforts, frameChecksum, randomState).
std::span<const RunnerStateName> UnlistedStateNames();
// Any name a script may use: those "state" prints and a few it leaves out.
const RunnerStateName* FindRunnerStateName(const std::string& name);
