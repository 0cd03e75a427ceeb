// kestrel_autopilot: plays Kestrel headless as a strong player would and prints one line of
// results per mission.
#include <cstdio>
#include <string>
#include <vector>

#include "autopilot/driver.h"
#include "autopilot/options.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  AutopilotOptions options;
  std::string error;
  if (!ParseAutopilotOptions(args, options, error)) {
    std::fprintf(stderr, "kestrel_autopilot: %s\n%s", error.c_str(), AutopilotUsage());
    return kAutopilotUsage;
  }
  return RunAutopilot(options);
}
