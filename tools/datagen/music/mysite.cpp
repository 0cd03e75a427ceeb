// "MySite": a calm, mysterious place in F sharp minor. A warm pad and a celesta's
// slow arpeggios, the vibraphone and then a pan flute with the tune, a soft
// trip-hop beat; the interlude brightens to the Dorian B major.
// 88 beats a minute, 52 bars: two minutes and twenty seconds.
#include "music/pieces.h"

namespace music {

Song ComposeMySite() {
  Song song("MySite", 88, 3, true);
  song.seed = 89;
  song.gainDb = 4;
  const Part pad = song.AddPart("Warm pad", 0, 89, 80, 50, 90, 40);
  const Part vibes = song.AddPart("Vibraphone", 1, 11, 94, 72, 70);
  const Part bass = song.AddPart("Fretless bass", 2, 35, 94, 64, 40);
  const Part celesta = song.AddPart("Celesta", 3, 8, 76, 30, 80);
  const Part choir = song.AddPart("Choir pad", 4, 91, 64, 86, 90);
  const Part panFlute = song.AddPart("Pan flute", 5, 75, 90, 58, 75);
  const Part drums = song.AddDrums("Soft kit", 84, 50);

  const Progression intro = ParseProgression("F#m | D | F#m | D");
  const Progression theme = ParseProgression("F#m | D | A | E | F#m | D | Bm | C#m");
  const Progression turn = ParseProgression("Bm | E | A | F#m | Bm | E | D | C#m");
  const Progression dorian = ParseProgression("F#m | B | F#m | B");
  const Progression outro = ParseProgression("F#m | D | Bm C#m | F#m");

  const std::string themeTune =
      "C#5q. A4e F#4h | F#4q A4q D5h | C#5q. B4e A4q E4q | B4h. G#4q | "
      "A4q C#5q F#5q. E5e | F#5h. D5q | D5q. C#5e B4q F#4q | G#4h. r q";
  const std::string turnTune =
      "F#5q. E5e D5q B4q | G#4h B4h | C#5q. E5e A5h | F#5w | D5q F#5q B5q. A5e | G#5h E5h | F#5q. E5e D5q A4q | G#4w";
  const std::string dorianTune = "F#5e A5e C#6e A5e E5q C#5q | D#5q F#5q B5h | C#5e E5e F#5e A5e C#6h | B5h. D#5q";

  const std::string drift = "0.1.2.4.3.2.1.2.";
  const DrumPattern beat = {"k:x......x..x.....", "x:....x.......x...", "h:x.g.x.g.x.g.x.gg", "a:..x...x...x...x."};
  const DrumPattern brush = {"k:x.........x.....", "h:x.g.x.g.x.g.x.g."};

  // Intro: the pad and the celesta.
  Pad(song, pad, 0, intro, 62, 60);
  Arpeggio(song, celesta, 0, intro, drift, 72, 60);
  Bass(song, bass, 0, intro, "R...............", 2, 72);

  // The tune on the vibraphone, then the pan flute with the vibraphone answering.
  for (int bar : {4, 12, 32}) {
    Pad(song, pad, bar, theme, 62, 58);
    Arpeggio(song, celesta, bar, theme, drift, 72, 56);
    Bass(song, bass, bar, theme, "R.......5...R...", 2, 84);
  }
  Phrase(song, vibes, 4, themeTune, 90);
  Drums(song, drums, 4, 8, brush, 62);
  Phrase(song, panFlute, 12, themeTune, 88, 12);
  Phrase(song, vibes, 12, "r w | r w | r w | E5h. G#5q | r w | r w | r w | C#5h E5h", 70);
  Drums(song, drums, 12, 8, beat, 74);
  Phrase(song, vibes, 32, themeTune, 90, 12);
  Phrase(song, panFlute, 32, themeTune, 78);
  Pad(song, choir, 32, theme, 67, 50);
  Drums(song, drums, 32, 8, beat, 76);

  // The turn.
  for (int bar : {20, 40}) {
    Phrase(song, panFlute, bar, turnTune, 90);
    Pad(song, choir, bar, turn, 64, 56);
    Pad(song, pad, bar, turn, 60, 54);
    Arpeggio(song, celesta, bar, turn, drift, 72, 54);
    Bass(song, bass, bar, turn, "R.......R...5...", 2, 86);
    Drums(song, drums, bar, 8, beat, 76);
  }
  Phrase(song, vibes, 40, turnTune, 72, -12);

  // The interlude brightens.
  Phrase(song, celesta, 28, dorianTune, 80);
  Pad(song, pad, 28, dorian, 62, 60);
  Bass(song, bass, 28, dorian, "R.......R.......", 2, 80);
  Drums(song, drums, 28, 4, brush, 64);

  // Outro: back to the opening colours, and round again.
  Phrase(song, vibes, 48, "C#5h. A4q | F#4h A4h | B4h C#5h | F#4w", 84);
  Pad(song, pad, 48, outro, 62, 58);
  Pad(song, choir, 48, outro, 67, 46);
  Arpeggio(song, celesta, 48, outro, drift, 72, 54);
  Bass(song, bass, 48, outro, "R.......R.......", 2, 78);
  Drums(song, drums, 48, 3, brush, 62);

  song.endBar = 52;
  return song;
}

}  // namespace music
