// "TheHunt": a tense chase in B minor, with the flat second (C major) for menace.
// Pizzicato strings and a galloping synth bass under a horn call and brass stabs;
// toms and timpani drive it, an oboe gives a moment's quiet.
// 126 beats a minute, 64 bars: two minutes.
#include "music/pieces.h"

namespace music {

Song ComposeTheHunt() {
  Song song("TheHunt", 126, 2, true);
  song.seed = 67;
  song.gainDb = -4.4;
  const Part pizz = song.AddPart("Pizzicato", 0, 45, 92, 36, 50);
  const Part strings = song.AddPart("Strings", 1, 48, 80, 84, 65);
  const Part bass = song.AddPart("Synth bass", 2, 39, 94, 64, 20);
  const Part horn = song.AddPart("Horn", 3, 60, 106, 64, 55);
  const Part brass = song.AddPart("Brass", 4, 61, 90, 56, 50);
  const Part oboe = song.AddPart("Oboe", 5, 68, 90, 72, 60);
  const Part timpani = song.AddPart("Timpani", 6, 47, 96, 64, 50);
  const Part drums = song.AddDrums("Toms and drums", 100, 40);

  const Progression hunt = ParseProgression("Bm | G | Bm | C | Bm | G | Em | F#");
  const Progression chase = ParseProgression("G | A | Bm | Bm | G | A | F# | F#");
  const Progression hide = ParseProgression("Em | Bm | Em | F# | Em | Bm | C | F#");
  const Progression intro = ParseProgression("Bm | G | Bm | C | Bm | G | C | F#");
  const Progression outro = ParseProgression("Bm | C | Bm | C | Bm | G | F# | F#");

  const std::string callTune =
      "F#4q B4q. C#5e D5q | B4h G4h | F#4q B4q. C#5e D5q | E5h C5h | "
      "D5q. C#5e B4q D5q | G5h D5q B4q | E5q. D5e B4q G4q | A#4w";
  const std::string chaseTune =
      "D5q. D5e G5q D5q | E5q. E5e A5q C#5q | F#5h. D5q | B4w | "
      "G5q. F#5e E5q D5q | E5q. D5e C#5q A4q | A#4h C#5h | F#5w";
  const std::string hideTune =
      "B4h G4h | F#4h D4h | E4q G4q B4q E5q | C#5w | E5h D5q B4q | D5h F#4h | E4q G4q C5q E5q | A#4h C#5h";

  const std::string pluck = "0.2.1.2.0.2.1.2.";
  const std::string gallop = "R.RRR.RRR.RRR.RR";
  const DrumPattern toms = {"k:x..x..x...x..x..", "F:x.....x.....x...", "t:..x.....x.....x.", "p:....x.......x..."};
  const DrumPattern drive = {"k:x..x..x...x..x..", "F:x.....x.....x...", "s:....x.......x...", "h:x.xxx.xxx.xxx.xx"};
  const DrumPattern hush = {"F:x.......x.......", "h:..x...x...x...x."};
  const DrumPattern fill = {"k:x...............", "T:..xx............", "m:....xx.xx.......", "F:.........xx.xXX."};
  auto kit = [&](int bar, int bars, const DrumPattern& pattern, int velocity) {
    Drums(song, drums, bar, bars - 1, pattern, velocity);
    Drums(song, drums, bar + bars - 1, 1, fill, velocity);
  };
  auto stabs = [&](int bar, const Progression& chords) { Comp(song, brass, bar, chords, "X.......x..x....", 60, 80); };

  // Intro: the strings pluck, the bass gallops, the toms close in.
  Arpeggio(song, pizz, 0, intro, pluck, 62, 76);
  Bass(song, bass, 0, intro, gallop, 1, 86);
  Drums(song, drums, 0, 4, hush, 80);
  kit(4, 4, toms, 92);
  Phrase(song, timpani, 7, "F#2e F#2e F#2e F#2e F#2s F#2s F#2s F#2s >F#2q", 80);

  // The horn call; the second time with brass stabs and the strings.
  for (int bar : {8, 16, 40}) {
    Phrase(song, horn, bar, callTune, 96);
    Arpeggio(song, pizz, bar, hunt, pluck, 62, 74);
    Bass(song, bass, bar, hunt, gallop, 1, 90);
    kit(bar, 8, bar == 8 ? toms : drive, 96);
    Drums(song, drums, bar, 1, {"c:X..............."}, 96);
  }
  for (int bar : {16, 40}) {
    stabs(bar, hunt);
    Pad(song, strings, bar, hunt, 55, 62);
  }
  Phrase(song, strings, 40, callTune, 70, 12);

  // The chase.
  for (int bar : {24, 48}) {
    Phrase(song, horn, bar, chaseTune, 102);
    Phrase(song, brass, bar, chaseTune, 80, -12);
    Pad(song, strings, bar, chase, 62, 66);
    Arpeggio(song, pizz, bar, chase, "0.1.2.1.3.2.1.2.", 64, 74);
    Bass(song, bass, bar, chase, gallop, 1, 94);
    kit(bar, 8, drive, 100);
    Drums(song, drums, bar, 1, {"c:X..............."}, 100);
    Bass(song, timpani, bar, chase, "R.......5.......", 2, 78);
  }

  // Hiding: the oboe over held strings and a heartbeat of floor tom.
  Phrase(song, oboe, 32, hideTune, 90);
  Pad(song, strings, 32, hide, 58, 54);
  Arpeggio(song, pizz, 32, hide, "0.......2.......", 62, 64);
  Bass(song, bass, 32, hide, "R...............", 1, 76);
  Drums(song, drums, 32, 7, hush, 74);
  Drums(song, drums, 39, 1, fill, 86);

  // Outro: the call's opening over the flat second, then the dominant pulls back to the start.
  Phrase(song, horn, 56, "F#4q B4q. C#5e D5q | E5h C5h | F#4q B4q. C#5e D5q | E5h C5h | D5w | B4w | A#4w | C#5w", 94);
  Arpeggio(song, pizz, 56, outro, pluck, 62, 76);
  Bass(song, bass, 56, outro, gallop, 1, 92);
  stabs(56, outro);
  kit(56, 8, drive, 98);

  song.endBar = 64;
  return song;
}

}  // namespace music
