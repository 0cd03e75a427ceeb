// "RiverRac": a bright race down a river in A major. A clean guitar ripples in
// sixteenths under a saw lead; the chorus lifts, a bridge turns aside, and the
// ending lands on the chord that leads into the start.
// 136 beats a minute, 68 bars: two minutes.
#include "music/pieces.h"

namespace music {

Song ComposeRiverRac() {
  Song song("RiverRac", 136, 3, false);
  song.seed = 37;
  song.gainDb = -2.8;
  const Part ripple = song.AddPart("Clean guitar", 0, 27, 78, 36, 50, 40);
  const Part lead = song.AddPart("Saw lead", 1, 81, 94, 64, 50, 30);
  const Part bass = song.AddPart("Bass", 2, 33, 100, 64, 15);
  const Part pad = song.AddPart("Warm pad", 3, 89, 70, 64, 80, 30);
  const Part keys = song.AddPart("Electric piano", 4, 4, 78, 92, 45, 30);
  const Part strings = song.AddPart("Strings", 5, 49, 68, 76, 70);
  const Part drums = song.AddDrums("Drums", 98, 35);

  const Progression loop = ParseProgression("A | E | F#m | D");
  const Progression verse = ParseProgression("A | E | F#m | D | A | E | F#m | D");
  const Progression chorus = ParseProgression("D | E | C#m | F#m | D | E | A | A");
  const Progression bridge = ParseProgression("Bm | C#m | D | E | Bm | C#m | D | E");

  const std::string verseTune =
      "C#5q E5q A5q. G#5e | B5q. A5e G#5q E5q | F#5q A5q C#6q. B5e | A5h. F#5q | "
      "E5q A5q C#6q B5e A5e | G#5q B5q E5h | F#5e G#5e A5e B5e C#6q A5q | F#5h E5h";
  const std::string chorusTune =
      "F#5q. A5e D6q C#6e B5e | B5q. G#5e E5h | E5q. G#5e C#6q B5q | A5w | "
      "F#5q. A5e D6q E6q | E6q. D6e C#6q B5q | C#6h A5h | A5w";
  const std::string bridgeTune =
      "D5h F#5h | E5h G#5h | A5h F#5q D5q | E5w | D5q F#5q B5h | C#6h. G#5q | A5q F#5q D5q A5q | B5h G#5h";

  const std::string rippleFlow = "0123432101234321";
  const DrumPattern verseKit = {"k:x...x...x...x...", "s:....x.......x...", "h:x.x.x.x.x.x.x.x."};
  const DrumPattern chorusKit = {"k:x...x...x...x...", "s:....x.......x...", "h:x.xxx.xxx.xxx.xx",
                                 "o:..x...x...x...x."};
  const DrumPattern fill = {"k:x...x...x...x...", "s:....x...x.x.xxXX", "h:x.x.x.x........."};
  const DrumPattern crash = {"c:X..............."};
  auto kit = [&](int bar, int bars, const DrumPattern& groove, int velocity) {
    Drums(song, drums, bar, bars - 1, groove, velocity);
    Drums(song, drums, bar + bars - 1, 1, fill, velocity);
    Drums(song, drums, bar, 1, crash, velocity);
  };

  // Intro: the ripple alone, then the kit with it.
  Arpeggio(song, ripple, 0, loop, rippleFlow, 64, 66);
  Pad(song, pad, 0, loop, 64, 54);
  Drums(song, drums, 2, 1, {"k:x...x...x...x...", "h:x.x.x.x.x.x.x.x."}, 80);
  Drums(song, drums, 3, 1, fill, 84);

  // Verses.
  for (int bar : {4, 12, 32}) {
    Phrase(song, lead, bar, verseTune, bar == 4 ? 84 : 92);
    Arpeggio(song, ripple, bar, verse, rippleFlow, 64, 64);
    Bass(song, bass, bar, verse, "R.R.R.R.R.R.R.8.", 2, 92);
    kit(bar, 8, verseKit, 92);
  }
  Pad(song, pad, 4, verse, 64, 52);
  Comp(song, keys, 12, verse, "..x...x...x...x.", 64, 66);
  Pad(song, strings, 32, verse, 72, 54);
  Comp(song, keys, 32, verse, "..x...x...x...x.", 64, 62);

  // Choruses lift: the strings, offbeat keys and open hats.
  for (int bar : {20, 40, 56}) {
    Phrase(song, lead, bar, chorusTune, 100);
    Arpeggio(song, ripple, bar, chorus, rippleFlow, 67, 62);
    Pad(song, strings, bar, chorus, 69, 62);
    Comp(song, keys, bar, chorus, "..x...x...x...x.", 64, 70);
    Bass(song, bass, bar, chorus, "R.RR.RR.R.RR.R5.", 2, 96);
    kit(bar, 8, chorusKit, 98);
  }
  Phrase(song, keys, 56, chorusTune, 66, -12);

  // Interlude: the ripple and the kit only.
  Arpeggio(song, ripple, 28, loop, rippleFlow, 67, 72);
  Bass(song, bass, 28, loop, "R.......R.......", 2, 86);
  Pad(song, pad, 28, loop, 64, 56);
  kit(28, 4, verseKit, 88);

  // The bridge turns aside through B minor.
  Phrase(song, lead, 48, bridgeTune, 92);
  Pad(song, pad, 48, bridge, 64, 60);
  Arpeggio(song, ripple, 48, bridge, "0.1.2.1.0.1.2.1.", 64, 60);
  Bass(song, bass, 48, bridge, "R...R...R...R.5.", 2, 90);
  kit(48, 8, {"k:x.......x.......", "s:....x.......x...", "r:x.x.x.x.x.x.x.x."}, 90);

  // Outro: the intro's loop over the full band, landing on D, which leads into A.
  Arpeggio(song, ripple, 64, loop, rippleFlow, 64, 68);
  Pad(song, strings, 64, loop, 69, 58);
  Bass(song, bass, 64, loop, "R.R.R.R.R.R.R.8.", 2, 92);
  Phrase(song, lead, 64, "C#6h. B5q | B5h G#5h | A5q. G#5e F#5h | F#5w", 90);
  kit(64, 4, verseKit, 92);

  song.endBar = 68;
  return song;
}

}  // namespace music
