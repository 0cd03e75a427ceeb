// The game's music: the setting, the level table, restarting at the end of a piece
// through the window procedure, and the replacement of one piece by another.
#include "audio/music.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/window_proc.h"
#include "audio_sandbox.h"
#include "enemies/wave_script.h"
#include "formats/data_files.h"
#include "platform/audio.h"
#include "screens/mission_screen.h"

namespace {

using MusicTest = AudioSandbox;

std::vector<std::string> MciEvents(const std::vector<std::string>& events) {
  std::vector<std::string> mci;
  for (const std::string& e : events)
    if (e.rfind("mci ", 0) == 0) mci.push_back(e.substr(4));
  return mci;
}

// Hands every waiting message to the window procedure, as the message loop does.
void DeliverMessages() {
  for (const platform::Message& m : AudioSandbox::TakeMessages()) WindowProc(m);
}

const std::vector<std::string> kStartTitle = {"close all", "open Data/Music/EnchGard.mid type sequencer alias MUSIC",
                                              "play MUSIC from 0 notify"};

TEST_F(MusicTest, PlayMusicStartsThePieceFromItsBeginning) {
  PlayMusic(kTitleMusic);
  EXPECT_EQ(MciEvents(Events()), kStartTitle);
  EXPECT_EQ(audioFlags.musicPlaying, 1);
  EXPECT_EQ(platform::OpenMusicFile("MUSIC"), kTitleMusic);
  EXPECT_TRUE(platform::MusicSounding());
}

TEST_F(MusicTest, WithMusicOffNothingStartsAtAll) {
  audioFlags.musicEnabled = 0;
  PlayMusic(kTitleMusic);
  StartLevelMusic(3);
  EndMissionMusic();
  EXPECT_TRUE(MciEvents(Events()).empty());
  EXPECT_EQ(audioFlags.musicPlaying, 0);
  EXPECT_FALSE(platform::MusicSounding());
}

TEST_F(MusicTest, SwitchingOffStopsAtOnceAndSwitchingOnWaitsForTheNextPiece) {
  PlayMusic(kTitleMusic);
  const size_t mark = Events().size();
  audioFlags.musicEnabled = 0;
  StopMusic();
  EXPECT_EQ(MciEvents(EventsSince(mark)), std::vector<std::string>{"close all"});
  EXPECT_EQ(audioFlags.musicPlaying, 0);
  EXPECT_FALSE(platform::MusicSounding());
  // The aborted piece's notice restarts nothing.
  DeliverMessages();
  EXPECT_FALSE(platform::MusicSounding());

  audioFlags.musicEnabled = 1;
  DeliverMessages();
  EXPECT_FALSE(platform::MusicSounding());
  EXPECT_EQ(MciEvents(EventsSince(mark)).size(), 1u);
  // Stopping again sends nothing: no piece is open.
  StopMusic();
  EXPECT_EQ(MciEvents(EventsSince(mark)).size(), 1u);
  StartLevelMusic(0);
  EXPECT_EQ(platform::OpenMusicFile("MUSIC"), kChaosWarMusic);
  EXPECT_TRUE(platform::MusicSounding());
  EXPECT_EQ(audioFlags.musicPlaying, 1);
}

TEST_F(MusicTest, EveryLevelHasItsPiece) {
  const std::pair<int, const char*> table[] = {
      {0, "ChaosWar"},  {1, "RiverRac"},  {2, "Justice"},   {3, "FineDay"},     {4, "TheHunt"},
      {5, "HighSpir"},  {6, "Justice"},   {7, "FineDay"},   {8, "MySite"},      {9, "RiverRac"},
      {10, "ChaosWar"}, {11, "HighSpir"}, {12, "Justice"},  {13, "MySite"},     {14, "TheHunt"},
      {15, "ChaosWar"}, {16, "ChaosWar"}, {-1, "ChaosWar"}, {1000, "ChaosWar"},
  };
  for (const auto& [level, piece] : table) {
    SCOPED_TRACE(level);
    const std::string file = std::string("Data/Music/") + piece + ".mid";
    EXPECT_EQ(LevelMusicFile(level), file);
    StartLevelMusic(level);
    EXPECT_EQ(platform::OpenMusicFile("MUSIC"), file);
    EXPECT_TRUE(platform::MusicSounding());
  }
}

TEST_F(MusicTest, APieceThatEndsNormallyStartsAgain) {
  PlayMusic(kTitleMusic);
  for (int round = 0; round < 3; ++round) {
    const size_t mark = Events().size();
    ASSERT_TRUE(platform::EndMusicPiece());
    EXPECT_FALSE(platform::MusicSounding());
    DeliverMessages();
    EXPECT_EQ(MciEvents(EventsSince(mark)), std::vector<std::string>{"play MUSIC from 0 notify"});
    EXPECT_TRUE(platform::MusicSounding());
    EXPECT_EQ(platform::OpenMusicFile("MUSIC"), kTitleMusic);
  }
}

TEST_F(MusicTest, ANoticeWithAnotherCodeDoesNothing) {
  PlayMusic(kTitleMusic);
  ASSERT_TRUE(platform::EndMusicPiece());
  TakeMessages();
  const size_t mark = Events().size();
  const uint32_t otherCodes[] = {platform::kMusicNotifyAborted, platform::kMusicNotifySuperseded,
                                 platform::kMusicNotifyFailure, 0};
  for (uint32_t code : otherCodes) WindowProc(platform::Message{platform::MessageType::MusicNotify, code});
  EXPECT_TRUE(EventsSince(mark).empty());
  EXPECT_FALSE(platform::MusicSounding());
}

TEST_F(MusicTest, AMissionsPieceReplacesTheTitleAndTheEndBringsItBack) {
  PlayMusic(kTitleMusic);
  size_t mark = Events().size();
  StartLevelMusic(6);
  std::vector<std::string> replace = {
      "close all", "close all", "open Data/Music/Justice.mid type sequencer alias MUSIC", "play MUSIC from 0 notify"};
  EXPECT_EQ(MciEvents(EventsSince(mark)), replace);
  // The title's notice comes as aborted and is ignored.
  DeliverMessages();
  EXPECT_EQ(MciEvents(EventsSince(mark)).size(), replace.size());
  EXPECT_EQ(platform::OpenMusicFile("MUSIC"), kJusticeMusic);

  // The end of the mission frees its wave script and brings the title back.
  std::filesystem::copy(std::filesystem::path(KESTREL_DATA_DIR) / "ABD", "Data/ABD");
  LoadWaveScript(7);
  ASSERT_NE(waves.waveScript.script.data, nullptr);
  mark = Events().size();
  EndMissionMusic();
  EXPECT_EQ(waves.waveScript.script.data, nullptr);
  EXPECT_EQ(waves.waveScript.script.size, 0u);
  EXPECT_EQ(platform::OpenMusicFile("MUSIC"), kTitleMusic);
  EXPECT_EQ(MciEvents(EventsSince(mark)).back(), "play MUSIC from 0 notify");
}

TEST_F(MusicTest, AFailedStartLeavesTheGameSilent) {
  PlayMusic(kTitleMusic);
  std::filesystem::remove(kTheHuntMusic);
  StartLevelMusic(4);
  // The old piece is closed, the new one cannot open; the flag keeps its value until a stop.
  EXPECT_FALSE(platform::MusicSounding());
  EXPECT_EQ(platform::OpenMusicFile("MUSIC"), "");
  EXPECT_EQ(audioFlags.musicPlaying, 1);
  const size_t mark = Events().size();
  StopMusic();
  EXPECT_EQ(MciEvents(EventsSince(mark)), std::vector<std::string>{"close all"});
  EXPECT_EQ(audioFlags.musicPlaying, 0);
}

TEST_F(MusicTest, WithoutASequencerTheCommandsFailQuietly) {
  StartBackend(false, /*noMusic=*/true);
  PlayMusic(kTitleMusic);
  EXPECT_EQ(MciEvents(Events()),
            (std::vector<std::string>{"close all", "open Data/Music/EnchGard.mid type sequencer alias MUSIC"}));
  EXPECT_EQ(audioFlags.musicPlaying, 0);
  RestartMusic();  // a stray notice: its play fails and nothing else happens
  EXPECT_FALSE(platform::MusicSounding());
}

TEST_F(MusicTest, ANameTooLongForTheCommandOpensNothing) {
  // 255 characters and the terminating zero fill the 256 of the command exactly.
  const size_t frame = std::string("open  type sequencer alias MUSIC").size() + std::string("Data/Music/.mid").size();
  const std::string tooLong = "Data/Music/" + std::string(256 - frame, 'x') + ".mid";
  const std::string fits = "Data/Music/" + std::string(255 - frame, 'y') + ".mid";
  ASSERT_EQ(("open " + fits + " type sequencer alias MUSIC").size(), 255u);
  PlayMusic(tooLong.c_str());
  EXPECT_TRUE(MciEvents(Events()).empty());
  EXPECT_EQ(audioFlags.musicPlaying, 0);
  // One that just fits goes through (and fails only because there is no such file).
  PlayMusic(fits.c_str());
  EXPECT_EQ(MciEvents(Events()),
            (std::vector<std::string>{"close all", "open " + fits + " type sequencer alias MUSIC"}));
}

}  // namespace
