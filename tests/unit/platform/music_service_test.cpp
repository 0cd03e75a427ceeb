// The platform's sequencer service: its command strings, its failures and the notices
// it posts at the end of a piece.
#include <gtest/gtest.h>

#include <fstream>

#include "audio_sandbox.h"
#include "formats/data_files.h"
#include "platform/audio.h"

namespace {

using MusicServiceTest = AudioSandbox;
using platform::SendMusicCommand;

// Later commands reach the piece through the alias MUSIC, and a play command has to follow before
// a test expects sound.
const char* kOpen = "open Data/Music/FineDay.mid type sequencer alias MUSIC";

// Taking the messages empties the queue, so each call returns only the notices posted since the
// one before, in order. Messages of other types are dropped along the way.
std::vector<uint32_t> Notices() {
  std::vector<uint32_t> codes;
  for (const platform::Message& m : AudioSandbox::TakeMessages())
    if (m.type == platform::MessageType::MusicNotify) codes.push_back(m.code);
  return codes;
}

TEST_F(MusicServiceTest, CommandsAreParsedAndCheckedAndEveryOneIsTraced) {
  // The file begins with the right four letters but has no valid header behind them, so it must be
  // refused as a bad file, not as a missing one.
  std::ofstream("Data/Music/Broken.mid") << "MThd but nothing else";
  struct Case {
    std::string command;
    uint32_t result;
  };
  // The rows share one service and depend on their order. The refused opens leave nothing behind,
  // so the first kOpen succeeds; the second finds its alias taken, and OTHER finds the only
  // sequencer busy. After "close MUSIC" the quoted name can open again.
  const Case cases[] = {
      {"play MUSIC from 0 notify", platform::kMusicErrorUnknownAlias},  // nothing open yet
      {"close all", platform::kMusicOk},                                // nothing to close is fine
      {"open Data/Music/None.mid type sequencer alias MUSIC", platform::kMusicErrorFileNotFound},
      {"open Data/Music/Broken.mid type sequencer alias MUSIC", platform::kMusicErrorBadFile},
      {"open Data/Music/FineDay.mid type waveaudio alias MUSIC", platform::kMusicErrorUnrecognisedCommand},
      {"open Data/Music/FineDay.mid alias MUSIC", platform::kMusicErrorUnrecognisedCommand},
      {"open \"Data/Music/FineDay.mid type sequencer alias MUSIC", platform::kMusicErrorUnrecognisedCommand},
      {kOpen, platform::kMusicOk},
      {kOpen, platform::kMusicErrorDuplicateAlias},
      {"open Data/Music/MySite.mid type sequencer alias OTHER", platform::kMusicErrorSequencerBusy},
      {"play OTHER from 0", platform::kMusicErrorUnknownAlias},
      {"play MUSIC from 5 notify", platform::kMusicErrorUnrecognisedCommand},
      {"play MUSIC backwards", platform::kMusicErrorUnrecognisedCommand},
      {"PLAY music FROM 0 NOTIFY", platform::kMusicOk},
      {"seek MUSIC to start", platform::kMusicErrorUnrecognisedCommand},
      {"", platform::kMusicErrorUnrecognisedCommand},
      {"close OTHER", platform::kMusicErrorUnknownAlias},
      {"close MUSIC", platform::kMusicOk},
      {"open \"Data/Music/FineDay.mid\" type sequencer alias MUSIC", platform::kMusicOk},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    EXPECT_EQ(SendMusicCommand(c.command), c.result) << c.command;
    // The trace keeps the text exactly as sent, in its own case and even when the command is
    // refused; the empty command leaves just "mci ".
    expected.push_back("mci " + c.command);
  }
  EXPECT_EQ(Events(), expected);
  // The last row left the piece open under MUSIC, while the open for OTHER was refused and so
  // gives an empty name.
  EXPECT_EQ(platform::OpenMusicFile("MUSIC"), kFineDayMusic);
  EXPECT_EQ(platform::OpenMusicFile("OTHER"), "");
}

TEST_F(MusicServiceTest, TheEndOfAPiecePostsOneSuccessfulNotice) {
  ASSERT_EQ(SendMusicCommand(kOpen), platform::kMusicOk);
  ASSERT_EQ(SendMusicCommand("play MUSIC from 0 notify"), platform::kMusicOk);
  EXPECT_TRUE(platform::MusicSounding());
  // EndMusicPiece brings the end about on demand, so no test waits for a piece's real length. Its
  // result tells whether a piece was sounding.
  EXPECT_TRUE(platform::EndMusicPiece());
  EXPECT_FALSE(platform::MusicSounding());
  EXPECT_FALSE(platform::EndMusicPiece());  // it has ended already
  // One notice for two calls: the second call found nothing sounding and posted nothing.
  EXPECT_EQ(Notices(), std::vector<uint32_t>{platform::kMusicNotifySuccessful});
  // The piece stays open and plays again.
  EXPECT_EQ(SendMusicCommand("play MUSIC from 0 notify"), platform::kMusicOk);
  EXPECT_TRUE(platform::MusicSounding());
}

TEST_F(MusicServiceTest, OnlyAPlayThatAskedForANoticeGetsOne) {
  ASSERT_EQ(SendMusicCommand(kOpen), platform::kMusicOk);
  ASSERT_EQ(SendMusicCommand("play MUSIC from 0"), platform::kMusicOk);
  // The piece ends just as it does with notify, but the play command did not ask to be told.
  EXPECT_TRUE(platform::EndMusicPiece());
  EXPECT_TRUE(Notices().empty());
}

TEST_F(MusicServiceTest, ClosingOrReplayingAPieceReportsNoNormalEnd) {
  ASSERT_EQ(SendMusicCommand(kOpen), platform::kMusicOk);
  ASSERT_EQ(SendMusicCommand("play MUSIC from 0 notify"), platform::kMusicOk);
  // The second play replaces the first while its notice is still owed, so the first is answered as
  // superseded. The second play's own notice stays owed until "close all" answers it as aborted.
  ASSERT_EQ(SendMusicCommand("play MUSIC from 0 notify"), platform::kMusicOk);
  EXPECT_EQ(Notices(), std::vector<uint32_t>{platform::kMusicNotifySuperseded});
  ASSERT_EQ(SendMusicCommand("close all"), platform::kMusicOk);
  EXPECT_EQ(Notices(), std::vector<uint32_t>{platform::kMusicNotifyAborted});
  EXPECT_FALSE(platform::MusicSounding());
  // Once closed, the piece cannot end a second time, so no successful notice follows the aborted
  // one.
  EXPECT_FALSE(platform::EndMusicPiece());
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(platform::OpenMusicFile("MUSIC"), "");
}

TEST_F(MusicServiceTest, WithoutASequencerNothingOpens) {
  StartBackend(false, /*noMusic=*/true);
  EXPECT_EQ(SendMusicCommand(kOpen), platform::kMusicErrorNoSequencer);
  // The refused open registered no alias, so play fails on the unknown name and not on the missing
  // sequencer.
  EXPECT_EQ(SendMusicCommand("play MUSIC from 0 notify"), platform::kMusicErrorUnknownAlias);
  // Closing everything succeeds even when nothing could be opened, so a caller need not check
  // first.
  EXPECT_EQ(SendMusicCommand("close all"), platform::kMusicOk);
  EXPECT_FALSE(platform::MusicSounding());
}

TEST_F(MusicServiceTest, ShutdownClosesThePieceQuietly) {
  ASSERT_EQ(SendMusicCommand(kOpen), platform::kMusicOk);
  ASSERT_EQ(SendMusicCommand("play MUSIC from 0 notify"), platform::kMusicOk);
  platform::ShutdownAudio();
  EXPECT_FALSE(platform::MusicSounding());
  // Unlike "close all", shutdown drops the owed notice without posting an aborted one.
  EXPECT_TRUE(Notices().empty());
  // After shutdown an open fails in the same way as on a backend started without music.
  EXPECT_EQ(SendMusicCommand(kOpen), platform::kMusicErrorNoSequencer);
}

}  // namespace
