/*
 * Gives a test its own disk state and backend, and reads back what the backend traced. SetUp makes
 * the temporary folder the current one, so relative paths such as "Data/Sound" reach copies that a
 * test may damage. Events and EventsSince read the trace file afresh on each call, while Advance
 * and TakeMessages act on the running platform.
 */
#include "audio_sandbox.h"

#include <fstream>
#include <random>

#include "audio/music.h"
#include "audio/sound.h"
#include "platform/headless_control.h"
#include "platform/message_queue.h"

namespace fs = std::filesystem;

void AudioSandbox::SetUp() {
  std::random_device random;
  folder = fs::temp_directory_path() / ("kestrel-audio-" + std::to_string(random()));
  fs::create_directories(folder / "Data");
  const fs::path data = KESTREL_DATA_DIR;
  fs::copy(data / "Sound", folder / "Data" / "Sound");
  fs::copy(data / "Music", folder / "Data" / "Music");
  previousFolder = fs::current_path();
  fs::current_path(folder);
  tracePath = folder / "trace.txt";
  audioFlags = AudioFlags{};
  StartBackend();
}

void AudioSandbox::TearDown() {
  // The player goes before the platform that provides its buffers.
  soundEffects.soundPlayer.reset();
  soundEffects.soundWaves.clear();
  platform::Shutdown();
  audioFlags = AudioFlags{};
  // Leaves the folder before deleting it; the error code keeps a failed removal from throwing.
  fs::current_path(previousFolder);
  std::error_code error;
  fs::remove_all(folder, error);
}

void AudioSandbox::StartBackend(bool noSound, bool noMusic) {
  soundEffects.soundPlayer.reset();
  platform::Options options;
  options.backend = platform::Backend::Headless;
  options.tracePath = tracePath.string();
  options.faultNoSound = noSound;
  options.faultNoMusic = noMusic;
  platform::Start(options);
}

std::vector<std::string> AudioSandbox::Events() const { return EventsSince(0); }

std::vector<std::string> AudioSandbox::EventsSince(size_t from) const {
  std::ifstream in(tracePath);
  std::vector<std::string> events;
  std::string line;
  while (std::getline(in, line)) {
    // Cuts through the first blank: "50 sound 9" becomes "sound 9".
    const size_t blank = line.find(' ');
    events.push_back(blank == std::string::npos ? line : line.substr(blank + 1));
  }
  // Without this check, a start beyond the end would form an invalid range.
  if (from >= events.size()) return {};
  return std::vector<std::string>(events.begin() + static_cast<std::ptrdiff_t>(from), events.end());
}

void AudioSandbox::Advance(uint32_t ms) { platform::headless::AdvanceClock(ms); }

std::vector<platform::Message> AudioSandbox::TakeMessages() {
  std::vector<platform::Message> messages;
  platform::Message message;
  while (platform::messageQueue.Take(message)) messages.push_back(message);
  return messages;
}
