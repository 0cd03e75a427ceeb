// The sound and music services of the platform layer.
//
// Sound: a device, buffers made from a PCM format and a byte size, a lock to fill
// them, and a rewind and a play that plays a buffer once. A buffer played again
// while it still sounds starts over (the game rewinds it first); it never sounds
// twice at the same time.
//
// Music: the command strings of a sequencer service. A piece is opened under an
// alias, played from its beginning and closed again:
//   "close all"
//   "open <file> type sequencer alias <alias>"
//   "play <alias> from 0 [notify]"
//   "pause <alias>", "resume <alias>"   (a paused piece goes on where it stopped)
// A play with "notify" posts a MusicNotify message to the game's queue when it
// is over (codes in platform.h): kMusicNotifySuccessful when the piece's last event has played,
// kMusicNotifyAborted when the piece was closed first, kMusicNotifySuperseded
// when another play replaced it.
//
// Both backends implement it; the headless one writes every sound played and every
// command sent to the trace ("sound <n>", "mci <command>").
#pragma once
#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace platform {

// ---- start-up ---------------------------------------------------------------------------

// Start() hands the options to the audio services (backend and audio faults);
// nothing is opened until the game asks for a device or a piece.
void StartAudio(const Options& options);
// Stops every sound and piece and closes the audio device. Handles stay valid for
// release; they play nothing any more.
void ShutdownAudio();

// ---- sound ------------------------------------------------------------------------------

// The format record at the start of a wave file's "fmt " chunk, 18 bytes on disk.
struct PcmFormat {
  uint16_t formatTag = 0;  // kPcmFormatTag for integer PCM
  uint16_t channels = 0;
  uint32_t samplesPerSecond = 0;
  uint32_t averageBytesPerSecond = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
  uint16_t extraSize = 0;  // bytes of format data after these; 0 for PCM
};
constexpr uint16_t kPcmFormatTag = 1;

// What a buffer accepts: integer PCM, 8 or 16 bits, mono or stereo, 100 to 200000
// frames a second, with a consistent block size and byte rate; 4 bytes to 256 MiB.
bool PcmFormatPlayable(const PcmFormat& format);
constexpr uint32_t kSoundBufferMinBytes = 4;
constexpr uint32_t kSoundBufferMaxBytes = 0x10000000u;

struct SoundDevice;  // opaque
struct SoundBuffer;  // opaque, belongs to its device

// The default sound device, or nullptr when there is none (no audio output, or the
// headless fault "no-sound").
SoundDevice* OpenSoundDevice();
// Releases the device and every buffer made on it.
void CloseSoundDevice(SoundDevice* device);

// A silent buffer of byteSize bytes in the given format, or nullptr when the device
// is missing or refuses the format or the size. Buffers of a device are numbered
// from 0 in the order they were asked for, refused requests included; the headless
// trace names a played buffer by that number.
SoundBuffer* CreateSoundBuffer(SoundDevice* device, const PcmFormat& format, uint32_t byteSize);
uint32_t SoundBufferSize(const SoundBuffer* buffer);
int SoundBufferNumber(const SoundBuffer* buffer);

// A locked stretch of a buffer: the buffer is a ring, so a stretch that runs past its
// end continues at its start in the second part.
struct SoundLock {
  uint8_t* part1 = nullptr;
  uint32_t size1 = 0;
  uint8_t* part2 = nullptr;
  uint32_t size2 = 0;
};
// Locks bytes (0 means the whole buffer) from offset for writing. False when the
// buffer is already locked, the offset lies outside it or bytes exceeds its size.
bool LockSoundBuffer(SoundBuffer* buffer, uint32_t offset, uint32_t bytes, SoundLock* lock);
// Ends the lock; the written samples are what the buffer plays from now on.
bool UnlockSoundBuffer(SoundBuffer* buffer, const SoundLock& lock);

// Moves the play position to the start; a sounding buffer goes on from there.
bool RewindSoundBuffer(SoundBuffer* buffer);
// Plays the buffer once from its play position. A buffer that is already sounding
// goes on where it is; one that played to its end starts at its beginning again.
bool PlaySoundBuffer(SoundBuffer* buffer);
bool SoundBufferSounding(const SoundBuffer* buffer);
// Bytes played since the last start or rewind.
uint32_t SoundBufferPosition(const SoundBuffer* buffer);

// ---- music ------------------------------------------------------------------------------

// Results of SendMusicCommand: 0 for success, the failure values are ours.
enum : uint32_t {
  kMusicOk = 0,
  kMusicErrorUnrecognisedCommand = 0x0101,
  kMusicErrorNoSequencer = 0x0102,
  kMusicErrorFileNotFound = 0x0103,
  kMusicErrorBadFile = 0x0104,
  kMusicErrorUnknownAlias = 0x0105,
  kMusicErrorDuplicateAlias = 0x0106,
  kMusicErrorSequencerBusy = 0x0107,  // another piece is open; the sequencer holds one
};

// Carries out one command string of the sequencer service (see the top of this file).
// Words are separated by blanks and compared without regard to case; a file name
// with blanks is written in double quotes.
uint32_t SendMusicCommand(const std::string& command);

// Loudness of the music and of the effects, each 0 (silent) to kFullVolume (as recorded).
constexpr int kFullVolume = 10;
// The music's usual loudness, the default of the controls file: the level the pieces are
// balanced at. Louder settings up to kFullVolume play above it.
constexpr int kUsualMusicVolume = 8;
void SetAudioVolumes(int music, int sound);
int MusicVolume();
int SoundVolume();

// The file of the piece open under alias, or "" when none is.
std::string OpenMusicFile(const std::string& alias);
bool MusicSounding();
// True while the open piece is held by "pause".
bool MusicPaused();

// The piece that plays ends now, as if its last event had played (the headless
// runner's "music-end"). False when no piece plays.
bool EndMusicPiece();

}  // namespace platform
