// Small synthesiser for the game's effects: oscillators with moving pitch, noise,
// filters and envelopes over float samples, and a PCM WAV writer.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace synth {

using Signal = std::vector<float>;

struct Wave {
  int rate = 22050;
  Signal left;
  Signal right;  // empty for mono

  explicit Wave(int sampleRate, double seconds, bool stereo = false);
  size_t Frames() const { return left.size(); }
  double Seconds(size_t frame) const { return static_cast<double>(frame) / rate; }
};

// A value that moves over time (seconds from the start of the sound).
using Curve = std::function<double(double)>;
Curve Constant(double value);
// From a to b over the duration, exponentially (both must be above 0).
Curve Sweep(double a, double b, double duration);
// From a to b over the duration, in a straight line.
Curve Ramp(double a, double b, double duration);

enum class Shape { Sine, Square, Saw, Triangle };

// Deterministic white noise in -1..1.
struct Noise {
  uint32_t state;
  explicit Noise(uint32_t seed) : state(seed) {}
  float Next();
};

// One oscillator of the given shape, frequency curve (Hz) and duty (square only).
Signal Oscillator(const Wave& wave, Shape shape, const Curve& frequency, double duty = 0.5);
Signal WhiteNoise(const Wave& wave, uint32_t seed);

// Attack, then an exponential decay with the given half-life, both in seconds; from
// start on (silence before it).
Signal Envelope(const Wave& wave, double start, double attack, double halfLife);
// Attack, hold at full level, release in a straight line.
Signal Gate(const Wave& wave, double start, double attack, double hold, double release);

Signal Multiply(const Signal& a, const Signal& b);
void AddInto(Signal& out, const Signal& in, double gain);

// Resonant two-pole filters with a moving cutoff (Hz); q about 0.7 is flat.
Signal LowPass(const Wave& wave, const Signal& in, const Curve& cutoff, double q = 0.707);
Signal HighPass(const Wave& wave, const Signal& in, const Curve& cutoff, double q = 0.707);
Signal BandPass(const Wave& wave, const Signal& in, const Curve& centre, double q);
// Soft clipping with the given drive.
Signal Drive(const Signal& in, double drive);
// Sample-and-hold to a lower rate and fewer levels, for grit.
Signal Crush(const Signal& in, int hold, int levels);
// A short feedback delay.
Signal Echo(const Wave& wave, const Signal& in, double delaySeconds, double feedback, double mix);

// Scales the sound to the given loudness (RMS over the whole sound, in dBFS), then fades
// its first and last milliseconds so that it starts and ends without a click. A sound
// whose peak would then come too close to full scale stops the generator.
void Finish(Wave& wave, double loudnessDb);

// The wave as a RIFF WAVE file with integer PCM samples (8 or 16 bits). The "fmt "
// chunk is 16 bytes, or 18 with the extra-size field when asked for.
std::vector<unsigned char> EncodeWav(const Wave& wave, int bits, bool longFormatChunk = false);

}  // namespace synth
