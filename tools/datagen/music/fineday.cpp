// "FineDay": easy-going pop in G major for flute, electric piano and a strummed
// guitar, with a vibraphone tune between the verses.
// 108 beats a minute, 60 bars: two minutes and thirteen seconds.
#include "music/pieces.h"

namespace music {

Song ComposeFineDay() {
  Song song("FineDay", 108, 1, false);
  song.seed = 53;
  song.gainDb = 1.1;
  const Part piano = song.AddPart("Electric piano", 0, 4, 82, 44, 50, 30);
  const Part guitar = song.AddPart("Acoustic guitar", 1, 25, 80, 88, 40);
  const Part flute = song.AddPart("Flute", 2, 73, 96, 64, 55);
  const Part bass = song.AddPart("Bass", 3, 33, 96, 64, 15);
  const Part vibes = song.AddPart("Vibraphone", 4, 11, 84, 30, 60);
  const Part strings = song.AddPart("Strings", 5, 49, 64, 70, 70);
  const Part drums = song.AddDrums("Drums", 90, 35);

  const Progression loop = ParseProgression("G | C | G | D");
  const Progression verse = ParseProgression("G | D/F# | Em | C | G | D | C | D");
  const Progression chorus = ParseProgression("C | D | Bm | Em | C | D | G | G");
  const Progression bridge = ParseProgression("Am | D | G | Em | Am | D | G | D");

  const std::string loopTune = "G5e B5e D6q B5e G5e D5q | C6e B5e A5e G5e E5h | G5e B5e D6q B5e G5e D5q | A5q F#5q D5h";
  const std::string verseTune =
      "B4q D5q G5q. F#5e | E5q. D5e A4h | G4q B4q E5q. D5e | E5h C5h | "
      "B4q D5q G5q A5q | F#5q. E5e D5h | E5q G5q E5q C5q | D5h. r q";
  const std::string chorusTune =
      "G5q. E5e G5q C6q | A5q. F#5e D5h | F#5q. D5e B4q D5q | E5w | "
      "E5q G5q C6q. B5e | A5q F#5q D5q A5q | B5h. A5q | G5w";
  const std::string bridgeTune =
      "A4q C5q E5h | F#5q. E5e D5h | D5q B4q G4h | B4w | C5q E5q A5h | A5h F#5h | G5q. F#5e E5q D5q | F#5h A5h";

  const std::string strum = "x..x..x.x.x..x..";
  const DrumPattern groove = {"k:x.....x...x.....", "x:....x.......x...", "h:x.x.x.x.x.x.x.gx"};
  const DrumPattern lift = {"k:x.....x...x.....", "s:....x.......x...", "h:x.x.x.x.x.x.x.x.", "g:....x.......x..."};
  const DrumPattern fill = {"k:x.....x.........", "s:........x.x.xxX.", "h:x.x.x.x........."};
  auto kit = [&](int bar, int bars, const DrumPattern& pattern, int velocity) {
    Drums(song, drums, bar, bars - 1, pattern, velocity);
    Drums(song, drums, bar + bars - 1, 1, fill, velocity);
    Drums(song, drums, bar, 1, {"c:x..............."}, velocity - 10);
  };

  // Intro and interlude: the vibraphone tune over the guitar.
  for (int bar : {0, 20}) {
    Phrase(song, vibes, bar, loopTune, 86);
    Comp(song, guitar, bar, loop, strum, 60, 62);
    Bass(song, bass, bar, loop, "R.....R.5.......", 2, 86);
  }
  Drums(song, drums, 3, 1, {"x:....x.......x...", "h:x.x.x.x.x.x.x.x."}, 70);
  Pad(song, piano, 20, loop, 64, 56);
  kit(20, 4, groove, 86);

  // Verses: the flute over piano and guitar.
  for (int bar : {4, 24}) {
    Phrase(song, flute, bar, verseTune, 92);
    Comp(song, piano, bar, verse, "x.......x.....x.", 64, 64);
    Comp(song, guitar, bar, verse, strum, 60, 58);
    Bass(song, bass, bar, verse, "R.....R.5...R...", 2, 90);
    kit(bar, 8, groove, 88);
  }
  Phrase(song, vibes, 24, "r w | r w | r w | G5h E5h | r w | r w | r w | F#5h A5h", 70);

  // Choruses with the strings and a tambourine.
  for (int bar : {12, 32, 48}) {
    Phrase(song, flute, bar, chorusTune, 98);
    Pad(song, strings, bar, chorus, 67, 58);
    Comp(song, piano, bar, chorus, "..x...x...x...x.", 64, 66);
    Comp(song, guitar, bar, chorus, strum, 60, 62);
    Bass(song, bass, bar, chorus, "R...R.5.R...R.8.", 2, 92);
    kit(bar, 8, lift, 92);
  }
  Phrase(song, vibes, 48, chorusTune, 66, -12);

  // Bridge: the piano takes the tune, the flute rests.
  Phrase(song, piano, 40, bridgeTune, 84);
  Pad(song, strings, 40, bridge, 64, 52);
  Comp(song, guitar, 40, bridge, "x.......x.......", 60, 58);
  Bass(song, bass, 40, bridge, "R.......R...5...", 2, 86);
  kit(40, 8, groove, 84);

  // Outro: the vibraphone tune once more; its D leads back to the start.
  Phrase(song, vibes, 56, loopTune, 88);
  Phrase(song, flute, 56, "B5w | C6w | B5w | A5w", 74);
  Comp(song, guitar, 56, loop, strum, 60, 62);
  Comp(song, piano, 56, loop, "x.......x.......", 64, 60);
  Bass(song, bass, 56, loop, "R.....R.5.......", 2, 88);
  kit(56, 4, groove, 86);

  song.endBar = 60;
  return song;
}

}  // namespace music
