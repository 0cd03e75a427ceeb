// "EnchGard", the title piece: a slow, wide theme in D minor for horn and strings over
// a harp, that grows into a full orchestra and settles back for the next round.
// 96 beats a minute, 48 bars: two minutes.
#include "music/pieces.h"

namespace music {

Song ComposeEnchGard() {
  Song song("EnchGard", 96, -1, true);
  song.seed = 11;
  song.gainDb = -3.5;
  const Part strings = song.AddPart("Strings", 0, 48, 90, 44, 75);
  const Part horn = song.AddPart("French horn", 1, 60, 108, 76, 60);
  const Part harp = song.AddPart("Harp", 2, 46, 88, 30, 65);
  const Part basses = song.AddPart("Contrabass", 3, 43, 96, 64, 45);
  const Part choir = song.AddPart("Choir", 4, 52, 78, 84, 85);
  const Part flute = song.AddPart("Flute", 5, 73, 92, 96, 65);
  const Part timpani = song.AddPart("Timpani", 6, 47, 100, 64, 50);
  const Part brass = song.AddPart("Brass", 7, 61, 84, 56, 55);
  const Part drums = song.AddDrums("Percussion", 88, 45);

  const Progression intro = ParseProgression("Dm | Bb | Gm | A");
  const Progression theme = ParseProgression("Dm | Bb | F | C | Dm | Bb | Gm | A");
  const Progression rise = ParseProgression("Bb | F | Gm | Dm | Bb | F | Gm | A");
  const Progression dream = ParseProgression("Gm | Dm | Eb | Bb | Gm | Dm | Gm | A");
  const Progression close = ParseProgression("Dm | Bb | Gm A | Dm");

  const std::string themeTune =
      "D4h A4q. G4e | Bb4q A4q F4h | C5h A4q F4q | G4w | "
      "D4h A4q. G4e | F4q G4q Bb4h | G4q. A4e Bb4q D5q | C#5w";
  const std::string riseTune =
      "F5h D5q Bb4q | C5q. D5e C5q A4q | Bb4h G4q Bb4q | A4w | "
      "F5h D5q F5q | A5h G5q F5q | G5q. F5e D5q Bb4q | A4q C#5q E5h";
  const std::string dreamTune =
      "D5q Bb4q G4h | A4q F4q D4h | G4q Bb4q Eb5h | D5h. r q | "
      "D5q Eb5q D5q Bb4q | A4h F4h | G4q A4q Bb4q D5q | C#5h. E5q";
  const DrumPattern march = {"K:x.......x.......", "s:....g.....g.x.g."};
  const DrumPattern bigMarch = {"K:x.......x.......", "s:..g.x..g..g.x.gg", "r:x...x...x...x..."};

  const std::string harpEighths = "0.1.2.3.4.3.2.1.";
  const std::string harpRipple = "0123456765432101";
  const std::string ostinato = "0.1.0.1.2.1.2.1.";

  // Intro: the harp alone over the strings, the timpani rolling into the theme.
  Pad(song, strings, 0, intro, 62, 52);
  Arpeggio(song, harp, 0, intro, harpEighths, 60, 62);
  Bass(song, basses, 0, intro, "R...............", 2, 70);
  Phrase(song, timpani, 3, "A2e A2e A2e A2e A2s A2s A2s A2s >A2q", 70);

  // The theme on the horn.
  Phrase(song, horn, 4, themeTune, 92);
  Pad(song, strings, 4, theme, 62, 58);
  Arpeggio(song, harp, 4, theme, harpEighths, 62, 58);
  Bass(song, basses, 4, theme, "R.......R.......", 2, 78);
  for (int bar : {4, 8}) Phrase(song, timpani, bar, "D2q r q r h", 72);

  // Again, the flute an octave above the horn, and a quiet march underneath.
  Phrase(song, horn, 12, themeTune, 90);
  Phrase(song, flute, 12, themeTune, 80, 12);
  Pad(song, strings, 12, theme, 64, 60);
  Arpeggio(song, harp, 12, theme, harpRipple, 62, 52);
  Bass(song, basses, 12, theme, "R.......R...5...", 2, 82);
  Drums(song, drums, 12, 8, march, 62);
  Drums(song, drums, 12, 1, {"c:x..............."}, 70);

  // The theme rises: brass and choir, the strings driving.
  Phrase(song, brass, 20, riseTune, 88);
  Phrase(song, horn, 20, riseTune, 84, -12);
  Pad(song, choir, 20, rise, 67, 62);
  Arpeggio(song, strings, 20, rise, ostinato, 60, 70);
  Bass(song, basses, 20, rise, "R.......R...R...", 2, 88);
  Bass(song, timpani, 20, rise, "R...R.......R.R.", 2, 78);
  Drums(song, drums, 20, 8, bigMarch, 70);
  Drums(song, drums, 20, 1, {"c:X..............."}, 80);
  Drums(song, drums, 27, 1, {"s:........x.x.x.xX"}, 72);

  // A dream: the flute over the harp, everything else hushed.
  Phrase(song, flute, 28, dreamTune, 86);
  Arpeggio(song, harp, 28, dream, harpRipple, 60, 56);
  Pad(song, strings, 28, dream, 60, 46);
  Bass(song, basses, 28, dream, "R...............", 2, 66);
  Pad(song, choir, 32, ParseProgression("Gm | Dm | Gm | A"), 72, 44);
  Phrase(song, timpani, 35, "A2e A2e A2e A2e A2s A2s A2s A2s >A2q", 76);

  // Everyone: the theme once more.
  Phrase(song, horn, 36, themeTune, 100);
  Phrase(song, brass, 36, themeTune, 84, 12);
  Phrase(song, flute, 36, themeTune, 82, 12);
  Pad(song, choir, 36, theme, 64, 64);
  Arpeggio(song, strings, 36, theme, ostinato, 62, 72);
  Arpeggio(song, harp, 36, theme, harpRipple, 62, 50);
  Bass(song, basses, 36, theme, "R.......R...5...", 2, 90);
  Bass(song, timpani, 36, theme, "R.......5.......", 2, 76);
  Drums(song, drums, 36, 8, bigMarch, 72);
  Drums(song, drums, 36, 1, {"c:X..............."}, 84);

  // Close: the horn sings the opening once more and the strings come to rest.
  Phrase(song, horn, 44, "D5h A4h | Bb4h F4h | G4h A4h | D4w", 86);
  Pad(song, strings, 44, close, 62, 54);
  Arpeggio(song, harp, 44, close, harpEighths, 60, 52);
  Bass(song, basses, 44, close, "R.......R.......", 2, 72);
  Phrase(song, timpani, 47, "D2q r q r h", 64);
  Drums(song, drums, 44, 1, {"c:x..............."}, 60);

  song.endBar = 48;
  return song;
}

}  // namespace music
