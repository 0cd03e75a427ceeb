// The web backend's sound and music. Effects: the game's own mixing of every sounding
// buffer (each buffer one voice, so playing it again starts it over) into the one stream the
// page hands to WebAudio, 16-bit stereo at 44.1 kHz, a block at a time when the browser asks
// for it. Music: the browser has no MIDI synthesiser, so the page plays the recording the
// build made of the piece (encoded_music.h) and reports its end. The JavaScript side is
// web_audio.js. Browsers start sound only after the player's first click or key; until then
// the page says so, and the music waits.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio_backend.h"
#include "platform/encoded_music.h"
#include "platform/sound_mix.h"

// The page's side, in web_audio.js.
extern "C" {
int kestrel_audio_open(int rate, int blockFrames);
void kestrel_audio_close();
int kestrel_music_available();
int kestrel_music_load(const char* url);
void kestrel_music_play(uint32_t generation, int fromStart);
void kestrel_music_stop();
void kestrel_music_unload();
void kestrel_music_set_gain(double gain);
}

namespace platform {
namespace web {
// The page's player holds the one open recording; nothing more to keep for it here.
struct WebPiece {};
}  // namespace web

namespace {

// About 46 ms a block: short enough for an effect to follow its shot, long enough that a
// slow frame of the game does not starve the stream.
constexpr int kBlockFrames = 2048;

struct Output {
  bool open = false;
  std::vector<MixVoice*> voices;  // one per sound buffer
  std::vector<int16_t> block = std::vector<int16_t>(kBlockFrames * 2);
  int effectVolume = kFullVolume;
};
Output output;

void SetVolumes(int music, int sound) {
  output.effectVolume = sound;
  // The recordings are made at the usual volume; louder settings play above it, as on Linux.
  kestrel_music_set_gain(static_cast<double>(music) / kUsualMusicVolume);
}

bool OpenDevice() {
  if (output.open) return true;
  output.open = kestrel_audio_open(kMixRate, kBlockFrames) != 0;
  if (output.open) SetVolumes(MusicVolume(), SoundVolume());
  return output.open;
}

void CloseDevice() {}

MixVoice& Of(SoundBuffer& buffer) { return *buffer.web; }

bool CreateBuffer(SoundBuffer& buffer) {
  if (!output.open) return false;
  buffer.web.reset(new MixVoice);
  buffer.web->samples = ConvertToMix(buffer.format, buffer.samples);
  output.voices.push_back(buffer.web.get());
  return true;
}

void UploadBuffer(SoundBuffer& buffer) {
  MixVoice& voice = Of(buffer);
  voice.samples = ConvertToMix(buffer.format, buffer.samples);
  voice.position = 0;
  voice.sounding = false;
}

void StartBuffer(SoundBuffer& buffer) {
  MixVoice& voice = Of(buffer);
  voice.position = 0;  // a buffer still sounding starts over
  voice.sounding = !voice.samples.empty();
}

// ---- music ------------------------------------------------------------------------------

bool SequencerAvailable() { return OpenDevice() && kestrel_music_available() != 0; }

bool LoadPiece(MusicPiece& piece) {
  const std::string url = EncodedMusicPath(piece.file);
  if (url.empty() || !kestrel_music_load(url.c_str())) return false;
  piece.web.reset(new web::WebPiece);  // the page lets the recording go when the piece goes
  return true;
}

bool PlayPiece(MusicPiece&, uint32_t generation) {
  kestrel_music_play(generation, 1);
  return true;
}

void StopPiece(MusicPiece&) { kestrel_music_stop(); }

// A pause is no end: the page forgets the generation until the piece goes on.
void PausePiece(MusicPiece&) { kestrel_music_stop(); }

void ResumePiece(MusicPiece&, uint32_t generation) { kestrel_music_play(generation, 0); }

void ShutdownOutput() {
  kestrel_audio_close();
  for (MixVoice* voice : output.voices) voice->sounding = false;
  output.open = false;
}

}  // namespace

namespace web {

void FreeVoice::operator()(MixVoice* voice) const {
  std::erase(output.voices, voice);
  delete voice;
}

void FreeWebPiece::operator()(WebPiece* piece) const {
  kestrel_music_unload();
  delete piece;
}

}  // namespace web

const AudioBackendOps webAudioOps = {
    .openDevice = OpenDevice,
    .closeDevice = CloseDevice,
    .createBuffer = CreateBuffer,
    .uploadBuffer = UploadBuffer,
    .startBuffer = StartBuffer,
    .sequencerAvailable = SequencerAvailable,
    .loadPiece = LoadPiece,
    .playPiece = PlayPiece,
    .stopPiece = StopPiece,
    .shutdown = ShutdownOutput,
    .pausePiece = PausePiece,
    .resumePiece = ResumePiece,
    .setVolumes = SetVolumes,
};

}  // namespace platform

// Called by the page: the next block of the effects' mix (interleaved stereo, `frames` frames
// of at most the block size), or null when no sound device is open.
extern "C" EMSCRIPTEN_KEEPALIVE int16_t* kestrel_web_mix(int frames) {
  using platform::output;
  if (!output.open) return nullptr;
  const size_t samples = static_cast<size_t>(std::clamp(frames, 0, platform::kBlockFrames)) * 2;
  platform::MixVoices(output.voices, std::span<int16_t>(output.block.data(), samples), output.effectVolume);
  return output.block.data();
}

// Called by the page when the recording started with this generation has played to its end.
extern "C" EMSCRIPTEN_KEEPALIVE void kestrel_web_music_ended(uint32_t generation) {
  platform::MusicPieceEnded(generation);
}
