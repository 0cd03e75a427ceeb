// Recording a game (--record FILE): everything the game takes in is written as a runner
// script that replays it headless to the same frames and the same state. It starts at the
// title menu right after start-up, with the data set as it stands, and says so at its top.
#pragma once
#include <string>

#include "platform/platform.h"

// Makes the file's temporary (FILE.partial, named on stderr) and starts watching the game's
// input; call after platform::Start. False when the temporary cannot be made. The recording
// is written into it as the game runs and renamed over FILE when it ends; a write that fails
// says so on stderr and ends the run.
bool StartRecording(const std::string& path, const platform::Options& options);
// A line of the driving script that changed the game directly ("set NAME VALUE").
void RecordScriptLine(const std::string& line);
// Ends the recording with the state as expect lines, when the closing of the window has
// not ended it already. False when the file could not be written whole (FILE then stays as
// it was before the run).
bool FinishRecording();
