// The player's audio on SDL's disk driver, which writes what the device would play
// into a file: a real effect and a real piece must be heard, replaying an effect must
// not stack it, and a piece's end is reported when its last event has played.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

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
    soundEnabled = 1;
    musicEnabled = 1;
    musicPlaying = 0;
  }
  void TearDown() override {
    soundPlayer.reset();
    soundWaves.clear();
    platform::Shutdown();
    musicPlaying = 0;
    fs::current_path(previous);
    std::error_code error;
    fs::remove_all(folder, error);
  }

  // The loudness of what the device played, as the root mean square of its 16-bit
  // samples; the device is closed first so that the file is complete.
  double PlayedLoudness() {
    soundPlayer.reset();
    platform::Shutdown();
    std::ifstream in(output, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    double sum = 0;
    const size_t samples = bytes.size() / 2;
    for (size_t i = 0; i < samples; ++i) {
      const int16_t s = static_cast<int16_t>(static_cast<uint8_t>(bytes[2 * i]) | static_cast<uint8_t>(bytes[2 * i + 1]) << 8);
      sum += static_cast<double>(s) * s;
    }
    playedSeconds = static_cast<double>(samples) / (44100.0 * 2);
    return samples ? std::sqrt(sum / static_cast<double>(samples)) : 0.0;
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
  soundEnabled = 0;
  LoadSounds();
  if (!soundPlayer->HasDevice()) GTEST_SKIP() << "no disk audio driver";
  PlaySound(kSoundExplosion);
  Sleep(400);
  EXPECT_EQ(PlayedLoudness(), 0.0);
}

TEST_F(SdlAudioTest, ARealPieceIsHeard) {
  PlayMusic(kTitleMusic);
  if (!musicPlaying) GTEST_SKIP() << "no audio device or no General MIDI soundfont";
  EXPECT_TRUE(platform::MusicSounding());
  Sleep(1800);
  EXPECT_GT(PlayedLoudness(), 800.0);
}

// A one-second piece: a note of two beats at 120 a minute, its track ending with it.
std::vector<uint8_t> OneSecondPiece() {
  return {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0, 'M', 'T', 'r', 'k', 0, 0, 0, 16,
          0x00, 0xC0, 0x00, 0x00, 0x90, 60, 110, 0x87, 0x40, 0x80, 60, 0, 0x00, 0xFF, 0x2F, 0x00};
}

TEST_F(SdlAudioTest, TheEndOfAPieceIsReportedWhenItsLastEventHasPlayed) {
  {
    const std::vector<uint8_t> piece = OneSecondPiece();
    std::ofstream("Data/Music/Short.mid", std::ios::binary).write(reinterpret_cast<const char*>(piece.data()),
                                                                  static_cast<std::streamsize>(piece.size()));
  }
  if (platform::SendMusicCommand("open Data/Music/Short.mid type sequencer alias MUSIC") != platform::kMusicOk)
    GTEST_SKIP() << "no audio device or no General MIDI soundfont";
  platform::messageQueue.Clear();
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(platform::SendMusicCommand("play MUSIC from 0 notify"), platform::kMusicOk);
  platform::Message message;
  bool noticed = false;
  while (!noticed && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
    Sleep(5);
    while (platform::messageQueue.Take(message))
      if (message.type == platform::MessageType::MusicNotify) noticed = true;
  }
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  ASSERT_TRUE(noticed);
  EXPECT_EQ(message.code, platform::kMusicNotifySuccessful);
  EXPECT_GE(elapsed.count(), 990);
  EXPECT_LE(elapsed.count(), 1300);
  // Closed on purpose, a piece reports no normal end.
  ASSERT_EQ(platform::SendMusicCommand("play MUSIC from 0 notify"), platform::kMusicOk);
  ASSERT_EQ(platform::SendMusicCommand("close all"), platform::kMusicOk);
  Sleep(1300);
  std::vector<uint32_t> codes;
  while (platform::messageQueue.Take(message))
    if (message.type == platform::MessageType::MusicNotify) codes.push_back(message.code);
  EXPECT_EQ(codes, std::vector<uint32_t>{platform::kMusicNotifyAborted});
}

}  // namespace
