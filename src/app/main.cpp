// kestrel: the game, or with --headless the runner that drives it from a script.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/command_line.h"
#include "app/recorder.h"
#include "app/runner.h"
#include "app/script.h"
#include "app/start_up.h"
#include "platform/file_places.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
  platform::ConnectConsole();
  CommandLine line = ParseCommandLine(argc, argv);
  if (!line.error.empty()) {
    std::fprintf(stderr, "kestrel: %s\n%s", line.error.c_str(), UsageText());
    return kExitScriptError;
  }
  std::string placesError;
  platform::FilePlaces places = platform::ChooseFilePlaces(
      line.root, platform::RunningProgramPath(), std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), placesError);
  if (line.help) {
    std::fputs(UsageText(), stdout);
    std::printf("\n%s", platform::FilePlacesHelp());
    std::printf("in use now: %s\n",
                placesError.empty() ? platform::DescribeFilePlaces(places).c_str() : placesError.c_str());
    return kExitNormal;
  }
  if (line.version) {
    std::puts("Kestrel 1.0.5");
    return kExitNormal;
  }
  bool headless = line.options.backend == platform::Backend::Headless;
  bool scripted = headless || !line.scriptPath.empty();

  // Paths on the command line count from where the program was started.
  std::vector<ScriptCommand> commands;
  if (!line.scriptPath.empty()) {
    std::ifstream file(line.scriptPath, std::ios::binary);
    if (!file) {
      std::fprintf(stderr, "kestrel: cannot read the script %s\n", line.scriptPath.c_str());
      return kExitScriptError;
    }
    std::ostringstream text;
    text << file.rdbuf();
    std::string error;
    if (!ParseScript(text.str(), commands, error)) {
      std::fprintf(stderr, "kestrel: %s: %s\n", line.scriptPath.c_str(), error.c_str());
      return kExitScriptError;
    }
  }
  std::error_code ignored;
  if (!line.options.tracePath.empty())
    line.options.tracePath = std::filesystem::absolute(line.options.tracePath, ignored).string();
  if (!line.recordPath.empty()) line.recordPath = std::filesystem::absolute(line.recordPath, ignored).string();
  if (!placesError.empty() || !platform::EnterFilePlaces(places, placesError)) {
    std::fprintf(stderr, "kestrel: %s\n", placesError.c_str());
    return kExitScriptError;
  }
  std::fprintf(stderr, "kestrel: %s\n", platform::DescribeFilePlaces(places).c_str());

  platform::Start(line.options);
  if (!line.recordPath.empty() && !StartRecording(line.recordPath, line.options)) {
    std::fprintf(stderr, "kestrel: cannot write the recording %s\n", line.recordPath.c_str());
    platform::Shutdown();
    return kExitScriptError;
  }
  if (scripted) StartRunner(std::move(commands), line.options.tickMs, line.scriptPath.c_str());
  if (line.replaySpeed == 1) WatchReplay();
  int result = WinMain();
  FinishRecording();
  if (scripted && result != 0) FinishRunnerAfterEnd();
  platform::Shutdown();
  return platform::EndProgram(result == 0 ? kExitDisplayFailed : kExitNormal);
}
