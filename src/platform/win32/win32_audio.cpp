// The Win32 backend's sound and music. Effects: one waveOut stream at 44.1 kHz, 16-bit
// stereo, into which a thread of our own mixes every sounding buffer (each buffer is one
// channel, so playing it again starts it over). Music: the system's MIDI sequencer through
// MCI, with the same open / play from 0 notify / close the game sends; its notice reaches
// the game window as MM_MCINOTIFY. Without a wave or MIDI device everything stays silent.
#include <windows.h>
// mmsystem.h needs what windows.h declares first.
#include <mmsystem.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio_backend.h"
#include "platform/sound_mix.h"
#include "platform/win32/win32_backend.h"

namespace platform {
namespace win32 {
// The sequencer holds one piece at a time, under one alias: nothing more to keep for it.
struct MciPiece {};
}  // namespace win32

namespace {

constexpr int kBlockFrames = 512;  // about 12 ms; four of them queued
constexpr int kBlocks = 4;

struct Output {
  HWAVEOUT device = nullptr;
  HANDLE blockDone = nullptr;
  std::array<WAVEHDR, kBlocks> headers{};
  std::array<std::array<int16_t, kBlockFrames * 2>, kBlocks> blocks{};
  std::thread mixer;
  std::atomic<bool> stopping{false};
  std::mutex mutex;               // guards voices and every Voice
  std::vector<MixVoice*> voices;  // one per sound buffer
};

Output* output = nullptr;
// The effects' loudness, 0 to kFullVolume, read by the mixing thread.
std::atomic<int> effectVolume{kFullVolume};

void Mix(Output& out, int16_t* block) {
  std::lock_guard<std::mutex> lock(out.mutex);
  MixVoices(out.voices, std::span<int16_t>(block, kBlockFrames * 2), effectVolume);
}

void RunMixer(Output* out) {
  while (!out->stopping) {
    for (WAVEHDR& header : out->headers) {
      if (!(header.dwFlags & WHDR_DONE)) continue;
      Mix(*out, reinterpret_cast<int16_t*>(header.lpData));
      header.dwFlags &= ~WHDR_DONE;
      waveOutWrite(out->device, &header, sizeof header);
    }
    WaitForSingleObject(out->blockDone, 100);
  }
}

void CloseOutput() {
  if (!output) return;
  output->stopping = true;
  if (output->blockDone) SetEvent(output->blockDone);
  if (output->mixer.joinable()) output->mixer.join();
  waveOutReset(output->device);
  for (WAVEHDR& header : output->headers) waveOutUnprepareHeader(output->device, &header, sizeof header);
  waveOutClose(output->device);
  if (output->blockDone) CloseHandle(output->blockDone);
  // Voices still listed belong to buffers the game releases later; they only free themselves.
  delete output;
  output = nullptr;
}

bool OpenDevice() {
  if (output) return true;
  if (waveOutGetNumDevs() == 0) return false;
  auto* out = new Output;
  out->blockDone = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  WAVEFORMATEX format{};
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = 2;
  format.nSamplesPerSec = kMixRate;
  format.wBitsPerSample = 16;
  format.nBlockAlign = 4;
  format.nAvgBytesPerSec = kMixRate * 4;
  if (!out->blockDone || waveOutOpen(&out->device, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(out->blockDone), 0,
                                     CALLBACK_EVENT) != MMSYSERR_NOERROR) {
    if (out->blockDone) CloseHandle(out->blockDone);
    delete out;
    return false;
  }
  for (int i = 0; i < kBlocks; ++i) {
    WAVEHDR& header = out->headers[i];
    header.lpData = reinterpret_cast<LPSTR>(out->blocks[i].data());
    header.dwBufferLength = sizeof out->blocks[i];
    waveOutPrepareHeader(out->device, &header, sizeof header);
    header.dwFlags |= WHDR_DONE;  // free to be filled
  }
  output = out;
  out->mixer = std::thread(RunMixer, out);
  return true;
}

void CloseDevice() {}

MixVoice& Of(SoundBuffer& buffer) { return *buffer.win32; }

bool CreateBuffer(SoundBuffer& buffer) {
  if (!output) return false;
  buffer.win32.reset(new MixVoice);
  MixVoice* voice = buffer.win32.get();
  std::lock_guard<std::mutex> lock(output->mutex);
  output->voices.push_back(voice);
  voice->samples = ConvertToMix(buffer.format, buffer.samples);
  return true;
}

void UploadBuffer(SoundBuffer& buffer) {
  if (!output) return;
  std::vector<int16_t> samples = ConvertToMix(buffer.format, buffer.samples);
  std::lock_guard<std::mutex> lock(output->mutex);
  MixVoice& voice = Of(buffer);
  voice.samples = std::move(samples);
  voice.position = 0;
  voice.sounding = false;
}

void StartBuffer(SoundBuffer& buffer) {
  if (!output) return;
  std::lock_guard<std::mutex> lock(output->mutex);
  MixVoice& voice = Of(buffer);
  voice.position = 0;  // a buffer still sounding starts over
  voice.sounding = !voice.samples.empty();
}

// ---- music ------------------------------------------------------------------------------

// MCI knows the open piece under this alias; the game's own alias stays the common part's.
constexpr const char* kAlias = "kestrel_piece";
std::atomic<uint32_t> playingGeneration{0};

bool SequencerAvailable() { return midiOutGetNumDevs() > 0; }

void ClosePiece() {
  playingGeneration = 0;
  mciSendStringA((std::string("close ") + kAlias).c_str(), nullptr, 0, nullptr);
}

bool LoadPiece(MusicPiece& piece) {
  const std::string command = "open \"" + piece.file + "\" type sequencer alias " + kAlias;
  if (mciSendStringA(command.c_str(), nullptr, 0, nullptr) != 0) return false;
  piece.win32.reset(new win32::MciPiece);  // closes the sequencer's file when the piece goes
  return true;
}

bool PlayPiece(MusicPiece&, uint32_t generation) {
  playingGeneration = generation;
  const std::string command = std::string("play ") + kAlias + " from 0 notify";
  return mciSendStringA(command.c_str(), nullptr, 0, win32::GameWindow()) == 0;
}

void StopPiece(MusicPiece&) {
  playingGeneration = 0;
  mciSendStringA((std::string("stop ") + kAlias).c_str(), nullptr, 0, nullptr);
}

void ShutdownAudioOutput() { CloseOutput(); }

void PausePiece(MusicPiece&) {
  // A pause is no end: the notice it brings is not the piece's.
  playingGeneration = 0;
  mciSendStringA((std::string("pause ") + kAlias).c_str(), nullptr, 0, nullptr);
}

void ResumePiece(MusicPiece&, uint32_t generation) {
  // A play without "from" goes on where the pause held the piece.
  playingGeneration = generation;
  const std::string command = std::string("play ") + kAlias + " notify";
  mciSendStringA(command.c_str(), nullptr, 0, win32::GameWindow());
}

// The effects follow the setting in our own mixing. MCI has no loudness for the sequencer:
// the music's is set on every MIDI output that has one (the system's synthesizer has), both
// channels alike; an output without one plays at the system's volume.
void SetVolumes(int music, int sound) {
  effectVolume = sound;
  const DWORD level = static_cast<DWORD>(std::clamp(music, 0, kFullVolume)) * 0xFFFF / kFullVolume;
  for (UINT device = 0; device < midiOutGetNumDevs(); ++device) {
    MIDIOUTCAPSA caps{};
    if (midiOutGetDevCapsA(device, &caps, sizeof caps) != MMSYSERR_NOERROR || !(caps.dwSupport & MIDICAPS_VOLUME))
      continue;
    midiOutSetVolume(reinterpret_cast<HMIDIOUT>(static_cast<UINT_PTR>(device)), level | (level << 16));
  }
}

}  // namespace

namespace win32 {

void FreeMciPiece::operator()(MciPiece* piece) const {
  ClosePiece();
  delete piece;
}

void FreeVoice::operator()(MixVoice* voice) const {
  if (output) {
    std::lock_guard<std::mutex> lock(output->mutex);
    std::erase(output->voices, voice);
  }
  delete voice;
}

namespace {
std::atomic<uint32_t> endedGeneration{0};
}  // namespace

void MusicNotice(WPARAM code) {
  // A superseded or aborted play was ended on purpose; only a piece played to its end counts.
  // It is reported from the message loop, never from inside a music command.
  if (code == MCI_NOTIFY_SUCCESSFUL && playingGeneration != 0) endedGeneration = playingGeneration.load();
}

void DeliverMusicEnd() {
  const uint32_t generation = endedGeneration.exchange(0);
  if (generation != 0) MusicPieceEnded(generation);
}

}  // namespace win32

const AudioBackendOps win32AudioOps = {
    .openDevice = OpenDevice,
    .closeDevice = CloseDevice,
    .createBuffer = CreateBuffer,
    .uploadBuffer = UploadBuffer,
    .startBuffer = StartBuffer,
    .sequencerAvailable = SequencerAvailable,
    .loadPiece = LoadPiece,
    .playPiece = PlayPiece,
    .stopPiece = StopPiece,
    .shutdown = ShutdownAudioOutput,
    .pausePiece = PausePiece,
    .resumePiece = ResumePiece,
    .setVolumes = SetVolumes,
};

}  // namespace platform
