// The SDL backend's audio output: SDL2_mixer at 44.1 kHz, 16-bit stereo. The mixer is
// opened when the game first asks for a sound device or a piece of music.
#include "platform/sdl/sdl_audio.h"

namespace platform::sdl_audio {

SdlAudioState sdlAudio;

bool MixerOpen() {
  if (sdlAudio.mixerState != MixerState::Untried) return sdlAudio.mixerState == MixerState::Open;
  sdlAudio.mixerState = MixerState::Closed;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO | SDL_INIT_TIMER) != 0) {
    SDL_Log("audio: no audio output (%s); the game stays silent", SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    SDL_Log("audio: cannot open the mixer (%s); the game stays silent", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_TIMER);
    return false;
  }
  Mix_QuerySpec(&sdlAudio.deviceFormat.frequency, &sdlAudio.deviceFormat.format, &sdlAudio.deviceFormat.channels);
  // The synthesiser at full volume peaks close to the top of the range in the loud
  // passages; a little below it leaves room for the effects on top.
  Mix_VolumeMusic(MusicMixVolume(MusicVolume()));
  sdlAudio.mixerState = MixerState::Open;
  ++sdlAudio.mixerSession;
  return true;
}

bool MixerIsOpen() { return sdlAudio.mixerState == MixerState::Open; }

int MixerSession() { return sdlAudio.mixerSession; }

const MixerFormat& DeviceFormat() { return sdlAudio.deviceFormat; }

void CloseMixer() {
  if (sdlAudio.mixerState == MixerState::Open) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_TIMER);
  }
  ForgetChannels();
  ForgetSequencer();
  // The next start of the audio may open it again.
  sdlAudio.mixerState = MixerState::Untried;
}

namespace {

bool OpenDevice() { return MixerOpen(); }
void CloseDevice() {}

}  // namespace
}  // namespace platform::sdl_audio

namespace platform {

const AudioBackendOps sdlAudioOps = {
    sdl_audio::OpenDevice,  sdl_audio::CloseDevice,        sdl_audio::CreateBuffer, sdl_audio::UploadBuffer,
    sdl_audio::StartBuffer, sdl_audio::SequencerAvailable, sdl_audio::LoadPiece,    sdl_audio::PlayPiece,
    sdl_audio::StopPiece,   sdl_audio::CloseMixer,         sdl_audio::PausePiece,   sdl_audio::ResumePiece,
    sdl_audio::SetVolumes,
};

}  // namespace platform
