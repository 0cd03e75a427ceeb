#include "app/runner.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/recorder.h"
#include "app/runner_state.h"
#include "base/game_palette.h"
#include "base/png_write.h"
#include "core/screen_state.h"
#include "formats/screen_box.h"
#include "platform/headless_control.h"
#include "platform/key_map.h"
#include "platform/message_queue.h"
#include "platform/pad_map.h"
#include "platform/platform.h"
#include "platform/script_control.h"

namespace {

struct Runner {
  std::vector<ScriptCommand> commands;
  size_t next = 0;
  uint32_t tickMs = 1;
  std::string scriptName;
  int64_t pendingTicks = 0;
  bool ticksAtClock = false;  // the pending ticks come at nextClock, clockStep apart (tick-at)
  uint32_t nextClock = 0;
  uint32_t clockStep = 0;
  bool closing = false;
  bool realBackend = false;  // the script drives a real window on the real clock
  bool waitingForClock = false;
  uint32_t waitUntil = 0;
  uint32_t clockStart = 0;  // the real clock at a recording's clock 0
  bool clockStarted = false;
  bool watching = false;  // a replay to watch: expect lines that differ are said, and it goes on
};

Runner runner;

[[noreturn]] void EndRun(int status) {
  platform::Shutdown();
  std::fflush(stdout);
  std::exit(status);
}

[[noreturn]] void ScriptError(const ScriptCommand& command, const std::string& why) {
  std::fprintf(stderr, "kestrel: %s: line %d: %s\n", runner.scriptName.c_str(), command.line, why.c_str());
  EndRun(kExitScriptError);
}

void ExpectFailed(const ScriptCommand& command, const std::string& what, const std::string& actual,
                  const std::string& expected) {
  std::fprintf(stderr, "kestrel: %s: line %d: expect %s: the value is \"%s\", expected \"%s\"%s\n",
               runner.scriptName.c_str(), command.line, what.c_str(), actual.c_str(), expected.c_str(),
               runner.watching ? " (watching: the replay goes on)" : "");
  if (!runner.watching) EndRun(kExitExpectFailed);
}

platform::MouseButton Button(int64_t index) {
  return index == 1   ? platform::MouseButton::Right
         : index == 2 ? platform::MouseButton::Middle
                      : platform::MouseButton::Left;
}

bool IsObservation(ScriptOp op) {
  return op == ScriptOp::Screenshot || op == ScriptOp::State || op == ScriptOp::Expect || op == ScriptOp::ExpectPixel;
}

void Observe(const ScriptCommand& command) {
  switch (command.op) {
    case ScriptOp::Screenshot: {
      const uint8_t* pixels = nullptr;
      uint32_t pitch = 0;
      if (!platform::headless::ShownFrame(&pixels, &pitch)) ScriptError(command, "there is no frame to save");
      if (!WritePalettePng(command.text, pixels, kScreenWidth, kScreenHeight, static_cast<int>(pitch), gamePalette))
        ScriptError(command, "cannot write " + command.text);
      break;
    }
    case ScriptOp::State: {
      std::ofstream out(command.text, std::ios::trunc | std::ios::binary);
      for (const RunnerStateName& entry : RunnerStateNames()) {
        std::string value = entry.value();
        out << entry.name << (value.empty() ? "" : " ") << value << '\n';
      }
      out.close();
      if (!out) ScriptError(command, "cannot write " + command.text);
      break;
    }
    case ScriptOp::Expect: {
      std::string actual = FindRunnerStateName(command.name)->value();
      if (actual != command.text) ExpectFailed(command, command.name, actual, command.text);
      break;
    }
    case ScriptOp::ExpectPixel: {
      const uint8_t* pixels = nullptr;
      uint32_t pitch = 0;
      if (!platform::headless::ShownFrame(&pixels, &pitch)) ScriptError(command, "there is no frame to look at");
      int actual = pixels[static_cast<size_t>(command.b) * pitch + static_cast<size_t>(command.a)];
      if (actual != command.c)
        ExpectFailed(command, "pixel " + std::to_string(command.a) + " " + std::to_string(command.b),
                     std::to_string(actual), std::to_string(command.c));
      break;
    }
    default: break;
  }
}

// A controller's button or axis, through the same mapping as a real controller.
void FeedPad(const ScriptCommand& command) {
  if (command.op == ScriptOp::PadAxis)
    platform::PadAxisMoved(static_cast<platform::PadAxis>(command.a), static_cast<int>(command.b));
  else platform::PadButtonChanged(static_cast<platform::PadButton>(command.a), command.op == ScriptOp::PadDown);
}

// A key as the game is told of it, past the bindings: what a recording holds, the bindings
// having routed it already when it was recorded.
void PostGameKey(const ScriptCommand& command) {
  const auto type = command.op == ScriptOp::GameKeyDown ? platform::MessageType::KeyDown : platform::MessageType::KeyUp;
  platform::PostMessage(platform::Message{type, static_cast<uint32_t>(command.a)});
}

void Close() {
  runner.closing = true;
  platform::PostMessage(platform::Message{platform::MessageType::Close, 0});
}

// With a real backend: runs commands until one of them waits for the real timer (tick,
// wait) or the script ends. Input goes into the game's queue or stands in for the pointer.
void DriveRealBackend() {
  while (runner.pendingTicks == 0 && !runner.waitingForClock && !runner.closing) {
    if (runner.next >= runner.commands.size()) {
      Close();  // the end of the script closes the window as the game's own quit does
      return;
    }
    const ScriptCommand& command = runner.commands[runner.next++];
    switch (command.op) {
      case ScriptOp::Tick: runner.pendingTicks = command.a; break;
      case ScriptOp::Wait:
        runner.waitUntil = platform::Milliseconds() + static_cast<uint32_t>(command.a);
        runner.waitingForClock = command.a > 0;
        break;
      case ScriptOp::TickAt: {
        // The game runs on the real clock here: the recorded clock values say when the input comes.
        // The first tick-at comes now: start-up in the window takes real time the recording does not count.
        if (!runner.clockStarted) runner.clockStart = platform::Milliseconds() - static_cast<uint32_t>(command.a);
        runner.clockStarted = true;
        const auto last = static_cast<uint32_t>(command.a + (command.b - 1) * command.c);
        runner.waitUntil = runner.clockStart + last;
        runner.waitingForClock = static_cast<int32_t>(platform::Milliseconds() - runner.waitUntil) < 0;
        // At least one frame, so that a key or button held between two of them is seen.
        runner.pendingTicks = 1;
        break;
      }
      case ScriptOp::KeyDown:
      case ScriptOp::KeyUp:
        // Through the player's bindings, as a key of the keyboard.
        platform::PostKey(static_cast<uint32_t>(command.a), command.op == ScriptOp::KeyDown);
        break;
      case ScriptOp::GameKeyDown:
      case ScriptOp::GameKeyUp: PostGameKey(command); break;
      case ScriptOp::PadDown:
      case ScriptOp::PadUp:
      case ScriptOp::PadAxis: FeedPad(command); break;
      case ScriptOp::FocusLost: platform::PostMessage(platform::Message{platform::MessageType::FocusLost, 0}); break;
      case ScriptOp::Mouse:
        platform::script::SetPointer(static_cast<int>(command.a), static_cast<int>(command.b));
        break;
      case ScriptOp::ButtonDown:
      case ScriptOp::ButtonUp:
        platform::script::SetButton(Button(command.a), command.op == ScriptOp::ButtonDown);
        break;
      case ScriptOp::Set:
        if (!FindRunnerStateName(command.name)->set(command.text))
          ScriptError(command, "'" + command.text + "' is no value for " + command.name);
        TraceScreenChange();
        break;
      case ScriptOp::LoseSurface: ScriptError(command, "lose-surface needs --headless");
      case ScriptOp::MusicEnd: platform::headless::EndMusicPiece(); break;
      case ScriptOp::Quit:
        runner.next = runner.commands.size();
        Close();
        return;
      default: Observe(command); break;
    }
  }
}

// With a real backend: every timer tick the game takes counts for a waiting tick or wait.
void SeeMessage(const platform::Message& message) {
  if (message.type != platform::MessageType::Timer) return;
  if (runner.pendingTicks > 0) --runner.pendingTicks;
  if (runner.waitingForClock && static_cast<int32_t>(platform::Milliseconds() - runner.waitUntil) >= 0)
    runner.waitingForClock = false;
}

// Called whenever the game's queue is empty: runs commands until one of them has put
// something into the queue.
bool FeedGame() {
  for (;;) {
    if (runner.pendingTicks > 0) {
      --runner.pendingTicks;
      if (runner.ticksAtClock) {
        platform::headless::AdvanceClock(runner.nextClock - platform::Milliseconds());
        runner.nextClock += runner.clockStep;
      } else {
        platform::headless::AdvanceClock(runner.tickMs);
      }
      platform::headless::PostTimerTick();
      if (platform::headless::TimerRunning()) return true;
      continue;
    }
    if (runner.closing) return false;
    if (runner.next >= runner.commands.size()) {
      // The end of the script closes the window as the game's own quit does.
      Close();
      return true;
    }
    const ScriptCommand& command = runner.commands[runner.next++];
    switch (command.op) {
      case ScriptOp::Tick:
        runner.pendingTicks = command.a;
        runner.ticksAtClock = false;
        break;
      case ScriptOp::Wait:
        runner.pendingTicks = (command.a + runner.tickMs - 1) / runner.tickMs;
        runner.ticksAtClock = false;
        break;
      case ScriptOp::TickAt: {
        const int64_t now = platform::Milliseconds();
        if (command.a < now) ScriptError(command, "the clock is at " + std::to_string(now) + " already");
        if (command.a + (command.b - 1) * command.c > 0xFFFFFFFF) ScriptError(command, "the clock would wrap");
        runner.pendingTicks = command.b;
        runner.ticksAtClock = true;
        runner.nextClock = static_cast<uint32_t>(command.a);
        runner.clockStep = static_cast<uint32_t>(command.c);
        break;
      }
      case ScriptOp::KeyDown:
      case ScriptOp::KeyUp:
        // Through the player's bindings, as a key of the keyboard.
        if (platform::PostKey(static_cast<uint32_t>(command.a), command.op == ScriptOp::KeyDown)) return true;
        break;
      case ScriptOp::GameKeyDown:
      case ScriptOp::GameKeyUp: PostGameKey(command); return true;
      case ScriptOp::Mouse:
        platform::headless::SetPointer(static_cast<int>(command.a), static_cast<int>(command.b));
        break;
      case ScriptOp::ButtonDown:
      case ScriptOp::ButtonUp:
        platform::headless::SetButton(Button(command.a), command.op == ScriptOp::ButtonDown);
        break;
      case ScriptOp::Set:
        if (!FindRunnerStateName(command.name)->set(command.text))
          ScriptError(command, "'" + command.text + "' is no value for " + command.name);
        RecordScriptLine("set " + command.name + " " + command.text);
        TraceScreenChange();
        break;
      case ScriptOp::LoseSurface: platform::headless::LoseSurfaceAtNextFlip(); break;
      case ScriptOp::MusicEnd:
        if (platform::headless::EndMusicPiece()) return true;
        break;
      case ScriptOp::PadDown:
      case ScriptOp::PadUp:
      case ScriptOp::PadAxis:
        FeedPad(command);
        // A move inside the dead zone gives nothing to wait for.
        if (!platform::messageQueue.Empty()) return true;
        break;
      case ScriptOp::FocusLost:
        platform::PostMessage(platform::Message{platform::MessageType::FocusLost, 0});
        return true;
      case ScriptOp::Quit:
        runner.next = runner.commands.size();
        Close();
        return true;
      default: Observe(command); break;
    }
  }
}

}  // namespace

void StartRunner(std::vector<ScriptCommand> commands, uint32_t tickMs, const char* scriptName) {
  runner = Runner{};
  runner.commands = std::move(commands);
  runner.tickMs = tickMs == 0 ? 1 : tickMs;
  runner.scriptName = scriptName ? scriptName : "script";
  runner.realBackend = platform::ActiveBackend() != platform::Backend::Headless;
  if (runner.realBackend) platform::script::SetDriver(DriveRealBackend, SeeMessage);
  else platform::headless::SetMessageSource(FeedGame);
}

void WatchReplay() { runner.watching = true; }

void FinishRunnerAfterEnd() {
  if (runner.realBackend) platform::script::SetDriver(nullptr, nullptr);
  else platform::headless::SetMessageSource(nullptr);
  for (; runner.next < runner.commands.size(); ++runner.next) {
    const ScriptCommand& command = runner.commands[runner.next];
    if (command.op == ScriptOp::Quit) break;
    if (IsObservation(command.op)) {
      Observe(command);
    } else if (runner.next == 0 || runner.commands[runner.next - 1].line != command.line) {
      platform::Trace("skip line " + std::to_string(command.line));
    }
  }
  runner.next = runner.commands.size();
}
