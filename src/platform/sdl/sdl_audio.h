// Inside the SDL backend: the one SDL2_mixer output shared by the effects and the music.
#pragma once
#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio_backend.h"

namespace platform::sdl_audio {

// Opens the mixer on first use; false when there is no audio output. Once it has
// failed it is not tried again until the mixer is closed and the audio started anew.
bool MixerOpen();
// The format the mixer plays; valid while MixerOpen() is true.
struct MixerFormat {
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
};
const MixerFormat& DeviceFormat();

// The SDL audio's own state, shared by its three files.
enum class MixerState { Untried, Open, Closed };
enum class SequencerState { Untried, Ready, Missing };
struct SdlAudioState {
  MixerState mixerState = MixerState::Untried;
  MixerFormat deviceFormat;
  int mixerSession = 0;
  SequencerState sequencerState = SequencerState::Untried;
  int effectVolume = MIX_MAX_VOLUME;
};
extern SdlAudioState sdlAudio;
// True while Mix_ functions may be called.
bool MixerIsOpen();
// Counts the openings of the mixer, so that what belongs to an earlier one is known.
int MixerSession();
void CloseMixer();
// Forgets the channels and the sequencer of a closed mixer.
void ForgetChannels();
void ForgetSequencer();

// Effects (sdl_audio_sound.cpp).
bool CreateBuffer(SoundBuffer& buffer);
void UploadBuffer(SoundBuffer& buffer);
void StartBuffer(SoundBuffer& buffer);

// Music (sdl_audio_music.cpp).
bool SequencerAvailable();
bool LoadPiece(MusicPiece& piece);
bool PlayPiece(MusicPiece& piece, uint32_t generation);
void StopPiece(MusicPiece& piece);
void PausePiece(MusicPiece& piece);
void ResumePiece(MusicPiece& piece, uint32_t generation);

// Loudness, 0 to kFullVolume each (sdl_audio_sound.cpp).
void SetVolumes(int music, int sound);
// The mixer's music volume for a loudness of 0 to kFullVolume: the usual loudness is 5/8 of the
// mixer's top, where the pieces are balanced against the effects; full is a little below the top,
// leaving room for the effects on top of the synthesiser's loud passages.
int MusicMixVolume(int music);

}  // namespace platform::sdl_audio
