// "ChaosWar": fast and hard in E minor. Chugging guitars and a pounding kit under a
// saw lead, a half-time break for breath, then the riff again.
// 152 beats a minute, 76 bars: two minutes.
#include "music/pieces.h"

namespace music {

Song ComposeChaosWar() {
  Song song("ChaosWar", 152, 1, true);
  song.seed = 23;
  song.gainDb = -4.1;
  const Part guitarL = song.AddPart("Guitar left", 0, 30, 84, 28, 30);
  const Part guitarR = song.AddPart("Guitar right", 1, 30, 80, 100, 30);
  const Part lead = song.AddPart("Saw lead", 2, 81, 100, 64, 45, 20);
  const Part bass = song.AddPart("Synth bass", 3, 38, 100, 64, 10);
  const Part brass = song.AddPart("Synth brass", 4, 62, 82, 72, 50);
  const Part hook = song.AddPart("Square lead", 5, 80, 78, 40, 50);
  const Part strings = song.AddPart("Synth strings", 6, 50, 70, 64, 60);
  const Part drums = song.AddDrums("Drums", 108, 30);

  const Progression em = ParseProgression("Em | Em | Em | Em");
  const Progression riff = ParseProgression("Em | Em | C | D | Em | Em | C | B");
  const Progression verse = ParseProgression("Em | C | D | Em | Em | C | Am | B");
  const Progression chorus = ParseProgression("C | D | Em | Em | C | D | B | B");
  const Progression brk = ParseProgression("Am | Em | Am | B | Am | Em | C | B");

  const std::string hookTune =
      "B4e B4e E5e B4e D5e B4e E5e F#5e | G5q F#5e E5e D5q B4q | C5e C5e E5e C5e G5e E5e C5e E5e | "
      "D5e D5e F#5e D5e A5q F#5q | B4e B4e E5e B4e D5e B4e E5e F#5e | G5q F#5e E5e D5q B4q | "
      "C5e E5e G5e C6e B5e G5e E5e C5e | B4e D#5e F#5e B5e A5q F#5q";
  const std::string verseTune =
      "E5e E5e D5e E5e G5q E5q | r e G5e E5e D5e C5q E5q | D5e D5e C5e D5e F#5q A5q | G5h. r q | "
      "E5e E5e D5e E5e B5q G5q | A5e G5e E5e G5e E5h | A5e G5e A5e B5e C6q. B5e | B5h D#5q F#5q";
  const std::string chorusTune =
      "G5q. E5e G5q A5q | F#5h A5h | B5h. G5q | E5w | G5q. E5e G5q C6q | B5q A5q F#5q D5q | D#5h F#5h | B5w";
  const std::string breakTune = "A4h C5h | B4w | A4h E5h | D#5w | C5h E5h | G5h B4h | C5h E5q G5q | F#5w";

  const DrumPattern rock = {"k:x.....x.x.......", "s:....x.......x...", "h:x.x.x.x.x.x.x.x."};
  const DrumPattern drive = {"k:x...x...x.x.x...", "s:....x.......x...", "r:x.x.x.x.x.x.x.x."};
  const DrumPattern half = {"k:x.........x.....", "s:........X.......", "h:x.x.x.x.x.x.x.x."};
  const DrumPattern fill = {"k:x.......x.......", "s:x.x.x.x.........", "T:........xx......", "m:..........xx....",
                            "F:............xxXX"};
  const DrumPattern crash = {"c:X..............."};
  // The usual kit for seven bars and a fill in the eighth, with a crash on the first.
  auto section = [&](int bar, const DrumPattern& groove, int velocity) {
    Drums(song, drums, bar, 7, groove, velocity);
    Drums(song, drums, bar + 7, 1, fill, velocity);
    Drums(song, drums, bar, 1, crash, velocity);
  };

  // Intro: the kit builds over the pulsing bass, the guitars come in for the last two bars.
  Drums(song, drums, 0, 2, {"k:x.x.x.x.x.x.x.x.", "h:x.x.x.x.x.x.x.x."}, 80);
  Drums(song, drums, 2, 1, rock, 92);
  Drums(song, drums, 3, 1, fill, 96);
  Bass(song, bass, 0, em, "R.R.R.R.R.R.R.R.", 1, 92);
  Comp(song, guitarL, 2, ParseProgression("Em | Em"), "p.pp.pp.p.pp.p.p", 52, 84);
  Comp(song, guitarR, 2, ParseProgression("Em | Em"), "p.pp.pp.p.pp.p.p", 52, 80);

  // The riff with the square hook, twice in the piece.
  for (int bar : {4, 52}) {
    Phrase(song, hook, bar, hookTune, 90);
    Comp(song, guitarL, bar, riff, "p.pp.pp.p.pp.p.p", 52, 88);
    Comp(song, guitarR, bar, riff, "p.pp.pp.p.pp.p.p", 52, 84);
    Bass(song, bass, bar, riff, "R.RR.RR.R.RR.R8.", 1, 96);
    section(bar, rock, 98);
  }
  Phrase(song, brass, 52, "B4w | B4w | C5w | D5w | B4w | B4w | E5w | D#5w", 70);

  // Two verses: the saw lead, the second time with the square an octave below it.
  for (int bar : {12, 20}) {
    Phrase(song, lead, bar, verseTune, 96);
    Comp(song, guitarL, bar, verse, "p...p.p.p...p.p.", 52, 80);
    Comp(song, guitarR, bar, verse, "p.p...p.p.p...p.", 52, 76);
    Bass(song, bass, bar, verse, "R.R.R.R.R.R.R.R.", 1, 94);
    section(bar, rock, 96);
  }
  Phrase(song, hook, 20, verseTune, 70, -12);
  Pad(song, strings, 20, verse, 64, 58);

  // Choruses: big chords, the ride and the brass.
  for (int bar : {28, 36, 60}) {
    Phrase(song, lead, bar, chorusTune, 102);
    Pad(song, brass, bar, chorus, 62, 72);
    Comp(song, guitarL, bar, chorus, "p.p.p.p.p.p.p.p.", 52, 90);
    Comp(song, guitarR, bar, chorus, "p.......p...p...", 52, 88);
    Bass(song, bass, bar, chorus, "R.RRR.RRR.RRR.RR", 1, 98);
    section(bar, drive, 102);
  }
  Pad(song, strings, 36, chorus, 70, 60);
  Phrase(song, hook, 60, chorusTune, 72, -12);

  // The break: half time, the brass on its own tune, the guitars ringing.
  Phrase(song, brass, 44, breakTune, 88);
  Pad(song, strings, 44, brk, 64, 64);
  Comp(song, guitarL, 44, brk, "p...............", 52, 74);
  Bass(song, bass, 44, brk, "R.......R.......", 1, 90);
  section(44, half, 92);

  // Outro: the riff once more, then straight back into the intro.
  Phrase(song, hook, 68, hookTune, 94);
  Phrase(song, lead, 68, hookTune, 80, 12);
  Comp(song, guitarL, 68, riff, "p.pp.pp.p.pp.p.p", 52, 90);
  Comp(song, guitarR, 68, riff, "p.pp.pp.p.pp.p.p", 52, 86);
  Bass(song, bass, 68, riff, "R.RR.RR.R.RR.R8.", 1, 98);
  section(68, drive, 102);

  song.endBar = 76;
  return song;
}

}  // namespace music
