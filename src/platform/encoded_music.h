// Where a backend with no MIDI synthesiser finds the recording of a piece: the web build
// renders every MIDI file of Data/Music once and serves it beside the page.
#pragma once
#include <string>

namespace platform {

// "Data/Music/EnchGard.mid" -> "music/EnchGard.opus": the file's own name (after the last
// '/' or '\'), with ".mid" in any case, as an Opus file in the music folder. Empty when the
// name has no such ending or its stem holds anything but letters, digits, '_' and '-', so
// that a name never reaches outside that folder.
std::string EncodedMusicPath(const std::string& midiFile);

}  // namespace platform
