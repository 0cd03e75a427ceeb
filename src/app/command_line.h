// The program's command line.
#pragma once
#include <string>

#include "platform/platform.h"

struct CommandLine {
  platform::Options options;
  std::string root;         // change into it before anything else
  std::string scriptPath;   // headless: the script to run
  std::string recordPath;   // --record: where the recording goes
  int replaySpeed = 0;      // --replay-speed: 1 plays a recording in the window at real speed
  bool modeGiven = false;   // --windowed or --fullscreen: Controls.cfg's mode is not used this run
  bool scaleGiven = false;  // --scale: nor its scale
  bool help = false;
  bool version = false;
  std::string error;  // set when the command line is not understood
};

CommandLine ParseCommandLine(int argc, const char* const* argv);
// The window the game starts with: the one remembered in Controls.cfg (when `remembered`),
// where the command line does not choose the mode or the scale for this run.
void UseRememberedWindow(CommandLine& line, bool remembered, bool fullscreen, int scale);
const char* UsageText();
