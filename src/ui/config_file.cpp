#include "ui/config_file.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "audio/music.h"
#include "audio/sound.h"
#include "platform/platform.h"
#include "platform/whole_file_replace.h"
#include "ui/config_words.h"
#include "ui/settings_state.h"

namespace {

using Bytes = std::span<const uint8_t>;

// The blanks of the C locale: what separates two words.
bool IsBlank(uint8_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The next word at or after *pos, and *pos moved past it; empty at the end of the text.
Bytes NextWord(Bytes text, size_t* pos) {
  size_t p = *pos;
  while (p < text.size() && IsBlank(text[p])) ++p;
  size_t start = p;
  while (p < text.size() && !IsBlank(text[p])) ++p;
  *pos = p;
  return text.subspan(start, p - start);
}

bool IsKey(Bytes word, std::string_view key) {
  return word.size() == key.size() && std::equal(word.begin(), word.end(), key.begin(),
                                                 [](uint8_t a, char b) { return a == static_cast<uint8_t>(b); });
}

int16_t ClampToShort(int32_t value) {
  if (value < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
  if (value > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  return static_cast<int16_t>(value);
}

void ApplySetting(Bytes key, Bytes value) {
  int32_t number = ConfigNumber(value);
  uint8_t flag = number != 0 ? 1 : 0;
  if (IsKey(key, "Sound")) audioFlags.soundEnabled = flag;
  else if (IsKey(key, "Music")) audioFlags.musicEnabled = flag;
  else if (IsKey(key, "RotateMouse")) windowSettings.pointerStyle = ClampToShort(number);
  else if (IsKey(key, "WindowColor")) windowSettings.windowColour = ClampToShort(number);
  else if (IsKey(key, "TranspWin")) windowSettings.transparentWindows = flag;
}

}  // namespace

int32_t ConfigNumber(Bytes value) {
  size_t p = 0;
  bool negative = false;
  if (p < value.size() && (value[p] == '+' || value[p] == '-')) negative = value[p++] == '-';
  // Gathered as a negative number, which reaches one step further than a positive one.
  int64_t sum = 0;
  constexpr int64_t kLowest = std::numeric_limits<int32_t>::min();
  for (; p < value.size() && value[p] >= '0' && value[p] <= '9'; ++p) {
    sum = sum * 10 - (value[p] - '0');
    if (sum < kLowest) {
      sum = kLowest;
      // The rest of the digits change nothing once the number is past the end.
      if (!negative) return std::numeric_limits<int32_t>::max();
    }
  }
  if (negative) return static_cast<int32_t>(sum);
  return sum < -std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(-sum);
}

void ApplyConfigText(Bytes text) {
  size_t pos = 0;
  for (;;) {
    Bytes key = NextWord(text, &pos);
    Bytes value = NextWord(text, &pos);
    // A key left without a value ends the file.
    if (key.empty() || value.empty()) return;
    if (key.size() > kConfigKeyLimit || value.size() > kConfigValueLimit) continue;
    ApplySetting(key, value);
  }
}

void ReadConfig() {
  // A file cut off at the limit may end inside a word ("RotateMouse -" of "-1"): that word
  // is left out rather than read as something it is not.
  std::vector<uint8_t> buffer;
  const platform::ReadRefusal refusal = ReadBoundedText(kConfigFileName, kConfigReadLimit, buffer);
  if (refusal == platform::ReadRefusal::Missing) {
    WriteConfig();
    return;
  }
  // A folder, a FIFO or a device in its place is not written over: the defaults stand.
  if (refusal != platform::ReadRefusal::None) return ReportUnreadSettings(kConfigFileName, refusal);
  ApplyConfigText(Bytes(buffer.data(), buffer.size()));
  if (windowSettings.windowColour < 0 || windowSettings.windowColour > 2) windowSettings.windowColour = 1;
}

bool WriteConfig() {
  char text[128];
  int length = std::snprintf(text, sizeof text, "Sound %d\nMusic %d\nRotateMouse %d\nWindowColor %d\nTranspWin %d\n",
                             audioFlags.soundEnabled != 0 ? 1 : 0, audioFlags.musicEnabled != 0 ? 1 : 0,
                             windowSettings.pointerStyle, windowSettings.windowColour,
                             windowSettings.transparentWindows != 0 ? 1 : 0);
  if (length <= 0 || static_cast<size_t>(length) >= sizeof text) return false;
  // Replaced whole: a program killed meanwhile leaves the old settings or the new ones.
  const auto* bytes = reinterpret_cast<const uint8_t*>(text);
  if (!ReplaceFileWhole(kConfigFileName, std::span(bytes, static_cast<size_t>(length)))) return false;
  platform::Trace(std::string("write ") + kConfigFileName + " " + std::to_string(length));
  return true;
}
