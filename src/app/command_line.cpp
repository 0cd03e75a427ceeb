/*
 * Turns the argument list into one CommandLine value and leaves acting on it to the caller.
 * Parsing runs in two stages: a loop takes the options from left to right, then a closing check
 * rejects combinations that do not fit together. A non-empty error field marks a failed parse, and
 * the other fields may then hold partial or out-of-range values, so error has to be looked at
 * first. UseRememberedWindow relies on the modeGiven and scaleGiven marks set by the loop, so it
 * belongs after the parse.
 */
#include "app/command_line.h"

#include <charconv>

namespace {

// The whole text must be one decimal number: from_chars skips no spaces and takes no plus sign,
// and the end test refuses trailing characters, so "4x" fails. The range is tested after value is
// written: "17" against 1 to 16 returns false but leaves 17 in value.
bool ParseCount(const std::string& text, int low, int high, int& value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc() && end == text.data() + text.size() && value >= low && value <= high;
}

}  // namespace

const char* UsageText() {
  return "usage: kestrel [--windowed|--fullscreen] [--scale N] [--root DIR]\n"
         "       kestrel --headless [--script FILE] [--trace FILE] [--tick-ms N] [--fault NAME]... [--root DIR]\n"
         "       kestrel [--windowed|--fullscreen] --script FILE   (the script drives the real window)\n"
         "       kestrel ... --record FILE\n"
         "       kestrel --help | --version\n"
         "\n"
         "  --windowed, --fullscreen  start in a window or full screen, for this run; Alt+Enter switches\n"
         "                            (the game starts as it was last left, full screen the first time)\n"
         "  --scale N                 show the 640 x 480 picture N times as large, for this run (default:\n"
         "                            the scale last chosen, or as large as fits)\n"
         "  --root DIR                play in DIR, the portable layout: the data set and your files all there\n"
         "  --headless                no window, no sound: a virtual clock driven by a script\n"
         "  --script FILE             the runner's script (commands: tick tick-at wait key press mouse button\n"
         "                            click pad screenshot state expect expect-pixel set focus-lost lose-surface\n"
         "                            music-end quit)\n"
         "  --trace FILE              write the events of the run to FILE\n"
         "  --tick-ms N               virtual milliseconds per timer tick (default 1)\n"
         "  --fault NAME              display-mode, no-sound, no-music or no-message-box (this one also in\n"
         "                            the window: the system's message box fails)\n"
         "  --record FILE             write the game as a script that --headless --script replays exactly\n"
         "  --replay-speed 1          with --script in the window: play a recording at real speed, to watch\n"
         "\n"
         "H on the title menu shows the controls page: keys, game controller, modes, difficulties\n"
         "O on the title menu opens the options: loudness, full screen or window, scale, dead zone, keys\n"
         "P, Pause or a controller's Start pauses a flight; PrintScreen or F11 saves a screenshot\n"
         "to Screenshots/kestrel-NNNN.png; keys and loudness are set in Controls.cfg\n"
         "E on the title menu opens the level editor; in it, Ctrl+Z undoes, Ctrl+Y redoes, and Escape\n"
         "saves the map and returns\n"
         "\n"
         "exit status: 0 normal end, 1 an expect failed, 2 script or command-line error,\n"
         "3 the display could not start\n";
}

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  // These note which kinds of option were seen, since --headless may still follow later on the
  // line.
  bool windowChoice = false, headlessOnly = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Takes the following argument as the option's value and moves i past it, so the loop does not
    // read it as an option. Whatever follows is taken, dashes or not: "--root --headless" sets the
    // root to "--headless". With nothing left, out stays as it was and the error is set.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        line.error = arg + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string text;
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on after this, so help and an error can both be set.
      line.help = true;
    } else if (arg == "--version") {
      line.version = true;
    } else if (arg == "--windowed" || arg == "--fullscreen") {
      // The last of the two on the line wins.
      line.options.fullscreen = arg == "--fullscreen";
      line.modeGiven = true;
      windowChoice = true;
    } else if (arg == "--scale") {
      if (!value(text)) break;
      if (!ParseCount(text, 1, 16, line.options.scale)) line.error = "--scale takes a whole number from 1 to 16";
      line.scaleGiven = true;
      windowChoice = true;
    } else if (arg == "--root") {
      if (!value(line.root)) break;
    } else if (arg == "--headless") {
      line.options.backend = platform::Backend::Headless;
    } else if (arg == "--script") {
      if (!value(line.scriptPath)) break;
    } else if (arg == "--record") {
      if (!value(line.recordPath)) break;
    } else if (arg == "--replay-speed") {
      // The headless runner is the fast replay; the window has only the real clock.
      if (!value(text)) break;
      if (text != "1") line.error = "--replay-speed takes 1 (the headless runner replays as fast as it can)";
      // Set even for a refused value; non-zero also tells the closing check that the option was
      // given.
      line.replaySpeed = 1;
    } else if (arg == "--trace") {
      if (!value(line.options.tracePath)) break;
      headlessOnly = true;
    } else if (arg == "--tick-ms") {
      int ms = 0;
      if (!value(text)) break;
      if (!ParseCount(text, 1, 1000000, ms)) line.error = "--tick-ms takes a whole number from 1 to 1000000";
      // A refused number gets here too, so "-5" wraps to a huge count, but the error is already
      // set by then.
      line.options.tickMs = static_cast<uint32_t>(ms);
      headlessOnly = true;
    } else if (arg == "--fault") {
      if (!value(text)) break;
      // The system's message box failing is a fault of the window too: the game's own box shows there.
      if (text == "no-message-box") {
        line.options.faultNoMessageBox = true;
        // Skips the headlessOnly mark below, which would make this fault demand --headless.
        continue;
      }
      if (text == "display-mode") line.options.faultDisplayMode = true;
      else if (text == "no-sound") line.options.faultNoSound = true;
      else if (text == "no-music") line.options.faultNoMusic = true;
      else line.error = "unknown fault '" + text + "' (display-mode, no-sound, no-music, no-message-box)";
      headlessOnly = true;
    } else {
      line.error = "unknown option '" + arg + "'";
    }
    // Stopping at the first error keeps a later one from overwriting its message.
    if (!line.error.empty()) break;
  }
  // Checked after the loop so that order does not matter: "--trace F --headless" and "--headless
  // --trace F" are both accepted.
  if (line.error.empty()) {
    bool headless = line.options.backend == platform::Backend::Headless;
    if (headlessOnly && !headless) line.error = "--trace, --tick-ms and --fault need --headless";
    else if (windowChoice && headless)
      line.error = "--windowed, --fullscreen and --scale have no window to act on with --headless";
    else if (line.replaySpeed != 0 && (headless || line.scriptPath.empty()))
      line.error = "--replay-speed plays a --script in the window, without --headless";
  }
  return line;
}

// Mode and scale are settled separately: with "--scale 2" and a remembered full screen at scale 3,
// the game gets full screen at scale 2. With nothing remembered, the options stay as parsed.
void UseRememberedWindow(CommandLine& line, bool remembered, bool fullscreen, int scale) {
  if (!remembered) return;
  if (!line.modeGiven) line.options.fullscreen = fullscreen;
  if (!line.scaleGiven) line.options.scale = scale;
}
