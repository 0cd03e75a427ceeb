// The player's audio on SDL's disk driver, which writes what the device would play
// into a file: a real effect and a real piece must be heard, replaying an effect must
// not stack it, and a piece's end is reported when its last event has played.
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
    soundPlayer.reset();
    soundWaves.clear();
    platform::Shutdown();
    audioFlags = AudioFlags{};
    fs::current_path(previous);
    std::error_code error;
    fs::remove_all(folder, error);
  }

  // What the device played, one value per frame (left and right added), read after
  // the device is closed so that the file is complete.
  std::vector<int> Played() {
    soundPlayer.reset();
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
  // The second at which the sound first rises above a whisper.
  static double Onset(const std::vector<int>& frames) {
    for (size_t i = 0; i < frames.size(); ++i)
      if (std::abs(frames[i]) > 300) return static_cast<double>(i) / 44100;
    return -1;
  }
  double PlayedLoudness() {
    const std::vector<int> frames = Played();
    playedSeconds = static_cast<double>(frames.size()) / 44100;
    return Loudness(frames, 0, playedSeconds);
  }

  static void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

  fs::path folder, previous, output;
  double playedSeconds = 0;
};

TEST_F(SdlAudioTest, ARealEffectIsHeardAndReplayingItDoesNotStackIt) {
  LoadSounds();
  if (!soundPlayer->HasDevice()) GTEST_SKIP() << "no disk audio driver";
  PlaySound(kSoundShot);
  PlaySound(kSoundShot);
  EXPECT_EQ(Mix_Playing(-1), 1);  // one channel: the second play restarted the first
  PlaySound(kSoundExplosion);
  EXPECT_EQ(Mix_Playing(-1), 2);
  Sleep(1300);
  EXPECT_EQ(Mix_Playing(-1), 0);
  const double loudness = PlayedLoudness();
  EXPECT_GT(playedSeconds, 0.8);
  EXPECT_GT(loudness, 2000.0);
}

TEST_F(SdlAudioTest, WithSoundOffTheDeviceStaysSilent) {
  audioFlags.soundEnabled = 0;
  LoadSounds();
  if (!soundPlayer->HasDevice()) GTEST_SKIP() << "no disk audio driver";
  PlaySound(kSoundExplosion);
  Sleep(400);
  EXPECT_EQ(PlayedLoudness(), 0.0);
}

TEST_F(SdlAudioTest, ARealPieceIsHeard) {
  PlayMusic(kTitleMusic);
  if (!audioFlags.musicPlaying) GTEST_SKIP() << "no audio device or no General MIDI soundfont";
  EXPECT_TRUE(platform::MusicSounding());
  Sleep(1800);
  EXPECT_GT(PlayedLoudness(), 800.0);
}

// A one-second piece: a square-wave note for one beat at 120 a minute, then a beat of
// rest before its track ends.
std::vector<uint8_t> OneSecondPiece() {
  return {'M', 'T', 'h',  'd',  0,  0,    0,    6,  0,   0,    0,    1,    0x01, 0xE0, 'M',  'T',  'r',  'k',  0,   0,
          0,   17,  0x00, 0xC0, 80, 0x00, 0x90, 69, 120, 0x83, 0x60, 0x80, 69,   0,    0x83, 0x60, 0xFF, 0x2F, 0x00};
}

// Waits for a music notice (at most `limit`); its code, or 0 when none came.
uint32_t AwaitNotice(std::chrono::milliseconds* waited, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
  const auto start = std::chrono::steady_clock::now();
  platform::Message message;
  while (std::chrono::steady_clock::now() - start < limit) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    while (platform::messageQueue.Take(message)) {
      if (message.type != platform::MessageType::MusicNotify) continue;
      *waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
      return message.code;
    }
  }
  return 0;
}

TEST_F(SdlAudioTest, APieceEndsWhenItsLastEventHasPlayedAndStartsAgainAtOnce) {
  {
    const std::vector<uint8_t> piece = OneSecondPiece();
    std::ofstream("Data/Music/Short.mid", std::ios::binary)
        .write(reinterpret_cast<const char*>(piece.data()), static_cast<std::streamsize>(piece.size()));
  }
  if (platform::SendMusicCommand("open Data/Music/Short.mid type sequencer alias MUSIC") != platform::kMusicOk)
    GTEST_SKIP() << "no audio device or no General MIDI soundfont";
  platform::messageQueue.Clear();
  ASSERT_EQ(platform::SendMusicCommand("play MUSIC from 0 notify"), platform::kMusicOk);
  std::chrono::milliseconds waited{0};
  ASSERT_EQ(AwaitNotice(&waited), platform::kMusicNotifySuccessful);
  EXPECT_GE(waited.count(), 990);
  EXPECT_LE(waited.count(), 1500);
  // The restart the window procedure makes on that notice.
  ASSERT_EQ(platform::SendMusicCommand("play MUSIC from 0 notify"), platform::kMusicOk);
  ASSERT_EQ(AwaitNotice(&waited), platform::kMusicNotifySuccessful);
  EXPECT_GE(waited.count(), 990);
  EXPECT_LE(waited.count(), 1500);

  // Closed on purpose, a piece reports no normal end: only that it was aborted,
  ASSERT_EQ(platform::SendMusicCommand("play MUSIC from 0 notify"), platform::kMusicOk);
  ASSERT_EQ(platform::SendMusicCommand("close all"), platform::kMusicOk);
  EXPECT_EQ(AwaitNotice(&waited), platform::kMusicNotifyAborted);
  // and nothing more comes when its length has passed.
  EXPECT_EQ(AwaitNotice(&waited, std::chrono::milliseconds(1300)), 0u);

  // The note sounded in each round: loud in its half second, quiet in the rest after it.
  const std::vector<int> frames = Played();
  const double start = Onset(frames);
  ASSERT_GE(start, 0);
  for (double round : {0.0, 1.0}) {
    SCOPED_TRACE(round);
    const double note = Loudness(frames, start + round + 0.1, start + round + 0.4);
    const double rest = Loudness(frames, start + round + 0.8, start + round + 0.95);
    EXPECT_GT(note, 1000.0);
    EXPECT_LT(rest, note / 4);
  }
}

}  // namespace
