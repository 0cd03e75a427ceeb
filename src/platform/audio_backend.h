// Inside the platform layer: what the common part of the sound and music services
// (audio.cpp) keeps about buffers and pieces, and what each backend supplies.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace platform {

struct SoundBuffer {
  SoundDevice* device = nullptr;
  int number = 0;
  PcmFormat format;
  std::vector<uint8_t> samples;
  bool locked = false;
  bool playing = false;
  uint32_t startMs = 0;  // clock value when it began to sound from the start
  void* backendData = nullptr;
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
  void* backendData = nullptr;
};

// One backend's side of the services. The common part has checked every argument.
struct AudioBackendOps {
  // sound
  bool (*openDevice)();
  void (*closeDevice)();
  bool (*createBuffer)(SoundBuffer& buffer);
  void (*releaseBuffer)(SoundBuffer& buffer);
  void (*uploadBuffer)(SoundBuffer& buffer);  // after an unlock
  void (*startBuffer)(SoundBuffer& buffer);   // sound from the start, cutting off what sounds
  // music
  bool (*sequencerAvailable)();
  bool (*loadPiece)(MusicPiece& piece);
  // Plays from the start; when the piece's last event has played the backend calls
  // MusicPieceEnded(generation) from whatever thread it likes.
  bool (*playPiece)(MusicPiece& piece, uint32_t generation);
  void (*stopPiece)(MusicPiece& piece);
  void (*freePiece)(MusicPiece& piece);
  void (*shutdown)();
  // Holds a sounding piece where it is, and lets it go on from there; its end is reported
  // as from a play with this generation.
  void (*pausePiece)(MusicPiece& piece);
  void (*resumePiece)(MusicPiece& piece, uint32_t generation);
  // Loudness of the music and of the effects, 0 (silent) to kFullVolume.
  void (*setVolumes)(int music, int sound);
};

extern const AudioBackendOps sdlAudioOps;
extern const AudioBackendOps headlessAudioOps;

// The options Start() handed over.
const Options& AudioOptions();

// Called by a backend when the piece started with this generation has played its
// last event. Thread-safe; a piece closed or restarted since then is left alone.
void MusicPieceEnded(uint32_t generation);

}  // namespace platform
