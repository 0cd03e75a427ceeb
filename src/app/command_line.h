// The program's command line.
#pragma once
#include <string>

#include "platform/platform.h"

struct CommandLine {
  platform::Options options;
  std::string root;        // change into it before anything else
  std::string scriptPath;  // headless: the script to run
  std::string recordPath;  // --record: where the recording goes
  int replaySpeed = 0;     // --replay-speed: 1 plays a recording in the window at real speed
  bool help = false;
  bool version = false;
  std::string error;  // set when the command line is not understood
};

CommandLine ParseCommandLine(int argc, const char* const* argv);
const char* UsageText();
