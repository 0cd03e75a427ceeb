/*
 * These tests check how argument lists become a CommandLine, and how UseRememberedWindow then
 * merges a stored window choice into one already parsed. The lists go through Parse, and the
 * result is judged by its error text: empty means the line was accepted, anything else that it was
 * refused. No state passes from one test to the next.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Takes the list by value so that it can put the program name in front: {"--scale", "3"} arrives
// as a count of 3. No null pointer follows the last argument, so the parser has to stop at the
// count. The vector ends with this call, but the strings are literals and outlive it.
CommandLine Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "kestrel");
  return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, PlayOptions) {
  CommandLine line = Parse({});
  EXPECT_TRUE(line.error.empty());
  EXPECT_EQ(line.options.backend, platform::kWindowBackend);
  EXPECT_TRUE(line.options.fullscreen);
  // Scale 0 can only mean that no scale was given, since Mistakes shows "--scale 0" being refused.
  EXPECT_EQ(line.options.scale, 0);

  line = Parse({"--windowed", "--scale", "3", "--root", "run"});
  EXPECT_TRUE(line.error.empty()) << line.error;
  EXPECT_FALSE(line.options.fullscreen);
  EXPECT_EQ(line.options.scale, 3);
  EXPECT_EQ(line.root, "run");
}

// Window mode and scale give way separately. With a remembered window, "--fullscreen" wins the
// mode but the scale stays at the remembered 3, while "--scale 2" changes the scale and still
// leaves the game in a window. With nothing remembered, the 3 passed below is ignored and the
// defaults, full screen and 0, stand.
TEST(CommandLine, TheRememberedWindowGivesWayToTheCommandLineForThisRun) {
  const struct {
    std::vector<const char*> args;
    bool remembered;  // Controls.cfg holds a window at scale 3
    bool fullscreen;
    int scale;
  } cases[] = {
      {{}, false, true, 0},
      {{}, true, false, 3},
      {{"--fullscreen"}, true, true, 3},
      {{"--windowed"}, true, false, 3},
      {{"--scale", "2"}, true, false, 2},
      {{"--fullscreen", "--scale", "1"}, true, true, 1},
  };
  for (const auto& c : cases) {
    CommandLine line = Parse(c.args);
    ASSERT_TRUE(line.error.empty()) << line.error;
    UseRememberedWindow(line, c.remembered, false, 3);
    EXPECT_EQ(line.options.fullscreen, c.fullscreen) << c.args.size();
    EXPECT_EQ(line.options.scale, c.scale) << c.args.size();
  }
}

TEST(CommandLine, RecordGoesWithEitherBackend) {
  CommandLine line = Parse({"--windowed", "--record", "game.kst"});
  EXPECT_TRUE(line.error.empty()) << line.error;
  EXPECT_EQ(line.recordPath, "game.kst");
  line = Parse({"--headless", "--script", "a.kst", "--record", "b.kst"});
  EXPECT_TRUE(line.error.empty()) << line.error;
  EXPECT_EQ(line.recordPath, "b.kst");
  // An option that needs a value is refused when it is the last word.
  EXPECT_FALSE(Parse({"--record"}).error.empty());
}

TEST(CommandLine, ReplaySpeedIsForAScriptInTheWindow) {
  CommandLine line = Parse({"--windowed", "--script", "demo.kst", "--replay-speed", "1"});
  EXPECT_TRUE(line.error.empty()) << line.error;
  EXPECT_EQ(line.replaySpeed, 1);
  // Each of these three lines changes one thing in the accepted line above: the speed is 2, the
  // backend is headless, or the script is gone.
  EXPECT_FALSE(Parse({"--windowed", "--script", "demo.kst", "--replay-speed", "2"}).error.empty());
  EXPECT_FALSE(Parse({"--headless", "--script", "demo.kst", "--replay-speed", "1"}).error.empty());
  EXPECT_FALSE(Parse({"--windowed", "--replay-speed", "1"}).error.empty());
}

TEST(CommandLine, HeadlessOptions) {
  // "--fault" may be repeated, and each use sets its own flag without clearing the earlier ones.
  CommandLine line = Parse({"--headless", "--script", "a.kst", "--trace", "t.txt", "--tick-ms", "40", "--fault",
                            "display-mode", "--fault", "no-sound", "--fault", "no-music"});
  EXPECT_TRUE(line.error.empty()) << line.error;
  EXPECT_EQ(line.options.backend, platform::Backend::Headless);
  EXPECT_EQ(line.scriptPath, "a.kst");
  EXPECT_EQ(line.options.tracePath, "t.txt");
  EXPECT_EQ(line.options.tickMs, 40u);
  EXPECT_TRUE(line.options.faultDisplayMode);
  EXPECT_TRUE(line.options.faultNoSound);
  EXPECT_TRUE(line.options.faultNoMusic);
  // Without "--tick-ms" a tick is 1 ms, which is also the smallest whole value, as 0 is refused.
  EXPECT_EQ(Parse({"--headless"}).options.tickMs, 1u);
}

TEST(CommandLine, TheSystemBoxFailsInTheWindowTooButNoOtherFault) {
  CommandLine line = Parse({"--windowed", "--fault", "no-message-box"});
  EXPECT_TRUE(line.error.empty()) << line.error;
  EXPECT_EQ(line.options.backend, platform::kWindowBackend);
  EXPECT_TRUE(line.options.faultNoMessageBox);
  EXPECT_TRUE(Parse({"--headless", "--fault", "no-message-box"}).options.faultNoMessageBox);
  EXPECT_FALSE(Parse({"--windowed"}).options.faultNoMessageBox);
  // These three names are accepted with "--headless" in HeadlessOptions, so it is the window that
  // gets them refused here.
  for (const char* fault : {"display-mode", "no-sound", "no-music"})
    EXPECT_FALSE(Parse({"--windowed", "--fault", fault}).error.empty()) << fault;
}

TEST(CommandLine, ScriptDrivesTheRealWindowWithoutHeadless) {
  CommandLine line = Parse({"--windowed", "--script", "fly.kst"});
  EXPECT_TRUE(line.error.empty()) << line.error;
  EXPECT_EQ(line.options.backend, platform::kWindowBackend);
  EXPECT_FALSE(line.options.fullscreen);
  EXPECT_EQ(line.scriptPath, "fly.kst");
}

// Covers missing values, numbers out of range or with trailing characters ("2x" is not read as 2),
// unknown names, a trace without headless, and two backends at once. Parse works on a copy, so
// args[0] in the failure message is still the option and not the program name.
TEST(CommandLine, Mistakes) {
  for (auto args : std::vector<std::vector<const char*>>{{"--scale"},
                                                         {"--scale", "0"},
                                                         {"--scale", "2x"},
                                                         {"--headless", "--tick-ms", "0"},
                                                         {"--headless", "--fault", "melted"},
                                                         {"--trace", "t.txt"},
                                                         {"--headless", "--windowed"},
                                                         {"--frobnicate"},
                                                         {"--root"}}) {
    EXPECT_FALSE(Parse(args).error.empty()) << args[0];
  }
  EXPECT_TRUE(Parse({"--help"}).help);
  EXPECT_TRUE(Parse({"--version"}).version);
}

}  // namespace
