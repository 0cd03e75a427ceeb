// "HighSpir": high-spirited rock in D major. A brass riff, a square-wave lead, crunchy
// guitar and a rock organ that gets a solo; the last chorus comes twice.
// 144 beats a minute, 66 bars: one minute and fifty seconds.
#include "music/pieces.h"

namespace music {

Song ComposeHighSpir() {
  Song song("HighSpir", 144, 2, false);
  song.seed = 79;
  song.gainDb = -1.5;
  const Part guitar = song.AddPart("Overdriven guitar", 0, 29, 84, 34, 35);
  const Part lead = song.AddPart("Square lead", 1, 80, 92, 64, 45, 20);
  const Part bass = song.AddPart("Picked bass", 2, 34, 100, 64, 15);
  const Part organ = song.AddPart("Rock organ", 3, 18, 76, 92, 40);
  const Part brass = song.AddPart("Synth brass", 4, 62, 82, 64, 50);
  const Part drums = song.AddDrums("Drums", 104, 30);

  const Progression riff = ParseProgression("D | G | A | D");
  const Progression verse = ParseProgression("D | A | Bm | G | D | A | Bm | G");
  const Progression chorus = ParseProgression("G | A | D | Bm | G | A | D | D");
  const Progression solo = ParseProgression("Bm | G | D | A | Bm | G | Em | A");
  const Progression outro = ParseProgression("D | G | A | D | G A | D");

  const std::string riffTune =
      "D5e F#5e A5e D6e r e A5e D6q | B5e G5e D5e B5e r e G5e B5q | "
      "C#6e A5e E5e A5e r e E5e A5q | D6q. A5e F#5q D5q";
  const std::string verseTune =
      "F#5e A5e F#5e E5e D5q A4q | E5e F#5e E5e C#5e A4h | D5e F#5e B5e A5e F#5q D5q | G5q. F#5e G5q B5q | "
      "A5e F#5e A5e B5e A5q F#5q | E5e C#5e E5e F#5e E5q C#5q | D5e B4e D5e F#5e B5q A5q | G5h. A5q";
  const std::string chorusTune =
      "B5q. A5e G5q D5q | C#6q. B5e A5q E5q | D6h A5h | F#5h. D5q | "
      "B5q. A5e G5q B5q | C#6q. D6e E6q C#6q | D6w | r h. A5q";
  const std::string soloTune =
      "B4e D5e F#5e B5e A5e F#5e D5e F#5e | G5e D5e B4e D5e G5e B5e A5e G5e | "
      "F#5e A5e D6e A5e F#5e D5e A4e D5e | E5e C#5e A4e C#5e E5q. A5e | "
      "B5q A5e F#5e D5q F#5q | G5e A5e B5e G5e D5h | E5e G5e B5e E6e D6e B5e G5e E5e | C#6h A5h";

  const DrumPattern rock = {"k:x.....x.x.......", "s:....x.......x...", "h:x.x.x.x.x.x.x.x."};
  const DrumPattern ride = {"k:x.....x.x...x...", "s:....x.......x...", "r:x.x.x.x.x.x.x.x."};
  const DrumPattern fill = {"k:x.......x.......", "s:x.x.x.x.xxxx....", "T:............xx..", "F:..............xX"};
  auto kit = [&](int bar, int bars, const DrumPattern& pattern, int velocity) {
    Drums(song, drums, bar, bars - 1, pattern, velocity);
    Drums(song, drums, bar + bars - 1, 1, fill, velocity);
    Drums(song, drums, bar, 1, {"c:X..............."}, velocity);
  };

  // Intro: the riff on the brass, the band hitting with it.
  Phrase(song, brass, 0, riffTune, 96);
  Comp(song, guitar, 0, riff, "p..p..p.p..p..p.", 50, 88);
  Bass(song, bass, 0, riff, "R..R..R.R..R..R.", 1, 96);
  kit(0, 4, rock, 100);

  // Verses.
  for (int bar : {4, 20}) {
    Phrase(song, lead, bar, verseTune, 90);
    Comp(song, guitar, bar, verse, "p.p.p.p.p.p.p.p.", 50, 78);
    Bass(song, bass, bar, verse, "R.R.R.R.R.R.R.R.", 1, 94);
    kit(bar, 8, rock, 96);
  }
  Comp(song, organ, 20, verse, "x.......x.x.....", 64, 66);

  // Choruses: the organ and the brass hold the chords, the ride rings.
  for (int bar : {12, 28, 44, 52}) {
    Phrase(song, lead, bar, chorusTune, 98);
    Pad(song, organ, bar, chorus, 64, 68);
    Comp(song, guitar, bar, chorus, "p.......p...p...", 50, 90);
    Bass(song, bass, bar, chorus, "R.RRR.RRR.RRR.RR", 1, 98);
    kit(bar, 8, ride, 102);
  }
  Pad(song, brass, 52, chorus, 67, 66);

  // The organ's solo.
  Phrase(song, organ, 36, soloTune, 92);
  Comp(song, guitar, 36, solo, "p..p..p.p..p..p.", 50, 80);
  Bass(song, bass, 36, solo, "R.R.R.R.R.R.R.R.", 1, 94);
  Pad(song, brass, 36, solo, 62, 54);
  kit(36, 8, rock, 98);

  // Outro: the riff's chords with a last lead line, ending on D for the intro.
  Phrase(song, lead, 60, "F#5w | G5w | A5w | D6w | B5h C#6h | D6w", 92);
  Phrase(song, brass, 60, riffTune, 86);
  Comp(song, guitar, 60, outro, "p..p..p.p..p..p.", 50, 88);
  Bass(song, bass, 60, outro, "R..R..R.R..R..R.", 1, 96);
  kit(60, 6, rock, 100);

  song.endBar = 66;
  return song;
}

}  // namespace music
