// The headless runner: feeds a script's commands to the game as if a player and a clock
// were there, and checks what the script expects.
#pragma once
#include <cstdint>
#include <vector>

#include "app/script.h"

// Exit statuses of a headless run.
enum : int {
  kExitNormal = 0,
  kExitExpectFailed = 1,
  kExitScriptError = 2,
  kExitDisplayFailed = 3,
};

// Takes the parsed script and becomes the headless backend's source of messages; with a
// real backend (started before) it drives the game between the messages the system sends,
// and its tick waits for the real timer's tick.
void StartRunner(std::vector<ScriptCommand> commands, uint32_t tickMs, const char* scriptName);
// After the game has ended: the script's remaining lines that only look (expect, state,
// screenshot) still run; the ones that would drive the game are skipped and traced.
void FinishRunnerAfterEnd();
