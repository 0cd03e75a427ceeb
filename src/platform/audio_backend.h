// Inside the platform layer: what the common part of the sound and music services
// (audio.cpp) keeps about buffers and pieces, and what each backend supplies.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace platform {

// What the SDL backend keeps for a buffer and for a piece (its mixer channel and converted
// samples, its decoded music and end timer), freed with them.
namespace sdl_audio {
struct SdlBuffer;
struct SdlPiece;
struct FreeSdlBuffer {
  void operator()(SdlBuffer* sdl) const;
};
struct FreeSdlPiece {
  void operator()(SdlPiece* sdl) const;
};
}  // namespace sdl_audio

// A buffer's voice in the game's own mixing (sound_mix.h), where a backend mixes.
struct MixVoice;

// What the Win32 backend keeps for a buffer (its voice in the mixer) and for a piece (the
// sequencer's open file), freed with them.
namespace win32 {
struct MciPiece;
struct FreeVoice {
  void operator()(MixVoice* voice) const;
};
struct FreeMciPiece {
  void operator()(MciPiece* piece) const;
};
}  // namespace win32

// What the web backend keeps for a buffer (its voice in the mixer) and for a piece (the
// page's player holding its recording), freed with them.
namespace web {
struct WebPiece;
struct FreeVoice {
  void operator()(MixVoice* voice) const;
};
struct FreeWebPiece {
  void operator()(WebPiece* piece) const;
};
}  // namespace web

struct SoundBuffer {
  SoundDevice* device = nullptr;
  int number = 0;
  PcmFormat format;
  std::vector<uint8_t> samples;
  bool locked = false;
  bool playing = false;
  uint32_t startMs = 0;  // clock value when it began to sound from the start
#ifdef _WIN32
  std::unique_ptr<MixVoice, win32::FreeVoice> win32;  // none under the headless backend
#elif defined(__EMSCRIPTEN__)
  std::unique_ptr<MixVoice, web::FreeVoice> web;          // none under the headless backend
#else
  std::unique_ptr<sdl_audio::SdlBuffer, sdl_audio::FreeSdlBuffer> sdl;  // none under the headless backend
#endif
};

struct SoundDevice {
  int requested = 0;  // buffers asked for so far, refused ones included
  std::vector<std::unique_ptr<SoundBuffer>> buffers;
};

// The piece open under an alias. Its bytes stay in memory while it is open.
struct MusicPiece {
  std::string alias;
  std::string file;
  std::vector<uint8_t> bytes;
  uint32_t lengthMs = 0;
#ifdef _WIN32
  std::unique_ptr<win32::MciPiece, win32::FreeMciPiece> win32;  // none under the headless backend
#elif defined(__EMSCRIPTEN__)
  std::unique_ptr<web::WebPiece, web::FreeWebPiece> web;  // none under the headless backend
#else
  std::unique_ptr<sdl_audio::SdlPiece, sdl_audio::FreeSdlPiece> sdl;    // none under the headless backend
#endif
};

// One backend's side of the services. The common part has checked every argument. What a
// backend keeps for a buffer or a piece goes when the buffer or the piece goes.
struct AudioBackendOps {
  // sound
  bool (*openDevice)();
  void (*closeDevice)();
  bool (*createBuffer)(SoundBuffer& buffer);
  void (*uploadBuffer)(SoundBuffer& buffer);  // after an unlock
  void (*startBuffer)(SoundBuffer& buffer);   // sound from the start, cutting off what sounds
  // music
  bool (*sequencerAvailable)();
  bool (*loadPiece)(MusicPiece& piece);
  // Plays from the start; when the piece's last event has played the backend calls
  // MusicPieceEnded(generation) from whatever thread it likes.
  bool (*playPiece)(MusicPiece& piece, uint32_t generation);
  void (*stopPiece)(MusicPiece& piece);
  void (*shutdown)();
  // Holds a sounding piece where it is, and lets it go on from there; its end is reported
  // as from a play with this generation.
  void (*pausePiece)(MusicPiece& piece);
  void (*resumePiece)(MusicPiece& piece, uint32_t generation);
  // Loudness of the music and of the effects, 0 (silent) to kFullVolume.
  void (*setVolumes)(int music, int sound);
};

extern const AudioBackendOps sdlAudioOps;
extern const AudioBackendOps win32AudioOps;
extern const AudioBackendOps webAudioOps;
#ifdef _WIN32
inline const AudioBackendOps& windowAudioOps = win32AudioOps;
#elif defined(__EMSCRIPTEN__)
inline const AudioBackendOps& windowAudioOps = webAudioOps;
#else
inline const AudioBackendOps& windowAudioOps = sdlAudioOps;
#endif
extern const AudioBackendOps headlessAudioOps;

// The options Start() handed over.
const Options& AudioOptions();

// Called by a backend when the piece started with this generation has played its
// last event. Thread-safe; a piece closed or restarted since then is left alone.
void MusicPieceEnded(uint32_t generation);

}  // namespace platform
