/*
 * Turns the name of a MIDI file into the relative path of an Opus file, dropping its folders, and
 * returns an empty string for names it does not accept.
 */
#include "platform/encoded_music.h"

#include <algorithm>
#include <cctype>

namespace platform {

std::string EncodedMusicPath(const std::string& midiFile) {
  const size_t slash = midiFile.find_last_of("/\\");
  const std::string name = slash == std::string::npos ? midiFile : midiFile.substr(slash + 1);
  constexpr size_t kSuffix = 4;  // ".mid"
  if (name.size() <= kSuffix) return "";
  std::string suffix = name.substr(name.size() - kSuffix);
  std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (suffix != ".mid") return "";
  // `data\Song_1.MID` becomes `music/Song_1.opus`: the suffix matches in either case, the stem
  // keeps its own.
  const std::string stem = name.substr(0, name.size() - kSuffix);
  const bool plain = std::all_of(stem.begin(), stem.end(),
                                 [](unsigned char c) { return (c < 0x80 && std::isalnum(c)) || c == '_' || c == '-'; });
  return plain ? "music/" + stem + ".opus" : "";
}

}  // namespace platform
