// The headless backend's sound and music: nothing is heard. Every sound started goes
// to the trace ("sound <n>"; the common part traces the music commands), and a piece
// plays until the script ends it with "music-end". The faults "no-sound" and
// "no-music" take the device and the sequencer away.
#include <string>

#include "platform/audio_backend.h"

namespace platform {
namespace {

bool OpenDevice() { return !AudioOptions().faultNoSound; }
void CloseDevice() {}
bool CreateBuffer(SoundBuffer&) { return true; }
void UploadBuffer(SoundBuffer&) {}
void StartBuffer(SoundBuffer& buffer) { Trace("sound " + std::to_string(buffer.number)); }

bool SequencerAvailable() { return !AudioOptions().faultNoMusic; }
bool LoadPiece(MusicPiece&) { return true; }
bool PlayPiece(MusicPiece&, uint32_t) { return true; }
void StopPiece(MusicPiece&) {}
void ShutdownAudioOutput() {}
void PausePiece(MusicPiece&) {}
void ResumePiece(MusicPiece&, uint32_t) {}
void SetVolumes(int, int) {}

}  // namespace

const AudioBackendOps headlessAudioOps = {
    OpenDevice, CloseDevice, CreateBuffer,        UploadBuffer, StartBuffer, SequencerAvailable, LoadPiece,
    PlayPiece,  StopPiece,   ShutdownAudioOutput, PausePiece,   ResumePiece, SetVolumes,
};

}  // namespace platform
