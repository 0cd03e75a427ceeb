#include "app/recorder.h"

#include <cstdio>

#include "app/runner_state.h"
#include "platform/input_watch.h"
#include "platform/whole_file_replace.h"

namespace {

// Ticks that came at evenly spaced clock values with nothing between them: one line.
struct TickRun {
  int64_t count = 0;
  uint32_t first = 0;
  uint32_t step = 0;
  uint32_t last = 0;
};

// A replay that goes another way says where: the frame on the screen is checked once a
// second of the clock.
constexpr uint32_t kCheckEveryMs = 1000;
// What is recorded goes to the disk about once a second of the clock, so a program killed
// midway leaves all but the last second in NAME.partial; the recording takes its name only
// when it ends, and an older one of that name stays whole until then.
constexpr uint32_t kSyncEveryMs = 1000;
constexpr size_t kWriteAtBytes = 64 * 1024;
constexpr const char* kPartialSuffix = ".partial";

// The line of the message taken last: written once its handling is over, since a surface
// lost during it must come first.
enum class Pending { None, Tick, Line };

struct Recorder {
  bool recording = false;
  bool headerWritten = false;
  bool failed = false;
  std::string path;
  PieceWiseReplace file;
  std::string unwritten;  // lines not yet handed to the file
  platform::Options options;
  int pointerX = 0;  // what the recording has said so far
  int pointerY = 0;
  bool buttons[3] = {};
  uint32_t presses[3] = {};
  TickRun run;
  Pending pending = Pending::None;
  uint32_t pendingClock = 0;
  std::string pendingLine;
  int capturedKey = -1;  // a key the options window took since the last message
  bool surfaceLost = false;
  bool lostDuringMessage = false;
  uint32_t framesShown = 0;  // flips that showed a frame, whatever the backend
  bool tickSettled = false;  // the message settled last was a tick, at this clock
  uint32_t settledClock = 0;
  uint32_t nextCheck = kCheckEveryMs;
  uint32_t nextSync = kSyncEveryMs;
};

Recorder recorder;

// A write that fails ends the recording and, with it, the run: the older recording of the
// name stays whole and the program ends with its message and a failing status.
void FailRecording() {
  recorder.failed = true;
  recorder.recording = false;
  recorder.unwritten.clear();
  AbandonReplace(recorder.file);
  platform::WatchInput(platform::InputWatcher{});
  std::fprintf(stderr, "kestrel: cannot write the recording %s\n", recorder.path.c_str());
  platform::PostMessage(platform::Message{platform::MessageType::Close, 0});
}

// Hands the lines so far to the file, and with `sync` waits until they are on the disk.
void WriteOut(bool sync) {
  if (!recorder.recording) return;
  const auto* bytes = reinterpret_cast<const uint8_t*>(recorder.unwritten.data());
  if (!AppendToReplace(recorder.file, std::span(bytes, recorder.unwritten.size())) ||
      (sync && !SyncReplace(recorder.file)))
    return FailRecording();
  recorder.unwritten.clear();
}

void Write(const std::string& line) {
  recorder.unwritten += line;
  recorder.unwritten += '\n';
  if (recorder.unwritten.size() >= kWriteAtBytes) WriteOut(false);
}

void FlushRun() {
  TickRun& run = recorder.run;
  if (run.count == 1) Write("tick-at " + std::to_string(run.first));
  else if (run.count > 1)
    Write("tick-at " + std::to_string(run.first) + " " + std::to_string(run.count) + " " + std::to_string(run.step));
  run = TickRun{};
}

void AddTick(uint32_t clock) {
  TickRun& run = recorder.run;
  if (run.count == 1) {
    run.step = clock - run.first;
  } else if (run.count > 1 && clock - run.last != run.step) {
    FlushRun();
  }
  if (run.count == 0) run.first = clock;
  ++run.count;
  run.last = clock;
}

void WriteLine(const std::string& line) {
  FlushRun();
  Write(line);
}

std::string StateValue(const char* name) { return FindRunnerStateName(name)->value(); }

void WriteHeader() {
  if (recorder.headerWritten) return;
  recorder.headerWritten = true;
  bool headless = recorder.options.backend == platform::Backend::Headless;
  std::string faults;
  if (recorder.options.faultNoSound) faults += " --fault no-sound";
  if (recorder.options.faultNoMusic) faults += " --fault no-music";
  Write(std::string("# A game recorded by kestrel --record in ") +
        (headless ? "the headless runner." : "the game's window."));
  Write("# It starts at the title menu right after start-up, with the data set as it stood where it was");
  Write("# recorded (saved games, level files, Kestrel.cfg, Controls.cfg): no saved game is loaded and no new game");
  Write("# started before its first line. Replay it on the same data set with");
  Write("#   kestrel --headless --script FILE" + faults);
  Write("# Ticks come at the clock values they came at (tick-at CLOCK [COUNT STEP]); the expect lines");
  Write("# at the end are the state it ended in, the frame on the screen included. Keys are the game's");
  Write("# own, past the bindings (game-key); a key down line is one the options window took for a binding.");
  Write("# The game's random state and the settings in force at the start:");
  for (const char* name :
       {"randomState", "soundEnabled", "musicEnabled", "pointerStyle", "windowColour", "transparentWindows"})
    Write(std::string("set ") + name + " " + StateValue(name));
}

// The pointer and the buttons, when they differ from what the recording has said.
void WriteInputChanges() {
  int x = 0, y = 0;
  platform::GetPointer(&x, &y);
  if (x != recorder.pointerX || y != recorder.pointerY) {
    WriteLine("mouse " + std::to_string(x) + " " + std::to_string(y));
    recorder.pointerX = x;
    recorder.pointerY = y;
  }
  static const char* const kButtonNames[] = {"left", "right", "middle"};
  for (int i = 0; i < 3; ++i) {
    const auto button = static_cast<platform::MouseButton>(i);
    const bool down = platform::ButtonDown(button);
    const uint32_t presses = platform::ButtonPresses(button);
    auto say = [&](bool press) {
      WriteLine(std::string("button ") + (press ? "down " : "up ") + kButtonNames[i]);
      recorder.buttons[i] = press;
    };
    // Every press since the last message, a quick tap that is over already too.
    for (uint32_t n = recorder.presses[i]; n != presses; ++n) {
      if (recorder.buttons[i]) say(false);
      say(true);
    }
    recorder.presses[i] = presses;
    if (down != recorder.buttons[i]) say(down);
  }
}

// The message taken last is handled: its line goes out, after a surface it lost.
void SettlePending() {
  if (recorder.lostDuringMessage) WriteLine("lose-surface");
  recorder.lostDuringMessage = false;
  recorder.tickSettled = recorder.pending == Pending::Tick;
  recorder.settledClock = recorder.pendingClock;
  if (recorder.pending == Pending::Tick) AddTick(recorder.pendingClock);
  else if (recorder.pending == Pending::Line) WriteLine(recorder.pendingLine);
  recorder.pending = Pending::None;
}

void EndRecording() {
  if (!recorder.recording) return;
  WriteHeader();
  SettlePending();
  WriteInputChanges();
  FlushRun();
  Write("# The state at the end.");
  auto expect = [](const RunnerStateName& entry) {
    std::string name = entry.name;
    // The back buffer's pitch and the window's mode are the backend's own; the frames shown
    // are counted here for all.
    if (name == "screenPitch" || name == "windowFullscreen" || name == "windowScale") return;
    std::string value = name == "framesShown" ? std::to_string(recorder.framesShown) : entry.value();
    Write("expect " + name + (value.empty() ? "" : " ") + value);
  };
  for (const RunnerStateName& entry : RunnerStateNames()) expect(entry);
  for (const RunnerStateName& entry : UnlistedStateNames()) expect(entry);
  WriteOut(false);
  if (!recorder.recording) return;  // the write failed and said so
  if (!FinishReplace(recorder.file)) return FailRecording();
  recorder.recording = false;
  platform::WatchInput(platform::InputWatcher{});
}

void MessageTaken(const platform::Message& message) {
  using platform::MessageType;
  if (!recorder.recording) return;
  WriteHeader();
  SettlePending();
  // The first close ends the recording: what follows it is the game's own way out.
  if (message.type == MessageType::Close) return EndRecording();
  // A key the options window took came before this message; the replay's key map takes it
  // the same way, the window waiting for a key there too.
  if (recorder.capturedKey >= 0) WriteLine("key down " + std::to_string(recorder.capturedKey));
  recorder.capturedKey = -1;
  switch (message.type) {
    case MessageType::Timer:
      // A tick comes only to an empty queue, so the replay looks at the frame at this point too.
      if (recorder.tickSettled && recorder.settledClock >= recorder.nextCheck) {
        WriteLine("expect frameChecksum " + StateValue("frameChecksum"));
        recorder.nextCheck = recorder.settledClock + kCheckEveryMs;
      }
      WriteInputChanges();
      recorder.pending = Pending::Tick;
      recorder.pendingClock = platform::Milliseconds();
      if (recorder.pendingClock >= recorder.nextSync) {
        recorder.nextSync = recorder.pendingClock + kSyncEveryMs;
        WriteOut(true);
      }
      break;
    case MessageType::KeyDown:
    case MessageType::KeyUp:
      WriteInputChanges();
      recorder.pending = Pending::Line;
      // The key the game is told of, past the bindings: the replay's bindings must not route it again.
      recorder.pendingLine = std::string("game-key ") + (message.type == MessageType::KeyDown ? "down " : "up ") +
                             std::to_string(message.code);
      break;
    case MessageType::FocusLost:
      // The window lost the keyboard: the game paused, and the replay must pause there too.
      WriteInputChanges();
      recorder.pending = Pending::Line;
      recorder.pendingLine = "focus-lost";
      break;
    case MessageType::MusicNotify:
      // Only a piece's own end comes from outside; the other notices follow the game's commands.
      if (message.code != platform::kMusicNotifySuccessful) break;
      WriteInputChanges();
      recorder.pending = Pending::Line;
      recorder.pendingLine = "music-end";
      break;
    default: break;
  }
}

void Flipped(uint32_t result) {
  if (!recorder.recording) return;
  if (result == platform::kDisplayOk) ++recorder.framesShown;
  bool lost = result == platform::kDisplaySurfaceLost;
  if (lost && !recorder.surfaceLost) recorder.lostDuringMessage = true;
  recorder.surfaceLost = lost;
}

void KeyCaptured(uint32_t code) {
  if (!recorder.recording) return;
  recorder.capturedKey = static_cast<int>(code);
}

}  // namespace

bool StartRecording(const std::string& path, const platform::Options& options) {
  if (recorder.recording) AbandonReplace(recorder.file);
  recorder = Recorder{};
  recorder.path = path;
  recorder.options = options;
  if (!BeginReplace(recorder.file, path, kPartialSuffix)) return false;
  std::fprintf(stderr, "kestrel: recording into %s%s; it becomes %s when the game ends\n", path.c_str(), kPartialSuffix,
               path.c_str());
  recorder.recording = true;
  platform::WatchInput(platform::InputWatcher{MessageTaken, Flipped, KeyCaptured});
  return true;
}

void RecordScriptLine(const std::string& line) {
  if (!recorder.recording) return;
  WriteHeader();
  SettlePending();
  WriteLine(line);
}

bool FinishRecording() {
  EndRecording();
  return !recorder.failed;
}
