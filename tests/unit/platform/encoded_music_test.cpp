// The recording the web backend plays for a MIDI piece the game opens.
#include "platform/encoded_music.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using platform::EncodedMusicPath;

TEST(EncodedMusic, OnlyThePlainNameOfAMidiFileMaps) {
  for (auto [file, expected] : {
           std::pair{"Data/Music/EnchGard.mid", "music/EnchGard.opus"},
           std::pair{"Data\\Music\\Justice.MID", "music/Justice.opus"},  // the game's own spelling on Windows
           std::pair{"TheHunt.Mid", "music/TheHunt.opus"},
           std::pair{"Data/Music/My_Site-2.mid", "music/My_Site-2.opus"},
           std::pair{"Data/Music/../../Kestrel.cfg", ""},  // not a MIDI file
           std::pair{"Data/Music/EnchGard.midi", ""},
           std::pair{"Data/Music/.mid", ""},  // no name before the ending
           std::pair{"Data/Music/", ""},
           std::pair{"", ""},
           std::pair{"Data/Music/Ench Gard.mid", ""},  // a blank, a dot, a quote or a query would change the URL
           std::pair{"Data/Music/x.y.mid", ""},
           std::pair{"Data/Music/a\"b.mid", ""},
           std::pair{"Data/Music/a?b=c.mid", ""},
           std::pair{"Data/Music/\xe9t\xe9.mid", ""},
       }) {
    SCOPED_TRACE(file);
    EXPECT_EQ(EncodedMusicPath(file), expected);
  }
}

}  // namespace
