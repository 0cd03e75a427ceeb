// Inside the SDL backend: the one SDL2_mixer output shared by the effects and the music.
#pragma once
#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio_backend.h"

namespace platform::sdl_audio {

// Opens the mixer on first use; false when there is no audio output. Once it has
// failed (or been shut down) it stays closed for the run.
bool MixerOpen();
// The format the mixer plays; valid while MixerOpen() is true.
struct MixerFormat {
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
};
const MixerFormat& DeviceFormat();
// True while Mix_ functions may be called.
bool MixerIsOpen();
void CloseMixer();

// Effects (sdl_audio_sound.cpp).
bool CreateBuffer(SoundBuffer& buffer);
void ReleaseBuffer(SoundBuffer& buffer);
void UploadBuffer(SoundBuffer& buffer);
void StartBuffer(SoundBuffer& buffer);

// Music (sdl_audio_music.cpp).
bool SequencerAvailable();
bool LoadPiece(MusicPiece& piece);
bool PlayPiece(MusicPiece& piece, uint32_t generation);
void StopPiece(MusicPiece& piece);
void FreePiece(MusicPiece& piece);

}  // namespace platform::sdl_audio
