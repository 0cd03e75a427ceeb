// A small composer's toolkit for the game's pieces: a song of General MIDI tracks,
// melodies written in a note language, chord symbols, and pattern-driven bass,
// arpeggio, comping, pad and drum parts. Song::Midi() writes a Standard MIDI File.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace music {

constexpr int kTicksPerBeat = 480;
constexpr int kStepTicks = kTicksPerBeat / 4;  // patterns step in sixteenths
constexpr int kDrumChannel = 9;

struct Event {
  uint32_t tick = 0;
  int order = 0;  // within a tick: set-up 0, note off 1, note on 2
  std::vector<uint8_t> bytes;
};

struct Track {
  std::string name;
  int channel = 0;
  std::vector<Event> events;
};

// A part of the song: which track and channel its notes go to.
struct Part {
  int track = 0;
  int channel = 0;
};

struct Song {
  std::string title;
  int bpm = 120;
  int beatsPerBar = 4;
  int keySharps = 0;  // key signature: sharps (negative for flats)
  bool minor = false;
  uint32_t seed = 1;  // for the small velocity variations
  int endBar = 0;     // the piece ends, and starts over, at the start of this bar
  // Evens out the pieces: each peaks at about -4.5 dBFS as the game plays it
  // (tests/check_music_loudness.sh measures it). Set before adding parts.
  double gainDb = 0;
  std::vector<Track> tracks;

  Song(std::string title, int bpm, int keySharps, bool minor);
  // A melodic part with its General MIDI program, volume, pan (0 left, 64 centre,
  // 127 right), reverb and chorus send.
  Part AddPart(const std::string& name, int channel, int program, int volume, int pan, int reverb, int chorus = 0);
  Part AddDrums(const std::string& name, int volume, int reverb);

  uint32_t BarTick(int bar) const { return static_cast<uint32_t>(bar) * beatsPerBar * kTicksPerBeat; }
  int StepsPerBar() const { return beatsPerBar * 4; }
  void Note(Part part, uint32_t tick, uint32_t length, int pitch, int velocity);
  // A change of a controller (volume 7, expression 11, ...) at a tick.
  void Control(Part part, uint32_t tick, int controller, int value);
  void TempoChange(int bar, int bpm);

  // The finished piece; every track ends at endBar.
  std::vector<uint8_t> Midi() const;

  // A small, repeatable variation of a velocity (about +-5).
  int Humanise(int velocity, uint32_t tick, int pitch) const;
};

// A chord: its root as a pitch class (0 = C), the pitch classes above the root, and
// the bass note's pitch class (the root unless written as a slash chord).
struct Chord {
  int root = 0;
  std::vector<int> intervals;
  int bass = 0;
};
// "C", "F#m", "Bb7", "Am7", "Gmaj7", "Dsus4", "Esus2", "Bdim", "E5" (power chord),
// "Cadd9", "D/F#".
Chord ParseChord(const std::string& symbol);
// Bars separated by '|'; each bar holds one or more chords, which share it equally.
using Progression = std::vector<std::vector<Chord>>;
Progression ParseProgression(const std::string& text);

// The chord sounding at a step of a bar.
const Chord& ChordAt(const Song& song, const Progression& bars, int bar, int step);

// A melody in the note language, from the start of a bar; returns the tick after it.
// Words: a pitch "C4", "F#5", "Bb3" (middle C is C4), "r" for a rest ("rq" or "r q"), or several
// pitches in brackets "[C4E4G4]", followed by a length: w h q e s (whole to
// sixteenth), then "." for dotted or "t" for a triplet. A leading ">" accents the
// note, "_" plays it softly; a trailing "!" plays it short. "|" marks bars and is
// ignored.
uint32_t Phrase(Song& song, Part part, int bar, const std::string& notes, int velocity, int transpose = 0);

// Patterns hold one character per sixteenth of a bar and repeat every bar.
// A note lasts until the next character that is not '.'; '-' is silence.
//
// Bass: 'R' root (or the slash bass), '3' third, '5' fifth, '7' seventh, '8' the
// root an octave up, 'L' the fifth below the root.
void Bass(Song& song, Part part, int bar, const Progression& chords, const std::string& pattern, int octave,
          int velocity);
// Arpeggio: digits pick chord notes upwards from the voicing near centre (0 the
// lowest, 4 the lowest an octave up, and so on).
void Arpeggio(Song& song, Part part, int bar, const Progression& chords, const std::string& pattern, int centre,
              int velocity);
// Comping: 'x' strikes the chord voiced near centre, 'X' strikes it harder, 'p' a
// power chord (root, fifth, octave) from the bass range given by centre.
void Comp(Song& song, Part part, int bar, const Progression& chords, const std::string& pattern, int centre,
          int velocity);
// Held chords, one per chord of the progression, voiced near centre with smooth
// voice leading.
void Pad(Song& song, Part part, int bar, const Progression& chords, int centre, int velocity);

// A drum pattern: one line per instrument, "k:x...x...x...x..." where the letter
// before ':' names the drum (k kick, K second kick, s snare, x side stick, p clap,
// h closed hat, f pedal hat, o open hat, c crash, C second crash, r ride, b ride
// bell, t low tom, m mid tom, T high tom, F floor tom, g tambourine, a shaker,
// w cowbell) and the steps hold 'x' hit, 'X' accent, 'g' ghost, '.' nothing. A
// pattern may span several bars (its length decides) and repeats.
using DrumPattern = std::vector<std::string>;
void Drums(Song& song, Part part, int bar, int bars, const DrumPattern& pattern, int velocity);

int PitchOf(const std::string& name);  // "C4" -> 60

}  // namespace music
