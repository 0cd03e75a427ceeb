// "Justice": a heroic march in C minor. Brass carries the tune over marching strings,
// a tuba and a snare; the chorus climbs to the relative major, a bridge broods in
// F minor, and the trumpet leads the last choruses.
// 118 beats a minute, 64 bars: two minutes and ten seconds.
#include "music/pieces.h"

namespace music {

Song ComposeJustice() {
  Song song("Justice", 118, -3, true);
  song.seed = 41;
  song.gainDb = -2;
  const Part brass = song.AddPart("Brass", 0, 61, 104, 58, 55);
  const Part strings = song.AddPart("Strings", 1, 48, 88, 38, 65);
  const Part trombone = song.AddPart("Trombone", 2, 57, 90, 86, 50);
  const Part tuba = song.AddPart("Tuba", 3, 58, 96, 64, 35);
  const Part trumpet = song.AddPart("Trumpet", 4, 56, 96, 72, 55);
  const Part timpani = song.AddPart("Timpani", 5, 47, 98, 64, 50);
  const Part choir = song.AddPart("Choir", 6, 52, 72, 90, 85);
  const Part drums = song.AddDrums("Snare and drums", 96, 40);

  const Progression intro = ParseProgression("Cm | Cm | Ab | G");
  const Progression theme = ParseProgression("Cm | Ab | Eb | Bb | Cm | Ab | Fm | G");
  const Progression chorus = ParseProgression("Ab | Bb | Cm | Cm | Ab | Bb | G | G");
  const Progression bridge = ParseProgression("Fm | Cm | Fm | G | Fm | Cm | Ab | G");
  const Progression outro = ParseProgression("Ab | Bb | G | Cm");

  const std::string themeTune =
      "G4q. G4e C5q D5q | Eb5h C5h | Bb4q. Eb5e G5q F5q | D5w | "
      "G4q. G4e C5q Eb5q | Ab5h G5q Eb5q | F5q. Eb5e C5q Ab4q | B4w";
  const std::string chorusTune =
      "C5q. Eb5e Ab5h | F5q. G5e F5q D5q | Eb5h. G5q | G5w | "
      "Ab5q. G5e Ab5q C6q | Bb5q. Ab5e G5q F5q | G5h D5q B4q | D5w";
  const std::string bridgeTune =
      "F4h Ab4h | G4h Eb4h | F4q G4q Ab4q C5q | B4w | C5h Ab4h | G4q Eb4q G4q C5q | Eb5h C5h | D5h B4h";

  const std::string marching = "0.0.1.0.2.0.1.0.";
  const DrumPattern march = {"K:x.......x.......", "s:X..xx.x.x.xxX.x."};
  const DrumPattern quiet = {"K:x.......x.......", "s:....g.......g.g."};
  const DrumPattern roll = {"K:x...............", "s:xxxxxxxxxxxxXXXX"};
  const DrumPattern crash = {"c:X..............."};
  auto snare = [&](int bar, int bars, const DrumPattern& groove, int velocity) {
    Drums(song, drums, bar, bars - 1, groove, velocity);
    Drums(song, drums, bar + bars - 1, 1, roll, velocity - 10);
    Drums(song, drums, bar, 1, crash, velocity);
  };
  auto timpaniOnRoots = [&](int bar, const Progression& chords) {
    for (int b = 0; b < static_cast<int>(chords.size()); ++b) {
      const int root = 36 + chords[static_cast<size_t>(b)][0].root;  // C2 to B2
      song.Note(timpani, song.BarTick(bar + b), kTicksPerBeat, root, 84);
      song.Note(timpani, song.BarTick(bar + b) + 2 * kTicksPerBeat, kTicksPerBeat, root, 72);
    }
  };

  // Intro: the strings start marching, the timpani answers.
  Arpeggio(song, strings, 0, intro, marching, 55, 76);
  Bass(song, tuba, 0, intro, "R.......5.......", 1, 84);
  timpaniOnRoots(0, intro);
  Drums(song, drums, 0, 3, quiet, 70);
  Drums(song, drums, 3, 1, roll, 70);

  // The theme on the brass, then on the trumpet with the trombone below.
  Phrase(song, brass, 4, themeTune, 96);
  Phrase(song, trumpet, 12, themeTune, 94, 12);
  Phrase(song, trombone, 12, themeTune, 80, -12);
  for (int bar : {4, 12, 36}) {
    Arpeggio(song, strings, bar, theme, marching, 55, 74);
    Bass(song, tuba, bar, theme, "R.......5.......", 1, 90);
    timpaniOnRoots(bar, theme);
    snare(bar, 8, march, 84);
  }
  Pad(song, brass, 12, theme, 60, 56);

  // The chorus climbs.
  for (int bar : {20, 44, 52}) {
    Phrase(song, bar == 52 ? trumpet : brass, bar, chorusTune, 100);
    Pad(song, choir, bar, chorus, 64, 64);
    Arpeggio(song, strings, bar, chorus, "0101210101012101", 60, 72);
    Bass(song, tuba, bar, chorus, "R.......R...5...", 1, 94);
    timpaniOnRoots(bar, chorus);
    snare(bar, 8, march, 92);
  }
  Phrase(song, trombone, 44, chorusTune, 78, -12);
  Phrase(song, brass, 52, chorusTune, 84, -12);

  // The bridge broods: low strings and trombone, a quiet snare.
  Phrase(song, trombone, 28, bridgeTune, 90);
  Phrase(song, strings, 28, bridgeTune, 72, -12);
  Pad(song, choir, 28, bridge, 60, 54);
  Bass(song, tuba, 28, bridge, "R...............", 1, 84);
  snare(28, 8, quiet, 76);

  // The theme again, brass and trumpet together.
  Phrase(song, brass, 36, themeTune, 100);
  Phrase(song, trumpet, 36, themeTune, 86, 12);

  // Outro: a cadence to C minor, where the march begins again.
  Phrase(song, brass, 60, "C5h Eb5h | D5h F5h | D5h B4h | C5w", 96);
  Pad(song, choir, 60, outro, 64, 60);
  Arpeggio(song, strings, 60, outro, marching, 55, 74);
  Bass(song, tuba, 60, outro, "R.......5.......", 1, 90);
  timpaniOnRoots(60, outro);
  snare(60, 4, march, 86);

  song.endBar = 64;
  return song;
}

}  // namespace music
