// Effects through SDL2_mixer: every buffer owns one mixer channel, so playing it again
// cuts its last playing short and starts it over, and no two playings of one buffer
// ever overlap. The samples are converted to the mixer's format when a lock ends.
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_handles.h"

namespace platform::sdl_audio {

// The buffer as the mixer knows it.
struct SdlBuffer {
  int session = 0;  // the mixer opening the channel belongs to
  int channel = -1;
  std::vector<Uint8> converted;
  Mix_Chunk chunk{};  // points into converted; never given to Mix_FreeChunk
};

namespace {

// Kept to the very end of the process: a sound released while the program exits
// still finds it.
std::vector<bool>& ChannelsInUse() {
  static auto* channels = new std::vector<bool>;
  return *channels;
}

int TakeChannel() {
  std::vector<bool>& channelsInUse = ChannelsInUse();
  auto free = std::find(channelsInUse.begin(), channelsInUse.end(), false);
  const int channel = static_cast<int>(free - channelsInUse.begin());
  if (free == channelsInUse.end()) channelsInUse.push_back(true);
  else *free = true;
  if (Mix_AllocateChannels(-1) < static_cast<int>(channelsInUse.size()))
    Mix_AllocateChannels(static_cast<int>(channelsInUse.size()) + 15);
  return channel;
}

bool OwnsChannel(const SdlBuffer& sdl) { return Mix_Playing(sdl.channel) && Mix_GetChunk(sdl.channel) == &sdl.chunk; }

// The samples in the mixer's format; the last partial frame, if any, is dropped.
void Convert(const SoundBuffer& buffer, std::vector<Uint8>* out) {
  out->clear();
  const PcmFormat& f = buffer.format;
  const MixerFormat& device = DeviceFormat();
  const size_t frames = buffer.samples.size() / f.blockAlign;
  const sdl::AudioStreamHandle stream(SDL_NewAudioStream(
      f.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB, static_cast<Uint8>(f.channels),
      static_cast<int>(f.samplesPerSecond), device.format, static_cast<Uint8>(device.channels), device.frequency));
  if (!stream) return;
  if (SDL_AudioStreamPut(stream.get(), buffer.samples.data(), static_cast<int>(frames * f.blockAlign)) == 0 &&
      SDL_AudioStreamFlush(stream.get()) == 0) {
    out->resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream.get())));
    const int got = SDL_AudioStreamGet(stream.get(), out->data(), static_cast<int>(out->size()));
    out->resize(got > 0 ? static_cast<size_t>(got) : 0);
  }
}

}  // namespace

bool CreateBuffer(SoundBuffer& buffer) {
  if (!MixerIsOpen()) return false;
  buffer.sdl.reset(new SdlBuffer);
  buffer.sdl->session = MixerSession();
  buffer.sdl->channel = TakeChannel();
  UploadBuffer(buffer);
  return true;
}

// The channel goes back to the mixer it came from; one closed since has forgotten it.
void FreeSdlBuffer::operator()(SdlBuffer* sdl) const {
  if (MixerIsOpen() && sdl->session == MixerSession()) {
    if (OwnsChannel(*sdl)) Mix_HaltChannel(sdl->channel);
    ChannelsInUse()[static_cast<size_t>(sdl->channel)] = false;
  }
  delete sdl;
}

void ForgetChannels() { ChannelsInUse().clear(); }

void UploadBuffer(SoundBuffer& buffer) {
  SdlBuffer& sdl = *buffer.sdl;
  if (sdl.session != MixerSession()) return;
  if (OwnsChannel(sdl)) Mix_HaltChannel(sdl.channel);
  Convert(buffer, &sdl.converted);
  sdl.chunk.allocated = 0;
  sdl.chunk.abuf = sdl.converted.data();
  sdl.chunk.alen = static_cast<Uint32>(sdl.converted.size());
  sdl.chunk.volume = MIX_MAX_VOLUME;
}

int MusicMixVolume(int music) { return MIX_MAX_VOLUME * 5 / 8 * music / kUsualMusicVolume; }

void SetVolumes(int music, int sound) {
  sdlAudio.effectVolume = MIX_MAX_VOLUME * sound / kFullVolume;
  if (MixerIsOpen()) Mix_VolumeMusic(MusicMixVolume(music));
}

void StartBuffer(SoundBuffer& buffer) {
  SdlBuffer& sdl = *buffer.sdl;
  if (sdl.chunk.alen == 0 || sdl.session != MixerSession()) return;
  Mix_Volume(sdl.channel, sdlAudio.effectVolume);
  // On a channel that is still playing this halts it first: the effect starts over.
  Mix_PlayChannel(sdl.channel, &sdl.chunk, 0);
}

}  // namespace platform::sdl_audio
