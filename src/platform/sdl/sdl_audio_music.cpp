// MIDI pieces through SDL2_mixer's FluidSynth player with Debian's General MIDI
// soundfont. FluidSynth only notices the end of a piece seconds after its last note
// has faded, so the end is timed here instead: a timer set to the piece's length
// reports it, and a restart follows without a gap, as on a hardware sequencer.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_handles.h"

void platform::sdl::FreeMusic(Mix_Music* music) {
  if (sdl_audio::MixerIsOpen()) Mix_FreeMusic(music);
}

namespace platform::sdl_audio {
namespace {

// The file timgm6mb-soundfont installs, then the General MIDI link Debian keeps beside it.
constexpr const char* kSoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
};

// A piece shorter than this is timed as this long, so that an empty file does not
// restart as fast as the message queue turns.
constexpr uint32_t kShortestPieceMs = 100;

}  // namespace

// The piece as the mixer knows it.
struct SdlPiece {
  sdl::MusicHandle music;
  SDL_TimerID timer = 0;
  uint32_t startedAt = 0;  // SDL ticks at which the piece would have begun, pauses taken out
  uint32_t pausedAt = 0;
  // The timer goes before the music it times.
  ~SdlPiece() {
    if (timer) SDL_RemoveTimer(timer);
  }
};

void FreeSdlPiece::operator()(SdlPiece* sdl) const { delete sdl; }

namespace {

Uint32 PieceTimerFired(Uint32, void* param) {
  MusicPieceEnded(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(param)));
  return 0;  // once
}

void CancelTimer(SdlPiece& sdl) {
  if (sdl.timer) SDL_RemoveTimer(sdl.timer);
  sdl.timer = 0;
}

}  // namespace

void ForgetSequencer() { sdlAudio.sequencerState = SequencerState::Untried; }

bool SequencerAvailable() {
  if (!MixerOpen()) return false;
  if (sdlAudio.sequencerState != SequencerState::Untried) return sdlAudio.sequencerState == SequencerState::Ready;
  sdlAudio.sequencerState = SequencerState::Missing;
  const char* font = nullptr;
  for (const char* candidate : kSoundFonts) {
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) {
      font = candidate;
      break;
    }
  }
  if (!font) {
    SDL_Log("audio: no General MIDI soundfont found; music stays silent");
    return false;
  }
  Mix_SetSoundFonts(font);
  if (!(Mix_Init(MIX_INIT_MID) & MIX_INIT_MID)) {
    SDL_Log("audio: no MIDI player in SDL2_mixer (%s); music stays silent", Mix_GetError());
    return false;
  }
  sdlAudio.sequencerState = SequencerState::Ready;
  return true;
}

bool LoadPiece(MusicPiece& piece) {
  SDL_RWops* source = SDL_RWFromConstMem(piece.bytes.data(), static_cast<int>(piece.bytes.size()));
  if (!source) return false;
  sdl::MusicHandle music(Mix_LoadMUS_RW(source, 1));  // the piece's bytes outlive it
  if (!music) return false;
  piece.sdl.reset(new SdlPiece{std::move(music)});
  return true;
}

bool PlayPiece(MusicPiece& piece, uint32_t generation) {
  SdlPiece& sdl = *piece.sdl;
  CancelTimer(sdl);
  if (Mix_PlayMusic(sdl.music.get(), 0) != 0) return false;
  sdl.startedAt = SDL_GetTicks();
  sdl.timer = SDL_AddTimer(std::max(piece.lengthMs, kShortestPieceMs), PieceTimerFired,
                           reinterpret_cast<void*>(static_cast<uintptr_t>(generation)));
  return true;
}

void StopPiece(MusicPiece& piece) {
  CancelTimer(*piece.sdl);
  if (MixerIsOpen()) Mix_HaltMusic();
}

void PausePiece(MusicPiece& piece) {
  SdlPiece& sdl = *piece.sdl;
  CancelTimer(sdl);
  sdl.pausedAt = SDL_GetTicks();
  if (MixerIsOpen()) Mix_PauseMusic();
}

// The piece goes on where it stopped, and its end is timed from there.
void ResumePiece(MusicPiece& piece, uint32_t generation) {
  SdlPiece& sdl = *piece.sdl;
  sdl.startedAt += SDL_GetTicks() - sdl.pausedAt;
  if (MixerIsOpen()) Mix_ResumeMusic();
  const uint32_t length = std::max(piece.lengthMs, kShortestPieceMs);
  const uint32_t played = std::min(SDL_GetTicks() - sdl.startedAt, length - 1);
  sdl.timer =
      SDL_AddTimer(length - played, PieceTimerFired, reinterpret_cast<void*>(static_cast<uintptr_t>(generation)));
}

}  // namespace platform::sdl_audio
