// kestrel: the game, or with --headless the runner that drives it from a script.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/command_line.h"
#include "app/recorder.h"
#include "app/runner.h"
#include "app/script.h"
#include "app/start_up.h"
#include "formats/game_version.h"
#include "platform/file_places.h"
#include "platform/platform.h"
#include "platform/whole_file.h"
#include "ui/controls_file.h"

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
    std::printf("Kestrel %s\n", kGameVersion);
    return kExitNormal;
  }
  bool headless = line.options.backend == platform::Backend::Headless;
  bool scripted = headless || !line.scriptPath.empty();

  // Paths on the command line count from where the program was started.
  std::vector<ScriptCommand> commands;
  if (!line.scriptPath.empty()) {
    // A folder, a FIFO, a device or a file beyond any script is a mistake on the command line.
    std::vector<uint8_t> bytes;
    const platform::ReadRefusal refusal = platform::ReadBoundedFile(line.scriptPath, kLargestScriptBytes, bytes);
    if (refusal != platform::ReadRefusal::None) {
      std::fprintf(
          stderr, "kestrel: cannot read the script %s: %s\n", line.scriptPath.c_str(),
          refusal == platform::ReadRefusal::TooLarge ? "larger than 64 MB" : platform::ReadRefusalText(refusal));
      return kExitScriptError;
    }
    std::string error;
    if (!ParseScript(std::string(bytes.begin(), bytes.end()), commands, error)) {
      std::fprintf(stderr, "kestrel: %s: %s\n", line.scriptPath.c_str(), error.c_str());
      return kExitScriptError;
    }
  }
  std::error_code ignored;
  // The recording would write over the script that drives it.
  if (!line.recordPath.empty() && !line.scriptPath.empty()) {
    const auto record = std::filesystem::weakly_canonical(line.recordPath, ignored);
    const auto script = std::filesystem::weakly_canonical(line.scriptPath, ignored);
    if (record == script || std::filesystem::equivalent(line.recordPath, line.scriptPath, ignored)) {
      std::fprintf(stderr, "kestrel: --record %s names the --script file\n%s", line.recordPath.c_str(), UsageText());
      return kExitScriptError;
    }
  }
  if (!line.options.tracePath.empty())
    line.options.tracePath = std::filesystem::absolute(line.options.tracePath, ignored).string();
  if (!line.recordPath.empty()) line.recordPath = std::filesystem::absolute(line.recordPath, ignored).string();
  if (!placesError.empty() || !platform::EnterFilePlaces(places, placesError)) {
    std::fprintf(stderr, "kestrel: %s\n", placesError.c_str());
    if (!headless) ShowStartUpFailure(line.options, "Kestrel cannot start: " + placesError + "\n");
    return kExitScriptError;
  }
  std::fprintf(stderr, "kestrel: %s\n", platform::DescribeFilePlaces(places).c_str());

  // The window as the player last chose it, unless the command line chooses for this run.
  bool fullscreen = true;
  int scale = 0;
  const bool remembered = ReadControlsWindowMode(&fullscreen, &scale);
  UseRememberedWindow(line, remembered, fullscreen, scale);
  platform::Start(line.options);
  if (!line.recordPath.empty() && !StartRecording(line.recordPath, line.options)) {
    std::fprintf(stderr, "kestrel: cannot write the recording %s\n", line.recordPath.c_str());
    platform::Shutdown();
    return kExitScriptError;
  }
  if (scripted) StartRunner(std::move(commands), line.options.tickMs, line.scriptPath.c_str());
  if (line.replaySpeed == 1) WatchReplay();
  int result = WinMain();
  const bool recorded = FinishRecording();
  if (scripted && result != 0) FinishRunnerAfterEnd();
  platform::Shutdown();
  // A recording that could not be written whole fails the run (it said why on stderr).
  if (!recorded) return platform::EndProgram(kExitScriptError);
  return platform::EndProgram(result == 0 ? kExitDisplayFailed : kExitNormal);
}
