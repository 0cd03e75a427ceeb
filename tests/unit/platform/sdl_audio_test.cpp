// The player's audio on SDL's disk driver, which writes what the device would play
// into a file: a real effect and a real piece must be heard, replaying an effect must
// not stack it, and a piece's end is reported when its last event has played.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include "audio/music.h"
#include "audio/sound.h"
#include "platform/audio.h"
#include "platform/message_queue.h"

namespace fs = std::filesystem;

namespace {

class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    folder = fs::temp_directory_path() / ("kestrel-sdl-audio-" + std::to_string(random()));
    fs::create_directories(folder / "Data");
    fs::copy(fs::path(KESTREL_DATA_DIR) / "Sound", folder / "Data" / "Sound");
    fs::copy(fs::path(KESTREL_DATA_DIR) / "Music", folder / "Data" / "Music");
    previous = fs::current_path();
    fs::current_path(folder);
    output = folder / "device.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    platform::Options options;
    options.backend = platform::Backend::Sdl;
    platform::Start(options);
    audioFlags = AudioFlags{};
  }
  void TearDown() override {
    soundEffects.soundPlayer.reset();
    soundEffects.soundWaves.clear();
    platform::Shutdown();
    audioFlags = AudioFlags{};
    fs::current_path(previous);
    std::error_code error;
    fs::remove_all(folder, error);
  }

  // What the device played, one value per frame (left and right added), read after
  // the device is closed so that the file is complete.
  std::vector<int> Played() {
    soundEffects.soundPlayer.reset();
    platform::Shutdown();
    std::ifstream in(output, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int> frames(bytes.size() / 4);
    for (size_t i = 0; i < frames.size(); ++i) {
      auto sample = [&](size_t at) {
        return static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
      };
      frames[i] = sample(4 * i) + sample(4 * i + 2);
    }
    return frames;
  }
  // The root mean square of the frames from one second to another.
  static double Loudness(const std::vector<int>& frames, double from, double to) {
    const size_t begin = std::min(frames.size(), static_cast<size_t>(from * 44100));
    const size_t end = std::min(frames.size(), static_cast<size_t>(to * 44100));
    double sum = 0;
    for (size_t i = begin; i < end; ++i) sum += static_cast<double>(frames[i]) * frames[i];
    return end > begin ? std::sqrt(sum / static_cast<double>(end - begin)) : 0.0;
  }
  // The second at which the sound first rises above a whisper, from a given second on.
  static double Onset(const std::vector<int>& frames, double from = 0) {
    for (size_t i = static_cast<size_t>(from * 44100); i < frames.size(); ++i)
      if (std::abs(frames[i]) > 300) return static_cast<double>(i) / 44100;
    return -1;
  }
  double PlayedLoudness() {
    const std::vector<int> frames = Played();
    playedSeconds = static_cast<double>(frames.size()) / 44100;
    return Loudness(frames, 0, playedSeconds);
  }

  static void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

  // The disk driver writes what the device plays as it plays it, so the file's length is
  // the device's own clock. On a busy machine the driver falls behind the wall clock;
  // waiting for played audio rather than for wall time keeps the checks fair there. The
  // limit is far beyond any real lag and only stops a device that never plays.
  bool AwaitPlayed(double seconds) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < limit) {
      std::error_code error;
      const auto bytes = fs::file_size(output, error);
      if (!error && static_cast<double>(bytes) >= seconds * 44100 * 4) return true;
      Sleep(10);
    }
    return false;
  }
  // Waits until no channel plays any more (the mixer runs on the device's clock too).
  static bool AwaitChannelsDone() {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (Mix_Playing(-1) != 0) {
      if (std::chrono::steady_clock::now() >= limit) return false;
      Sleep(10);
    }
    return true;
  }

  fs::path folder, previous, output;
  double playedSeconds = 0;
};

TEST_F(SdlAudioTest, ARealEffectIsHeardAndReplayingItDoesNotStackIt) {
  LoadSounds();
  if (!soundEffects.soundPlayer->HasDevice()) GTEST_SKIP() << "no disk audio driver";
  PlaySound(kSoundShot);
  PlaySound(kSoundShot);
  EXPECT_EQ(Mix_Playing(-1), 1);  // one channel: the second play restarted the first
  PlaySound(kSoundExplosion);
  EXPECT_EQ(Mix_Playing(-1), 2);
  EXPECT_TRUE(AwaitChannelsDone());
  const double loudness = PlayedLoudness();
  EXPECT_GT(playedSeconds, 0.8);
  EXPECT_GT(loudness, 2000.0);
}

TEST_F(SdlAudioTest, WithSoundOffTheDeviceStaysSilent) {
  audioFlags.soundEnabled = 0;
  LoadSounds();
  if (!soundEffects.soundPlayer->HasDevice()) GTEST_SKIP() << "no disk audio driver";
  PlaySound(kSoundExplosion);
  Sleep(400);
  EXPECT_EQ(PlayedLoudness(), 0.0);
}

TEST_F(SdlAudioTest, ARealPieceIsHeard) {
  PlayMusic(kTitleMusic);
  if (!audioFlags.musicPlaying) GTEST_SKIP() << "no audio device or no General MIDI soundfont";
  EXPECT_TRUE(platform::MusicSounding());
  ASSERT_TRUE(AwaitPlayed(1.8));
  EXPECT_GT(PlayedLoudness(), 800.0);
}

// A one-second piece: a square-wave note for one beat at 120 a minute, then a beat of
// rest before its track ends.
std::vector<uint8_t> OneSecondPiece() {
  return {'M', 'T', 'h',  'd',  0,  0,    0,    6,  0,   0,    0,    1,    0x01, 0xE0, 'M',  'T',  'r',  'k',  0,   0,
          0,   17,  0x00, 0xC0, 80, 0x00, 0x90, 69, 120, 0x83, 0x60, 0x80, 69,   0,    0x83, 0x60, 0xFF, 0x2F, 0x00};
}

// Waits for a music notice (at most `limit`); its code, or 0 when none came. `waited` is
// the time since `sentAt`, on SDL's millisecond clock, the one the piece's end timer runs
// on; take `sentAt` before the play command, since the timer starts inside it.
uint32_t AwaitNotice(uint32_t* waited, uint32_t sentAt, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  const auto start = std::chrono::steady_clock::now();
  platform::Message message;
  while (std::chrono::steady_clock::now() - start < limit) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    while (platform::messageQueue.Take(message)) {
      if (message.type != platform::MessageType::MusicNotify) continue;
      *waited = SDL_GetTicks() - sentAt;
      return message.code;
    }
  }
  return 0;
}

// A piece's end comes when its last event has played, never before; how much later depends
// on how busy the machine is (the timer thread and this one must both be scheduled), so the
// upper bound only catches an end that waits for something else, such as a second length.
constexpr uint32_t kPieceMs = 1000;
constexpr uint32_t kLatestEndMs = 1900;

TEST_F(SdlAudioTest, APieceEndsWhenItsLastEventHasPlayedAndStartsAgainAtOnce) {
  {
    const std::vector<uint8_t> piece = OneSecondPiece();
    std::ofstream("Data/Music/Short.mid", std::ios::binary)
        .write(reinterpret_cast<const char*>(piece.data()), static_cast<std::streamsize>(piece.size()));
  }
  if (platform::SendMusicCommand("open Data/Music/Short.mid type sequencer alias MUSIC") != platform::kMusicOk)
    GTEST_SKIP() << "no audio device or no General MIDI soundfont";
  platform::messageQueue.Clear();
  uint32_t sentAt = SDL_GetTicks();
  ASSERT_EQ(platform::SendMusicCommand("play MUSIC from 0 notify"), platform::kMusicOk);
  uint32_t waited = 0;
  ASSERT_EQ(AwaitNotice(&waited, sentAt), platform::kMusicNotifySuccessful);
  EXPECT_GE(waited, kPieceMs);
  EXPECT_LE(waited, kLatestEndMs);
  // The restart the window procedure makes on that notice.
  sentAt = SDL_GetTicks();
  ASSERT_EQ(platform::SendMusicCommand("play MUSIC from 0 notify"), platform::kMusicOk);
  ASSERT_EQ(AwaitNotice(&waited, sentAt), platform::kMusicNotifySuccessful);
  EXPECT_GE(waited, kPieceMs);
  EXPECT_LE(waited, kLatestEndMs);

  // Closed on purpose, a piece reports no normal end: only that it was aborted,
  ASSERT_EQ(platform::SendMusicCommand("play MUSIC from 0 notify"), platform::kMusicOk);
  ASSERT_EQ(platform::SendMusicCommand("close all"), platform::kMusicOk);
  EXPECT_EQ(AwaitNotice(&waited, SDL_GetTicks()), platform::kMusicNotifyAborted);
  // and nothing more comes when its length has passed.
  EXPECT_EQ(AwaitNotice(&waited, SDL_GetTicks(), std::chrono::milliseconds(kLatestEndMs)), 0u);

  // The note sounded in each round: loud in its half second, quiet in the rest after it.
  // Each round is found by its own onset: the restart follows the notice on this thread's
  // time, which on a busy machine need not be the device's second 1.0.
  const std::vector<int> frames = Played();
  double start = Onset(frames, 0);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_GE(start, 0);
    const double note = Loudness(frames, start + 0.1, start + 0.4);
    const double rest = Loudness(frames, start + 0.8, start + 0.95);
    EXPECT_GT(note, 1000.0);
    EXPECT_LT(rest, note / 4);
    start = Onset(frames, start + 0.95);
  }
}

}  // namespace
