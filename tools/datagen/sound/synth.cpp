/*
 * Builds sounds from float samples and encodes them as WAV bytes. A Wave fixes the sample rate and
 * length; oscillators and noise fill signals of that length, envelopes and gates shape them
 * through Multiply, filters and effects colour them, and AddInto mixes the layers. Curves are
 * functions of time in seconds, which lets pitch and cutoff move from sample to sample. Finish
 * belongs after the mixing and before EncodeWav, because it sets the final level while EncodeWav
 * only clips.
 */
#include "sound/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace synth {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Headroom left for the quantising and for the mixer's own rounding.
constexpr double kHighestPeak = 0.97;

// The correction that takes the corner off a jump in a sawtooth or square wave, so
// that high notes do not fold back into false tones.
double PolyBlep(double t, double dt) {
  // Just after the jump the correction rises from -1 to 0 within one sample step. With dt at 0
  // neither branch is taken, so nothing is divided by zero.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

enum class FilterOutput { Low, High, Band };

// A two-integrator filter whose coefficients are worked out anew for each sample, so the cutoff
// can sweep while ic1 and ic2 carry the state on. q must not be zero; a higher q lowers the
// damping k and rings more.
Signal Filter(const Wave& wave, const Signal& in, const Curve& cutoff, double q, FilterOutput output) {
  Signal out(in.size());
  double ic1 = 0, ic2 = 0;
  const double k = 1.0 / q;
  for (size_t i = 0; i < in.size(); ++i) {
    // The tangent below shoots up towards half the sample rate, so the cutoff stops at 0.45 of the
    // rate: 9922.5 Hz at 22050.
    const double fc = std::clamp(cutoff(wave.Seconds(i)), 10.0, wave.rate * 0.45);
    const double g = std::tan(kPi * fc / wave.rate);
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v0 = in[i];
    const double v3 = v0 - ic2;
    const double v1 = a1 * ic1 + a2 * v3;
    const double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    double y = v2;
    // High is what remains of the input once the low output and the damped band are taken away.
    if (output == FilterOutput::High) y = v0 - k * v1 - v2;
    if (output == FilterOutput::Band) y = v1;
    out[i] = static_cast<float>(y);
  }
  return out;
}

void PutLE(std::vector<unsigned char>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

}  // namespace

// A mono wave leaves right empty, which is how EncodeWav tells the channel count.
Wave::Wave(int sampleRate, double seconds, bool stereo) : rate(sampleRate) {
  left.assign(static_cast<size_t>(seconds * sampleRate), 0.0f);
  if (stereo) right = left;
}

Curve Constant(double value) {
  return [value](double) { return value; };
}

// Moves by equal ratios in equal times, as pitch is heard: 1500 to 240 passes 600 at half time,
// where Ramp would pass 870. Neither end may be zero; outside the duration the nearer end value
// holds.
Curve Sweep(double a, double b, double duration) {
  return [=](double t) { return a * std::pow(b / a, std::clamp(t / duration, 0.0, 1.0)); };
}

Curve Ramp(double a, double b, double duration) {
  return [=](double t) { return a + (b - a) * std::clamp(t / duration, 0.0, 1.0); };
}

// The unsigned state wraps at 32 bits by design; read as signed and divided by 2^31 it gives -1 to
// 1, repeatable for a given seed.
float Noise::Next() {
  state = state * 1664525u + 1013904223u;
  return static_cast<float>(static_cast<int32_t>(state) / 2147483648.0);
}

Signal Oscillator(const Wave& wave, Shape shape, const Curve& frequency, double duty) {
  Signal out(wave.Frames());
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    // Cycles per sample, at most half a cycle, so the single subtraction at the end of the loop is
    // enough to wrap the phase. Adding up steps keeps the wave unbroken when the pitch changes.
    const double dt = std::clamp(frequency(wave.Seconds(i)) / wave.rate, 0.0, 0.5);
    double y = 0;
    switch (shape) {
      case Shape::Sine: y = std::sin(2 * kPi * phase); break;
      case Shape::Saw: y = 2 * phase - 1 - PolyBlep(phase, dt); break;
      case Shape::Square: {
        y = phase < duty ? 1.0 : -1.0;
        y += PolyBlep(phase, dt);
        // The falling edge lies at duty, so the phase is shifted to put that edge at 0; adding 1
        // first keeps the argument of fmod from going negative.
        y -= PolyBlep(std::fmod(phase + 1.0 - duty, 1.0), dt);
        break;
      }
      case Shape::Triangle: y = 4 * std::fabs(phase - 0.5) - 1; break;
    }
    out[i] = static_cast<float>(y);
    phase += dt;
    if (phase >= 1.0) phase -= 1.0;
  }
  return out;
}

Signal WhiteNoise(const Wave& wave, uint32_t seed) {
  Noise noise(seed);
  Signal out(wave.Frames());
  for (float& s : out) s = noise.Next();
  return out;
}

// Rises linearly to 1, then halves every halfLife without ever being cut off: attack 0.001 and
// halfLife 0.028 give a quarter at 0.057 s.
Signal Envelope(const Wave& wave, double start, double attack, double halfLife) {
  Signal out(wave.Frames());
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = wave.Seconds(i) - start;
    if (t < 0) continue;
    if (t < attack) out[i] = static_cast<float>(t / attack);
    else out[i] = static_cast<float>(std::exp2(-(t - attack) / halfLife));
  }
  return out;
}

// hold excludes the attack and release, so 0.004, 0.12 and 0.02 sound for 0.144 s. A stage of zero
// length is skipped and never divides.
Signal Gate(const Wave& wave, double start, double attack, double hold, double release) {
  Signal out(wave.Frames());
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = wave.Seconds(i) - start;
    double y = 0;
    if (t < 0) y = 0;
    else if (t < attack) y = t / attack;
    else if (t < attack + hold) y = 1;
    else if (t < attack + hold + release) y = 1 - (t - attack - hold) / release;
    out[i] = static_cast<float>(y);
  }
  return out;
}

Signal Multiply(const Signal& a, const Signal& b) {
  Signal out(std::min(a.size(), b.size()));
  for (size_t i = 0; i < out.size(); ++i) out[i] = a[i] * b[i];
  return out;
}

// out keeps its length; whatever of in reaches beyond it is dropped.
void AddInto(Signal& out, const Signal& in, double gain) {
  for (size_t i = 0; i < out.size() && i < in.size(); ++i) out[i] += static_cast<float>(in[i] * gain);
}

Signal LowPass(const Wave& wave, const Signal& in, const Curve& cutoff, double q) {
  return Filter(wave, in, cutoff, q, FilterOutput::Low);
}
Signal HighPass(const Wave& wave, const Signal& in, const Curve& cutoff, double q) {
  return Filter(wave, in, cutoff, q, FilterOutput::High);
}
Signal BandPass(const Wave& wave, const Signal& in, const Curve& centre, double q) {
  return Filter(wave, in, centre, q, FilterOutput::Band);
}

// Dividing by tanh(drive) keeps an input of 1 at 1 while quieter samples are lifted: at drive 2.2,
// 0.5 becomes about 0.82. drive must not be zero.
Signal Drive(const Signal& in, double drive) {
  Signal out(in.size());
  const double norm = std::tanh(drive);
  for (size_t i = 0; i < in.size(); ++i) out[i] = static_cast<float>(std::tanh(in[i] * drive) / norm);
  return out;
}

Signal Crush(const Signal& in, int hold, int levels) {
  Signal out(in.size());
  float held = 0;
  for (size_t i = 0; i < in.size(); ++i) {
    // Rounds to steps of 1/levels and keeps the value for hold samples: with 24 levels 0.3 becomes
    // 7/24, about 0.292.
    if (i % static_cast<size_t>(hold) == 0) held = std::round(in[i] * levels) / levels;
    out[i] = held;
  }
  return out;
}

Signal Echo(const Wave& wave, const Signal& in, double delaySeconds, double feedback, double mix) {
  // At least one sample, since with no delay wet would read the very element being written.
  const size_t delay = std::max<size_t>(1, static_cast<size_t>(delaySeconds * wave.rate));
  Signal wet(in.size(), 0.0f);
  // Each repeat feeds the next: mix 0.35 and feedback 0.3 give repeats at 0.35, then 0.105. The
  // length stays the same, so later repeats are cut off.
  for (size_t i = delay; i < in.size(); ++i) wet[i] = static_cast<float>(in[i - delay] + wet[i - delay] * feedback);
  Signal out(in);
  AddInto(out, wet, mix);
  return out;
}

void Finish(Wave& wave, double loudnessDb) {
  double sum = 0;
  for (float s : wave.left) sum += static_cast<double>(s) * s;
  for (float s : wave.right) sum += static_cast<double>(s) * s;
  const size_t samples = wave.left.size() + wave.right.size();
  // Both channels are measured together and share one gain, which preserves the stereo balance.
  // Silent stretches count too, so a long quiet tail raises the gain.
  const double rms = samples > 0 ? std::sqrt(sum / static_cast<double>(samples)) : 0;
  const double gain = rms > 0 ? std::pow(10.0, loudnessDb / 20) / rms : 0;
  double loudest = 0;
  for (float s : wave.left) loudest = std::max(loudest, std::fabs(s * gain));
  for (float s : wave.right) loudest = std::max(loudest, std::fabs(s * gain));
  // Stops the generator instead of clipping. At -17.5 dBFS the RMS becomes about 0.133, so a peak
  // may stand some 7.3 times above it.
  if (loudest > kHighestPeak) {
    std::fprintf(stderr, "datagen sound: an effect at %.1f dBFS would peak at %.2f of full scale\n", loudnessDb,
                 loudest);
    std::exit(1);
  }
  const size_t fadeIn = static_cast<size_t>(wave.rate * 0.002);
  const size_t fadeOut = static_cast<size_t>(wave.rate * 0.010);
  for (Signal* channel : {&wave.left, &wave.right}) {
    const size_t n = channel->size();
    for (size_t i = 0; i < n; ++i) {
      double g = gain;
      if (i < fadeIn) g *= static_cast<double>(i) / fadeIn;
      // Adding to i avoids the unsigned wrap that n - fadeOut would give on a very short sound.
      // These short fades bring both ends to near silence, so they do not click.
      if (i + fadeOut > n) g *= static_cast<double>(n - i) / fadeOut;
      (*channel)[i] = static_cast<float>((*channel)[i] * g);
    }
  }
}

// bits must be 8 or 16. The long format chunk only appends an empty extension size, making it 18
// bytes instead of 16.
std::vector<unsigned char> EncodeWav(const Wave& wave, int bits, bool longFormatChunk) {
  const int channels = wave.right.empty() ? 1 : 2;
  const uint32_t blockAlign = static_cast<uint32_t>(channels * bits / 8);
  const uint32_t dataSize = static_cast<uint32_t>(wave.Frames()) * blockAlign;
  const uint32_t fmtSize = longFormatChunk ? 18 : 16;
  // RIFF chunks are aligned to two bytes; the pad byte counts in the outer size but not in the
  // data chunk's own size.
  const uint32_t pad = dataSize & 1;
  std::vector<unsigned char> out;
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  PutLE(out, 4 + (8 + fmtSize) + (8 + dataSize + pad), 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutLE(out, fmtSize, 4);
  PutLE(out, 1, 2);  // integer PCM
  PutLE(out, static_cast<uint32_t>(channels), 2);
  PutLE(out, static_cast<uint32_t>(wave.rate), 4);
  PutLE(out, static_cast<uint32_t>(wave.rate) * blockAlign, 4);
  PutLE(out, blockAlign, 2);
  PutLE(out, static_cast<uint32_t>(bits), 2);
  if (longFormatChunk) PutLE(out, 0, 2);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  PutLE(out, dataSize, 4);
  for (size_t i = 0; i < wave.Frames(); ++i) {
    for (int c = 0; c < channels; ++c) {
      const double s = std::clamp(static_cast<double>(c == 0 ? wave.left[i] : wave.right[i]), -1.0, 1.0);
      if (bits == 8) {
        // 8-bit WAV samples are unsigned around 128, giving 1 to 255, whereas 16-bit ones are
        // signed.
        out.push_back(static_cast<unsigned char>(std::lround(128 + s * 127)));
      } else {
        PutLE(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(s * 32767))), 2);
      }
    }
  }
  if (pad) out.push_back(0);
  return out;
}

}  // namespace synth
