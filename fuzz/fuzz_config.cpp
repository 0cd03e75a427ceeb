// Arbitrary bytes as the configuration file. Each input is applied from the default
// settings twice: straight from memory, where the result must agree with a plain second
// reading of the same words, and as "Kestrel.cfg" through ReadConfig, after which the
// window colour must be 0 to 2 and the flags 0 or 1, and what WriteConfig then writes
// must read back as the same settings.
//
// Input: a first byte 0xFF makes the file the input repeated past the read limit, so that
// the limit falls somewhere inside it (rarely, as such a file takes long to read).
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/music.h"
#include "audio/sound.h"
#include "ui/config_file.h"
#include "ui/settings_state.h"

namespace {

struct Settings {
  int sound, music, pointer, colour, transparent;
  bool operator==(const Settings&) const = default;
};

Settings Current() {
  return {audioFlags.soundEnabled, audioFlags.musicEnabled, windowSettings.pointerStyle, windowSettings.windowColour,
          windowSettings.transparentWindows};
}

void SetDefaults() {
  audioFlags.soundEnabled = 1;
  audioFlags.musicEnabled = 1;
  windowSettings.pointerStyle = 0;
  windowSettings.windowColour = 1;
  windowSettings.transparentWindows = 0;
}

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The same words read another way: split with std::string, numbers by strtoll.
Settings Reference(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (!Blank(c)) {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(word);

  Settings s{1, 1, 0, 1, 0};
  for (size_t i = 0; i + 1 < words.size(); i += 2) {
    const std::string& key = words[i];
    const std::string& value = words[i + 1];
    if (key.size() > kConfigKeyLimit || value.size() > kConfigValueLimit) continue;
    // strtoll would skip leading blanks and stop at a zero byte; words have no blanks, and
    // a zero byte ends the digits anyway.
    long long n = std::strtoll(value.c_str(), nullptr, 10);
    if (n > INT32_MAX) n = INT32_MAX;
    if (n < INT32_MIN) n = INT32_MIN;
    long long shortened = n > SHRT_MAX ? SHRT_MAX : n < SHRT_MIN ? SHRT_MIN : n;
    int flag = n != 0;
    if (key == "Sound") s.sound = flag;
    else if (key == "Music") s.music = flag;
    else if (key == "RotateMouse") s.pointer = static_cast<int>(shortened);
    else if (key == "WindowColor") s.colour = static_cast<int>(shortened);
    else if (key == "TranspWin") s.transparent = flag;
  }
  return s;
}

// In memory where there is such a place: the file is written several times per input.
std::string Scratch() {
  const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
  return std::string(base) + "/kestrel_fuzz_config_" + std::to_string(::getpid());
}

bool EnterScratchFolder() {
  std::string folder = Scratch();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return false;
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(Scratch(), ignored);
  });
  std::filesystem::current_path(folder, error);
  return !error;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool inScratch = EnterScratchFolder();
  if (!inScratch) return 0;

  const std::string text(reinterpret_cast<const char*>(data), size);
  SetDefaults();
  ApplyConfigText({data, size});
  if (!(Current() == Reference(text))) __builtin_trap();

  std::string file = text;
  if (size > 0 && data[0] == 0xFF)
    while (file.size() <= kConfigReadLimit) file += text;
  std::FILE* out = std::fopen(kConfigFileName, "wb");
  if (out == nullptr) return 0;
  std::fwrite(file.data(), 1, file.size(), out);
  std::fclose(out);

  SetDefaults();
  ReadConfig();
  Settings read = Current();
  if (read.colour < 0 || read.colour > 2) __builtin_trap();
  if (read.sound > 1 || read.music > 1 || read.transparent > 1) __builtin_trap();

  WriteConfig();
  SetDefaults();
  audioFlags.soundEnabled = 0;  // nothing of these stays unless the file says so
  windowSettings.pointerStyle = 9;
  ReadConfig();
  if (!(Current() == read)) __builtin_trap();
  return 0;
}
