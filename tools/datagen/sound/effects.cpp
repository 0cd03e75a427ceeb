// The thirteen sound effects, synthesised. Most are 16-bit mono at 22050 Hz; the
// bell is an 8-bit 11025 Hz sample and the fanfare is stereo, as effects collected
// from many sources tend to be.
#include <cmath>

#include "formats/data_files.h"
#include "generator.h"
#include "sound/synth.h"

using namespace synth;

namespace {

// The loudness of the effects (RMS, dBFS): a few dB over the music under them, which the
// game plays at about -21 dBFS, so that they are heard without drowning it.
constexpr double kEffectLoudness = -17.5;
// The guns fire five times a second while the key is held.
constexpr double kGunLoudness = -18.5;
// A short, sharp tink: its peaks stand high over its loudness.
constexpr double kTinkLoudness = -19.5;

// A note that swells in and dies away: shape, pitch in Hz, level, attack and half-life.
void AddTone(Wave& w, Signal& out, double start, double length, const Curve& pitch, Shape shape, double level,
             double attack, double halfLife, double duty = 0.5) {
  Signal tone = Oscillator(
      w, shape, [=](double t) { return pitch(t - start); }, duty);
  Signal env = Multiply(Envelope(w, start, attack, halfLife), Gate(w, start, 0.0005, length, 0.02));
  AddInto(out, Multiply(tone, env), level);
}

double Note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// The normal gun: a short square "pew" falling in pitch, with a click up front.
Wave Shot() {
  Wave w(22050, 0.14);
  Signal body = Oscillator(w, Shape::Square, Sweep(1500, 240, 0.11), 0.3);
  body = Multiply(body, Envelope(w, 0, 0.001, 0.028));
  Signal click = HighPass(w, WhiteNoise(w, 9), Constant(3000));
  click = Multiply(click, Envelope(w, 0, 0.0005, 0.006));
  AddInto(w.left, LowPass(w, body, Sweep(7000, 1800, 0.12)), 0.9);
  AddInto(w.left, click, 0.5);
  Finish(w, kGunLoudness);
  return w;
}

// The double laser: two detuned saws diving from high to low through a ringing filter.
Wave Laser() {
  Wave w(22050, 0.32);
  Signal saws = Oscillator(w, Shape::Saw, Sweep(3200, 380, 0.24));
  AddInto(saws, Oscillator(w, Shape::Saw, Sweep(3260, 372, 0.24)), 0.8);
  Signal ring = BandPass(w, saws, Sweep(4200, 600, 0.24), 3.0);
  Signal sub = Oscillator(w, Shape::Sine, Sweep(900, 140, 0.24));
  Signal mix(w.Frames(), 0.0f);
  AddInto(mix, ring, 1.0);
  AddInto(mix, sub, 0.35);
  mix = Multiply(mix, Envelope(w, 0, 0.002, 0.07));
  w.left = Echo(w, mix, 0.037, 0.3, 0.35);
  Finish(w, kGunLoudness);
  return w;
}

// An enemy blown up: a boom that drops, a roar of filtered noise, then crackling debris.
Wave Explosion() {
  Wave w(22050, 1.05);
  Signal roar = LowPass(w, WhiteNoise(w, 3), Sweep(5000, 180, 0.8), 0.9);
  roar = Multiply(roar, Envelope(w, 0, 0.003, 0.17));
  Signal boom = Oscillator(w, Shape::Sine, Sweep(120, 32, 0.45));
  boom = Multiply(boom, Envelope(w, 0, 0.002, 0.12));
  // Debris: noise let through in short random bursts.
  Noise gate(77);
  Signal debris = HighPass(w, WhiteNoise(w, 5), Constant(1500));
  float open = 0;
  for (size_t i = 0; i < debris.size(); ++i) {
    if (i % 180 == 0) open = gate.Next() > 0.55f ? 1.0f : 0.0f;
    debris[i] *= open;
  }
  debris = Multiply(LowPass(w, debris, Constant(4500)), Envelope(w, 0.08, 0.02, 0.15));
  Signal mix(w.Frames(), 0.0f);
  AddInto(mix, roar, 1.0);
  AddInto(mix, boom, 0.9);
  AddInto(mix, debris, 0.35);
  w.left = Drive(mix, 2.2);
  Finish(w, kEffectLoudness);
  return w;
}

// A smaller, crunchier kill: a square diving to nothing, bit-crushed.
Wave EnemyKill() {
  Wave w(22050, 0.55);
  Signal zap = Oscillator(w, Shape::Square, Sweep(900, 55, 0.35), 0.4);
  Signal hiss = LowPass(w, WhiteNoise(w, 21), Sweep(3500, 250, 0.4));
  Signal mix(w.Frames(), 0.0f);
  AddInto(mix, zap, 0.6);
  AddInto(mix, hiss, 0.8);
  mix = Multiply(mix, Envelope(w, 0, 0.002, 0.085));
  w.left = Crush(mix, 3, 24);
  w.left = LowPass(w, w.left, Constant(6000));
  Finish(w, kEffectLoudness);
  return w;
}

// A crystal picked up: two quick glassy notes a fifth apart and a shimmer after them.
Wave Crystal() {
  Wave w(22050, 0.55);
  Signal bell(w.Frames(), 0.0f);
  const double notes[2][2] = {{0.0, Note(88)}, {0.065, Note(95)}};  // E6 then B6
  for (const auto& n : notes) {
    const double f = n[1];
    AddTone(w, bell, n[0], 0.5, Constant(f), Shape::Sine, 0.7, 0.002, 0.11);
    AddTone(w, bell, n[0], 0.5, Constant(f * 2.0), Shape::Sine, 0.3, 0.002, 0.07);
    AddTone(w, bell, n[0], 0.5, Constant(f * 3.01), Shape::Sine, 0.12, 0.002, 0.04);
  }
  // Shimmer: a high tone that flutters.
  Signal shimmer = Oscillator(w, Shape::Sine, Constant(Note(100)));  // E7
  Signal flutter = Oscillator(w, Shape::Triangle, Constant(24));
  for (float& s : flutter) s = 0.5f + 0.5f * s;
  AddInto(bell, Multiply(Multiply(shimmer, flutter), Envelope(w, 0.1, 0.03, 0.09)), 0.18);
  w.left = Echo(w, bell, 0.071, 0.35, 0.4);
  Finish(w, kEffectLoudness);
  return w;
}

// A player shot meets an enemy bullet: a small metallic tink.
Wave ShotDown() {
  Wave w(22050, 0.18);
  Signal tink = BandPass(w, WhiteNoise(w, 13), Constant(3600), 7.0);
  tink = Multiply(tink, Envelope(w, 0, 0.0005, 0.018));
  Signal ping = Oscillator(w, Shape::Sine, Sweep(2300, 1750, 0.1));
  ping = Multiply(ping, Envelope(w, 0, 0.001, 0.03));
  AddInto(w.left, tink, 1.6);
  AddInto(w.left, ping, 0.5);
  Finish(w, kTinkLoudness);
  return w;
}

// The ship is hit: a low thump into the shield and an electric crackle across it.
Wave ShieldHit() {
  Wave w(22050, 0.42);
  Signal thump = Oscillator(w, Shape::Sine, Sweep(170, 55, 0.16));
  thump = Multiply(thump, Envelope(w, 0, 0.002, 0.06));
  Signal buzz = Oscillator(w, Shape::Saw, Constant(92));
  AddInto(buzz, WhiteNoise(w, 31), 0.6);
  buzz = BandPass(w, buzz, Sweep(2400, 500, 0.3), 2.0);
  buzz = Multiply(buzz, Envelope(w, 0.005, 0.004, 0.09));
  Signal mix(w.Frames(), 0.0f);
  AddInto(mix, thump, 1.0);
  AddInto(mix, buzz, 1.4);
  w.left = Drive(mix, 3.0);
  Finish(w, kEffectLoudness);
  return w;
}

// Shield low: a two-tone warning, twice.
Wave ShieldLow() {
  Wave w(22050, 0.78);
  Signal alarm(w.Frames(), 0.0f);
  const double tones[4][2] = {{0.0, 880}, {0.18, 660}, {0.38, 880}, {0.56, 660}};
  for (const auto& t : tones) {
    Signal tone = Oscillator(w, Shape::Square, Constant(t[1]), 0.5);
    AddInto(alarm, Multiply(tone, Gate(w, t[0], 0.004, 0.12, 0.02)), 0.6);
  }
  w.left = LowPass(w, alarm, Constant(3500));
  Finish(w, kEffectLoudness);
  return w;
}

// A plain bell ping, kept as the old 8-bit 11 kHz sample.
Wave Bing() {
  Wave w(11025, 0.42);
  const double f = Note(79);  // G5, low enough that its bright partials fit under 5.5 kHz
  const double partials[4][3] = {{1.0, 0.6, 0.12}, {2.0, 0.25, 0.08}, {2.76, 0.18, 0.05}, {5.4, 0.07, 0.025}};
  for (const auto& p : partials) AddTone(w, w.left, 0, 0.42, Constant(f * p[0]), Shape::Sine, p[1], 0.001, p[2]);
  Finish(w, kEffectLoudness);
  return w;
}

// A bonus: a quick rising arpeggio of bright square blips.
Wave Bonus() {
  Wave w(22050, 0.5);
  const int notes[4] = {84, 88, 91, 96};  // C6 E6 G6 C7
  for (int i = 0; i < 4; ++i)
    AddTone(w, w.left, i * 0.065, 0.08, Constant(Note(notes[i])), Shape::Square, 0.5, 0.002, 0.045, 0.25);
  w.left = Echo(w, LowPass(w, w.left, Constant(6000)), 0.09, 0.3, 0.35);
  Finish(w, kEffectLoudness);
  return w;
}

// A short brass fanfare, in stereo: two pick-up notes, a leap, and a held major chord.
Wave Fanfare() {
  Wave w(22050, 1.7, true);
  struct Voice {
    double start, length;
    int note;
    double pan;  // 0 left .. 1 right
  };
  const Voice voices[] = {
      {0.00, 0.12, 67, 0.5}, {0.16, 0.12, 67, 0.5}, {0.32, 0.22, 72, 0.5}, {0.58, 1.00, 72, 0.3},
      {0.58, 1.00, 76, 0.7}, {0.58, 1.00, 79, 0.5}, {0.58, 1.00, 60, 0.5},
  };
  for (const Voice& v : voices) {
    const double f = Note(v.note);
    // A touch of vibrato once the note has settled.
    Curve pitch = [=](double t) {
      return f * (1.0 + (t > v.start + 0.25 ? 0.004 * std::sin(2 * 3.14159265 * 5.5 * t) : 0.0));
    };
    Signal brass = Oscillator(w, Shape::Saw, pitch);
    AddInto(brass, Oscillator(w, Shape::Saw, [=](double t) { return pitch(t) * 1.003; }), 0.7);
    Signal env = Gate(w, v.start, 0.03, v.length, 0.12);
    // The brass bloom: the filter opens with the note and closes a little after.
    Signal bright = LowPass(
        w, brass, [=](double t) { return t < v.start ? 300.0 : 300 + 3500 * std::exp2(-(t - v.start) / 0.25); }, 1.1);
    Signal note = Multiply(bright, env);
    AddInto(w.left, note, 0.4 * (1.0 - v.pan) * 2);
    AddInto(w.right, note, 0.4 * v.pan * 2);
  }
  w.left = Echo(w, w.left, 0.11, 0.25, 0.25);
  w.right = Echo(w, w.right, 0.13, 0.25, 0.25);
  Finish(w, kEffectLoudness);
  return w;
}

// A loud electric fizz: two beating saws through a wobbling filter.
Wave Fizz() {
  Wave w(22050, 0.9);
  Signal saws = Oscillator(w, Shape::Saw, Constant(55));
  AddInto(saws, Oscillator(w, Shape::Saw, Constant(55.8)), 1.0);
  AddInto(saws, WhiteNoise(w, 41), 0.4);
  Signal fizz = BandPass(
      w, saws, [](double t) { return 1500 + 1000 * std::sin(2 * 3.14159265 * 13 * t); }, 2.5);
  fizz = Multiply(Drive(fizz, 4.0), Gate(w, 0, 0.03, 0.6, 0.25));
  w.left = fizz;
  Finish(w, kEffectLoudness);
  return w;
}

// Game over: four falling notes, the last one long and wavering.
Wave GameOver() {
  Wave w(22050, 2.1);
  const double notes[4][3] = {{0.0, 0.32, 67}, {0.38, 0.32, 66}, {0.76, 0.32, 65}, {1.14, 0.85, 64}};
  for (const auto& n : notes) {
    const double f = Note(static_cast<int>(n[2]));
    const double start = n[0];
    const bool last = n[2] == 64;
    Curve pitch = [=](double t) { return f * (last ? 1.0 + 0.012 * std::sin(2 * 3.14159265 * 6 * t) : 1.0); };
    Signal tone = Oscillator(w, Shape::Square, pitch, 0.35);
    AddInto(tone, Oscillator(w, Shape::Triangle, [=](double t) { return pitch(t) / 2; }), 0.6);
    // A "wah" on every note: the filter opens as the note begins and sinks back.
    Signal wah = LowPass(
        w, tone,
        [=](double t) {
          const double u = t - start;
          return u < 0 ? 200.0 : 400 + 1800 * std::sin(std::min(u / n[1], 1.0) * 3.14159265);
        },
        2.0);
    AddInto(w.left, Multiply(wah, Gate(w, start, 0.02, n[1], 0.15)), 0.5);
  }
  w.left = Echo(w, w.left, 0.15, 0.2, 0.2);
  Finish(w, kEffectLoudness);
  return w;
}

void WriteSounds(const DatagenContext& ctx) {
  WriteDataFile(ctx, InDataFolder(kBingSound), EncodeWav(Bing(), 8));
  WriteDataFile(ctx, InDataFolder(kBonusSound), EncodeWav(Bonus(), 16));
  WriteDataFile(ctx, InDataFolder(kEnemyKillSound), EncodeWav(EnemyKill(), 16));
  WriteDataFile(ctx, InDataFolder(kExplosionSound), EncodeWav(Explosion(), 16));
  WriteDataFile(ctx, InDataFolder(kFanfareSound), EncodeWav(Fanfare(), 16, true));
  WriteDataFile(ctx, InDataFolder(kFizzSound), EncodeWav(Fizz(), 16));
  WriteDataFile(ctx, InDataFolder(kGameOverSound), EncodeWav(GameOver(), 16));
  WriteDataFile(ctx, InDataFolder(kCrystalSound), EncodeWav(Crystal(), 16));
  WriteDataFile(ctx, InDataFolder(kLaserSound), EncodeWav(Laser(), 16));
  WriteDataFile(ctx, InDataFolder(kShotSound), EncodeWav(Shot(), 16));
  WriteDataFile(ctx, InDataFolder(kShotDownSound), EncodeWav(ShotDown(), 16));
  WriteDataFile(ctx, InDataFolder(kShieldHitSound), EncodeWav(ShieldHit(), 16, true));
  WriteDataFile(ctx, InDataFolder(kShieldLowSound), EncodeWav(ShieldLow(), 16));
}

DatagenRegistration registration("30-sounds", WriteSounds);

}  // namespace
