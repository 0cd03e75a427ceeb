// Driving the game: the autopilot is the headless back end's source of messages. Each time
// the game's queue runs dry it looks at the screen the game shows, gives the keys and mouse
// moves a player would, and lets the virtual clock run one tick.
#pragma once

#include "autopilot/options.h"

// Exit statuses, as the command line states them.
enum : int { kAutopilotDone = 0, kAutopilotStuck = 1, kAutopilotUsage = 2 };

// Plays the run the options ask for, printing one result line per mission flown.
int RunAutopilot(const AutopilotOptions& options);
