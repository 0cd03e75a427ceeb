/*
 * Turns short text notations for chords, tunes and step patterns into MIDI events, and writes the
 * result as a standard MIDI file in memory. The parsers turn chord symbols into semitone offsets,
 * and the pattern functions place those near a chosen pitch and send each hit through Song::Note,
 * which appends an on and an off to the part's track. Events may be added in any time order, since
 * Song::Midi sorts and cuts each track at endBar when it writes the bytes. A mistake in the
 * notation ends the program through Fail.
 */
#include "music/score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace music {
namespace {

// Exits with status 1 instead of returning an error. Callers rely on it not coming back: Phrase,
// for one, uses the pitch that ReadPitch filled in without a second check.
[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "datagen music: %s\n", what.c_str());
  std::exit(1);
}

// Writes MIDI's variable-length number: seven bits to a byte, highest group first, with the top
// bit set on all but the last. The groups come out lowest first, so they are gathered and then
// written backwards: 200 gives 0x48 and then 1, written as 0x81 0x48. Five bytes are enough for 32
// bits, and the do loop makes zero still write one byte.
void PutVlq(std::vector<uint8_t>& out, uint32_t value) {
  uint8_t bytes[5];
  int n = 0;
  do {
    bytes[n++] = static_cast<uint8_t>(value & 0x7F);
    value >>= 7;
  } while (value);
  while (n-- > 0) out.push_back(static_cast<uint8_t>(bytes[n] | (n ? 0x80 : 0)));
}

// Keeps just the lowest bytes of the value, so a number too big for the field loses its high part
// without an error.
void PutBE(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// The length before the data is itself a variable-length number. Order 0 puts the event ahead of
// note-offs (1) and note-ons (2) at the same tick.
Event Meta(uint32_t tick, uint8_t type, const std::vector<uint8_t>& data) {
  Event e{tick, 0, {0xFF, type}};
  PutVlq(e.bytes, static_cast<uint32_t>(data.size()));
  e.bytes.insert(e.bytes.end(), data.begin(), data.end());
  return e;
}

Event TextMeta(uint32_t tick, uint8_t type, const std::string& text) {
  return Meta(tick, type, std::vector<uint8_t>(text.begin(), text.end()));
}

// The tempo is stored as whole microseconds per quarter note in three bytes: 144 beats a minute
// gives 416666, the fraction dropped. The value fits 24 bits from 4 beats a minute upwards, and
// bpm must not be zero.
Event TempoMeta(uint32_t tick, int bpm) {
  const uint32_t micros = static_cast<uint32_t>(60000000 / bpm);
  return Meta(tick, 0x51,
              {static_cast<uint8_t>(micros >> 16), static_cast<uint8_t>(micros >> 8), static_cast<uint8_t>(micros)});
}

int PitchClass(char letter) {
  switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
  }
  // Doubles as the test for "not a note letter" in the parsers, so it must stay negative.
  return -1;
}

// Reads a pitch at text[pos]: letter, optional accidental, octave.
bool ReadPitch(const std::string& text, size_t& pos, int* pitch) {
  // On failure pos may already have moved past the letter or accidental, and *pitch is left
  // untouched. Phrase uses the moved pos in its error text.
  if (pos >= text.size()) return false;
  int pc = PitchClass(text[pos]);
  if (pc < 0) return false;
  ++pos;
  if (pos < text.size() && text[pos] == '#') {
    ++pc;
    ++pos;
  } else if (pos < text.size() && text[pos] == 'b') {
    --pc;
    ++pos;
  }
  // The octave is required and has no sign. C4 is 60, and Eb5 is 12 * 6 + 4 - 1 = 75. The
  // accidental is applied after the octave is chosen, so Cb4 is 59, just below C4.
  if (pos >= text.size() || !std::isdigit(static_cast<unsigned char>(text[pos]))) return false;
  int octave = 0;
  while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])))
    octave = octave * 10 + (text[pos++] - '0');
  *pitch = 12 * (octave + 1) + pc;
  return true;
}

// The chord's notes near centre: each pitch class at its nearest place to centre.
std::vector<int> Voicing(const Chord& chord, int centre) {
  // The results lie from 6 below centre to 5 above, whatever the chord's inversion. D major around
  // 64 gives 62, 66 and 69: F sharp first lands on 54, ten below, and so moves up an octave. The
  // lowest note need not be the root, and a ninth (14) folds down to a second.
  std::vector<int> notes;
  for (int interval : chord.intervals) {
    const int pc = (chord.root + interval) % 12;
    // The second modulo keeps the distance between 0 and 11 even when centre is smaller than the
    // pitch class, where C++ would give a negative remainder.
    int pitch = centre - ((centre - pc) % 12 + 12) % 12;  // at or below centre
    if (centre - pitch > 6) pitch += 12;
    if (std::find(notes.begin(), notes.end(), pitch) == notes.end()) notes.push_back(pitch);
  }
  std::sort(notes.begin(), notes.end());
  return notes;
}

// Uses the note after the slash if the chord has one; Bass works out the real root separately.
int BassRoot(const Chord& chord, int octave) { return 12 * (octave + 1) + chord.bass; }

// Runs a one-bar step pattern over every bar of the progression: for each struck
// step, strike(bar, step, c, tick, length).
template <typename Strike>
void RunPattern(Song& song, int bar, const Progression& chords, const std::string& pattern, Strike strike) {
  // The bar passed to strike counts from the start of the progression, as ChordAt expects, while
  // the tick already includes the song's bar.
  const int steps = song.StepsPerBar();
  if (static_cast<int>(pattern.size()) != steps)
    Fail("a pattern of " + std::to_string(pattern.size()) + " steps: " + pattern);
  for (int b = 0; b < static_cast<int>(chords.size()); ++b) {
    for (int s = 0; s < steps; ++s) {
      const char c = pattern[static_cast<size_t>(s)];
      if (c == '.' || c == '-') continue;
      // A hit lasts through the dots after it, up to the bar's end at most: in "R.......5......."
      // both notes get eight steps. A '-' makes no sound but ends the note before it, and dots
      // before the first hit are silence.
      int end = s + 1;
      while (end < steps && pattern[static_cast<size_t>(end)] == '.') ++end;
      strike(b, s, c, song.BarTick(bar + b) + static_cast<uint32_t>(s * kStepTicks),
             static_cast<uint32_t>((end - s) * kStepTicks));
    }
  }
}

}  // namespace

Song::Song(std::string songTitle, int tempo, int sharps, bool isMinor)
    : title(std::move(songTitle)), bpm(tempo), keySharps(sharps), minor(isMinor) {
  // The conductor must stay the first track, because TempoChange writes to tracks[0]. The name is
  // read from the member title, since songTitle has been moved from by now.
  Track conductor;
  conductor.name = title;
  conductor.events.push_back(TextMeta(0, 0x03, title));
  conductor.events.push_back(Meta(0, 0x58, {static_cast<uint8_t>(beatsPerBar), 2, 24, 8}));
  // Flats are negative and travel as a signed byte: -3 becomes 0xFD.
  conductor.events.push_back(
      Meta(0, 0x59, {static_cast<uint8_t>(static_cast<int8_t>(keySharps)), static_cast<uint8_t>(minor ? 1 : 0)}));
  conductor.events.push_back(TempoMeta(0, bpm));
  tracks.push_back(std::move(conductor));
}

// gainDb is read here, once for each part, so it must be set before the parts are added; changing
// it later leaves their volumes as they are. With a gain of -2 a volume of 104 becomes 104 *
// 10^(-0.05), rounded to 93.
Part Song::AddPart(const std::string& name, int channel, int program, int volume, int pan, int reverb, int chorus) {
  Track track;
  track.name = name;
  track.channel = channel;
  const auto ch = static_cast<uint8_t>(channel);
  track.events.push_back(TextMeta(0, 0x03, name));
  // The bank has to come before the program change, which is what makes a bank choice take effect.
  // All the setup events share tick 0 and order 0, so the stable sort in Midi keeps them in the
  // order added here.
  track.events.push_back({0, 0, {static_cast<uint8_t>(0xB0 | ch), 0, 0}});  // bank 0
  track.events.push_back({0, 0, {static_cast<uint8_t>(0xC0 | ch), static_cast<uint8_t>(program)}});
  // Channel volume follows a curve of 40 log10(v / 127) decibels.
  const int scaled = std::clamp(static_cast<int>(std::lround(volume * std::pow(10.0, gainDb / 40))), 0, 127);
  track.events.push_back({0, 0, {static_cast<uint8_t>(0xB0 | ch), 7, static_cast<uint8_t>(scaled)}});
  track.events.push_back({0, 0, {static_cast<uint8_t>(0xB0 | ch), 11, 127}});
  track.events.push_back({0, 0, {static_cast<uint8_t>(0xB0 | ch), 10, static_cast<uint8_t>(pan)}});
  track.events.push_back({0, 0, {static_cast<uint8_t>(0xB0 | ch), 91, static_cast<uint8_t>(reverb)}});
  track.events.push_back({0, 0, {static_cast<uint8_t>(0xB0 | ch), 93, static_cast<uint8_t>(chorus)}});
  tracks.push_back(std::move(track));
  // The handle holds an index rather than a pointer, so it stays good when tracks grows.
  return Part{static_cast<int>(tracks.size()) - 1, channel};
}

Part Song::AddDrums(const std::string& name, int volume, int reverb) {
  return AddPart(name, kDrumChannel, 0, volume, 64, reverb);
}

// Shifts the velocity by -5 to +5, using a hash of seed, tick and pitch in place of a random
// generator. The same song thus gives the same bytes on each run, and adding a note elsewhere does
// not disturb the others. The seed must be set before the first note.
int Song::Humanise(int velocity, uint32_t tick, int pitch) const {
  uint32_t h = seed * 2654435761u ^ tick * 40503u ^ static_cast<uint32_t>(pitch) * 9176u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return velocity + static_cast<int>(h % 11) - 5;
}

void Song::Note(Part part, uint32_t tick, uint32_t length, int pitch, int velocity) {
  // A wrong pitch stops the program, while a velocity out of range is just clamped. The lower
  // limit is 1 because MIDI reads a note-on with velocity 0 as a note-off.
  if (pitch < 0 || pitch > 127) Fail(title + ": a pitch out of range: " + std::to_string(pitch));
  const auto ch = static_cast<uint8_t>(part.channel);
  const int v = std::clamp(Humanise(velocity, tick, pitch), 1, 127);
  auto& events = tracks[static_cast<size_t>(part.track)].events;
  events.push_back({tick, 2, {static_cast<uint8_t>(0x90 | ch), static_cast<uint8_t>(pitch), static_cast<uint8_t>(v)}});
  // Offs have order 1 and ons order 2, so a pitch struck again at the tick where it ends is
  // released first and then sounds anew. That is also why a note lasts at least one tick: with
  // length 0 its off would sort before its own on, and the note would hang.
  events.push_back(
      {tick + std::max<uint32_t>(length, 1), 1, {static_cast<uint8_t>(0x80 | ch), static_cast<uint8_t>(pitch), 0}});
}

void Song::Control(Part part, uint32_t tick, int controller, int value) {
  const auto ch = static_cast<uint8_t>(part.channel);
  tracks[static_cast<size_t>(part.track)].events.push_back(
      {tick,
       0,
       {static_cast<uint8_t>(0xB0 | ch), static_cast<uint8_t>(controller),
        static_cast<uint8_t>(std::clamp(value, 0, 127))}});
}

void Song::TempoChange(int bar, int newBpm) { tracks[0].events.push_back(TempoMeta(BarTick(bar), newBpm)); }

std::vector<uint8_t> Song::Midi() const {
  // endBar must be set by now, as it decides what is kept. The loop below works on copies of the
  // events, so writing the file leaves the song unchanged.
  const uint32_t end = BarTick(endBar);
  std::vector<uint8_t> out;
  out.insert(out.end(), {'M', 'T', 'h', 'd'});
  PutBE(out, 6, 4);
  PutBE(out, 1, 2);  // several tracks played together
  PutBE(out, static_cast<uint32_t>(tracks.size()), 2);
  PutBE(out, kTicksPerBeat, 2);
  for (const Track& track : tracks) {
    std::vector<Event> events;
    for (Event e : track.events) {
      // Works for meta events too: their first byte, 0xFF, masks to 0xF0.
      const bool noteOff = (e.bytes[0] & 0xF0) == 0x80;
      if (e.tick >= end) {
        if (!noteOff) continue;
        e.tick = end;  // a note still sounding at the end stops there
      }
      events.push_back(std::move(e));
    }
    // Needed because pieces add their bars out of order, and the delta times below would wrap
    // round if a tick went backwards.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
      return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<uint8_t> body;
    uint32_t last = 0;
    for (const Event& e : events) {
      PutVlq(body, e.tick - last);
      body.insert(body.end(), e.bytes.begin(), e.bytes.end());
      last = e.tick;
    }
    // The end-of-track mark sits at the end tick on each track, so all of them have the same
    // length even if their last notes stop early. No event is later than end, so the subtraction
    // cannot wrap.
    PutVlq(body, end - last);
    body.insert(body.end(), {0xFF, 0x2F, 0x00});
    // The chunk header holds the body's size, so the body is built first and copied in after it.
    out.insert(out.end(), {'M', 'T', 'r', 'k'});
    PutBE(out, static_cast<uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
  }
  return out;
}

int PitchOf(const std::string& name) {
  size_t pos = 0;
  int pitch = 0;
  // The whole string must be used up, so "C4q" is refused.
  if (!ReadPitch(name, pos, &pitch) || pos != name.size()) Fail("not a pitch: " + name);
  return pitch;
}

Chord ParseChord(const std::string& symbol) {
  Chord chord;
  size_t pos = 0;
  if (symbol.empty() || PitchClass(symbol[0]) < 0) Fail("not a chord: " + symbol);
  chord.root = PitchClass(symbol[pos++]);
  if (pos < symbol.size() && symbol[pos] == '#') {
    chord.root += 1;
    ++pos;
  } else if (pos < symbol.size() && symbol[pos] == 'b') {
    // Adding 11 lowers the note by one semitone without going negative: Ab is 9 + 11 = 20, which
    // the modulo turns into 8.
    chord.root += 11;
    ++pos;
  }
  chord.root %= 12;
  std::string quality = symbol.substr(pos);
  chord.bass = chord.root;
  const size_t slash = quality.find('/');
  // The part before the slash is the quality and the part after it the bass: "D/F#" is a plain
  // major chord on 2 with bass 6.
  if (slash != std::string::npos) {
    const std::string bass = quality.substr(slash + 1);
    quality = quality.substr(0, slash);
    if (bass.empty() || PitchClass(bass[0]) < 0) Fail("not a bass note: " + symbol);
    chord.bass = PitchClass(bass[0]);
    if (bass.size() > 1 && bass[1] == '#') chord.bass += 1;
    if (bass.size() > 1 && bass[1] == 'b') chord.bass += 11;
    chord.bass %= 12;
  }
  // Intervals are semitones above the root. Their order matters, because Bass takes its '3', '5'
  // and '7' steps from positions 1, 2 and 3: on a sus4 chord '3' plays the fourth.
  static const std::map<std::string, std::vector<int>> kQualities = {
      {"", {0, 4, 7}},         {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},      {"m7", {0, 3, 7, 10}},
      {"maj7", {0, 4, 7, 11}}, {"sus4", {0, 5, 7}},      {"sus2", {0, 2, 7}},       {"dim", {0, 3, 6}},
      {"5", {0, 7}},           {"add9", {0, 4, 7, 14}},  {"madd9", {0, 3, 7, 14}},  {"6", {0, 4, 7, 9}},
      {"m6", {0, 3, 7, 9}},    {"7sus4", {0, 5, 7, 10}}, {"m9", {0, 3, 7, 10, 14}},
  };
  auto found = kQualities.find(quality);
  if (found == kQualities.end()) Fail("unknown chord quality: " + symbol);
  chord.intervals = found->second;
  return chord;
}

Progression ParseProgression(const std::string& text) {
  // Starts with one bar, and each '|' opens another, so a leading or trailing '|' or an empty text
  // leaves an empty bar and fails below. ChordAt and Pad divide by the number of chords in a bar
  // and depend on that check.
  Progression bars(1);
  std::string word;
  auto flush = [&] {
    if (!word.empty()) bars.back().push_back(ParseChord(word));
    word.clear();
  };
  for (char c : text) {
    if (c == '|') {
      flush();
      bars.emplace_back();
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      flush();
    } else {
      word += c;
    }
  }
  flush();
  for (const auto& bar : bars)
    if (bar.empty()) Fail("an empty bar in: " + text);
  return bars;
}

// Shares the bar's steps evenly among its chords: with two chords in 16 steps, step 7 gives 14 /
// 16 = 0 and step 8 gives 1. The bar wraps round the progression. The reference points into bars,
// which must outlive it.
const Chord& ChordAt(const Song& song, const Progression& bars, int bar, int step) {
  const auto& chords = bars[static_cast<size_t>(bar) % bars.size()];
  const size_t index = static_cast<size_t>(step) * chords.size() / static_cast<size_t>(song.StepsPerBar());
  return chords[std::min(index, chords.size() - 1)];
}

uint32_t Phrase(Song& song, Part part, int bar, const std::string& notes, int velocity, int transpose) {
  const uint32_t start = song.BarTick(bar);
  const uint32_t barTicks = song.BarTick(1);
  uint32_t tick = start;
  size_t pos = 0;
  while (pos < notes.size()) {
    const char c = notes[pos];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++pos;
      continue;
    }
    if (c == '|') {
      // Catches a bar whose lengths do not add up. It tests for a multiple of the bar length, so
      // it cannot tell one full bar from two, and the last bar is not tested unless a '|' follows
      // it.
      if ((tick - start) % barTicks != 0)
        Fail(song.title + ": a bar line off the beat at " + std::to_string(pos) + " in: " + notes);
      ++pos;
      continue;
    }
    int v = velocity;
    if (c == '>') {
      v += 18;
      ++pos;
    } else if (c == '_') {
      v -= 25;
      ++pos;
    }
    std::vector<int> pitches;
    bool rest = false;
    if (pos < notes.size() && notes[pos] == 'r') {
      rest = true;
      ++pos;
      while (pos < notes.size() && notes[pos] == ' ') ++pos;  // "r q" reads as "rq"
    } else if (pos < notes.size() && notes[pos] == '[') {
      ++pos;
      // Pitches in brackets stand without spaces, as in "[D4F#4A4]q". If the bracket is left open,
      // pos runs past the end and the length check below fails.
      while (pos < notes.size() && notes[pos] != ']') {
        int p;
        if (!ReadPitch(notes, pos, &p)) Fail(song.title + ": a bad chord at " + std::to_string(pos) + " in: " + notes);
        pitches.push_back(p);
      }
      ++pos;
    } else {
      int p;
      if (!ReadPitch(notes, pos, &p)) Fail(song.title + ": a bad pitch at " + std::to_string(pos) + " in: " + notes);
      pitches.push_back(p);
    }
    if (pos >= notes.size()) Fail(song.title + ": a note without a length in: " + notes);
    uint32_t length = 0;
    switch (notes[pos++]) {
      case 'w': length = 4 * kTicksPerBeat; break;
      case 'h': length = 2 * kTicksPerBeat; break;
      case 'q': length = kTicksPerBeat; break;
      case 'e': length = kTicksPerBeat / 2; break;
      case 's': length = kTicksPerBeat / 4; break;
      default: Fail(song.title + ": a bad length at " + std::to_string(pos - 1) + " in: " + notes);
    }
    double gate = 0.92;
    // Marks add up and must touch the length letter. A next note written without a space would be
    // read as a bad mark. '.' and 't' change the time taken, '!' and '~' just how much of it
    // sounds.
    while (pos < notes.size() && !std::isspace(static_cast<unsigned char>(notes[pos])) && notes[pos] != '|') {
      const char m = notes[pos++];
      if (m == '.') length = length * 3 / 2;
      else if (m == 't') length = length * 2 / 3;
      else if (m == '!') gate = 0.45;
      else if (m == '~') gate = 1.0;
      else Fail(song.title + ": a bad mark at " + std::to_string(pos - 1) + " in: " + notes);
    }
    if (!rest)
      for (int p : pitches) song.Note(part, tick, static_cast<uint32_t>(length * gate), p + transpose, v);
    // Moves on by the full length, not the gated one, so the gap between notes does not shift the
    // beat.
    tick += length;
  }
  return tick;
}

void Bass(Song& song, Part part, int bar, const Progression& chords, const std::string& pattern, int octave,
          int velocity) {
  RunPattern(song, bar, chords, pattern, [&](int b, int s, char c, uint32_t tick, uint32_t length) {
    const Chord& chord = ChordAt(song, chords, b, s);
    const int root = BassRoot(chord, octave);
    const int chordRoot = 12 * (octave + 1) + chord.root;
    int pitch = root;
    switch (c) {
      case 'R': pitch = root; break;
      // The fallbacks, a major third here, a perfect fifth and a minor seventh below, serve chords
      // with too few intervals, such as "5".
      case '3': pitch = chordRoot + (chord.intervals.size() > 1 ? chord.intervals[1] : 4); break;
      case '5': pitch = chordRoot + (chord.intervals.size() > 2 ? chord.intervals[2] : 7); break;
      case '7': pitch = chordRoot + (chord.intervals.size() > 3 ? chord.intervals[3] : 10); break;
      case '8': pitch = root + 12; break;
      case 'L': pitch = chordRoot - 5; break;
      default: Fail(song.title + ": a bad bass step '" + std::string(1, c) + "' in " + pattern);
    }
    // Only a slash bass far below the root gets here. For A/C# in octave 2 the bass is 37 and the
    // root 45; 37 is under 38, so it moves up to 49.
    if (pitch < chordRoot - 7) pitch += 12;
    song.Note(part, tick, length * 9 / 10, pitch, velocity + (s % 4 == 0 ? 6 : 0));
  });
}

void Arpeggio(Song& song, Part part, int bar, const Progression& chords, const std::string& pattern, int centre,
              int velocity) {
  RunPattern(song, bar, chords, pattern, [&](int b, int s, char c, uint32_t tick, uint32_t length) {
    if (!std::isdigit(static_cast<unsigned char>(c))) Fail(song.title + ": a bad arpeggio step in " + pattern);
    const std::vector<int> notes = Voicing(ChordAt(song, chords, b, s), centre);
    const int index = c - '0';
    const int n = static_cast<int>(notes.size());
    // Digits past the chord's last note carry on an octave higher. With 62, 66 and 69, '4' picks
    // index 1 plus one octave: 78.
    const int pitch = notes[static_cast<size_t>(index % n)] + 12 * (index / n);
    song.Note(part, tick, length * 9 / 10, pitch, velocity + (s % 4 == 0 ? 5 : 0));
  });
}

void Comp(Song& song, Part part, int bar, const Progression& chords, const std::string& pattern, int centre,
          int velocity) {
  RunPattern(song, bar, chords, pattern, [&](int b, int s, char c, uint32_t tick, uint32_t length) {
    const Chord& chord = ChordAt(song, chords, b, s);
    std::vector<int> notes;
    int v = velocity;
    if (c == 'x' || c == 'X') {
      notes = Voicing(chord, centre);
      if (c == 'X') v += 15;
    } else if (c == 'p') {
      // Takes the root at or below centre, then adds a fifth and an octave. The third is left out,
      // so major and minor chords sound alike here: A around 50 gives 45, 52 and 57.
      int root = centre - ((centre - chord.root) % 12 + 12) % 12;
      notes = {root, root + 7, root + 12};
    } else {
      Fail(song.title + ": a bad comping step in " + pattern);
    }
    for (int p : notes) song.Note(part, tick, length * 85 / 100, p, v);
  });
}

void Pad(Song& song, Part part, int bar, const Progression& chords, int centre, int velocity) {
  const uint32_t barTicks = song.BarTick(1);
  for (int b = 0; b < static_cast<int>(chords.size()); ++b) {
    const auto& inBar = chords[static_cast<size_t>(b)];
    // Chords are held for their full share with no gap, so a pitch common to two chords ends and
    // starts on the same tick and depends on the off-before-on order set in Note.
    const uint32_t each = barTicks / static_cast<uint32_t>(inBar.size());
    for (size_t i = 0; i < inBar.size(); ++i) {
      const uint32_t tick = song.BarTick(bar + b) + static_cast<uint32_t>(i) * each;
      for (int p : Voicing(inBar[i], centre)) song.Note(part, tick, each, p, velocity);
    }
  }
}

void Drums(Song& song, Part part, int bar, int bars, const DrumPattern& pattern, int velocity) {
  static const std::map<char, int> kDrums = {
      {'k', 36}, {'K', 35}, {'s', 38}, {'x', 37}, {'p', 39}, {'h', 42}, {'f', 44}, {'o', 46}, {'c', 49}, {'C', 57},
      {'r', 51}, {'b', 53}, {'t', 45}, {'m', 47}, {'T', 50}, {'F', 41}, {'g', 54}, {'a', 70}, {'w', 56},
  };
  // With zero bars nothing is struck, so a caller may pass bars - 1 for a one-bar section.
  const int steps = bars * song.StepsPerBar();
  for (const std::string& line : pattern) {
    // Requiring three characters guarantees at least one step, which keeps the modulo in the loop
    // from dividing by zero.
    if (line.size() < 3 || line[1] != ':') Fail(song.title + ": a bad drum line: " + line);
    auto drum = kDrums.find(line[0]);
    if (drum == kDrums.end()) Fail(song.title + ": an unknown drum: " + line);
    const std::string steps16 = line.substr(2);
    if (steps16.size() % static_cast<size_t>(song.StepsPerBar()) != 0)
      Fail(song.title + ": a drum line that does not fill whole bars: " + line);
    for (int s = 0; s < steps; ++s) {
      // A line shorter than the section repeats from its start; one of two bars alternates them.
      // The letter before the colon names the drum, those after it the strength, so 'x' and 'g'
      // mean different things in the two places.
      const char c = steps16[static_cast<size_t>(s) % steps16.size()];
      if (c == '.') continue;
      int v = velocity;
      if (c == 'X') v = velocity + 20;
      else if (c == 'g') v = velocity * 45 / 100;
      else if (c != 'x') Fail(song.title + ": a bad drum step in: " + line);
      song.Note(part, song.BarTick(bar) + static_cast<uint32_t>(s * kStepTicks), kStepTicks, drum->second, v);
    }
  }
}

}  // namespace music
