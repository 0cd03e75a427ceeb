// SDL's handles owned by unique_ptr: each frees itself with the SDL function that frees it.
#pragma once
#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>

namespace platform::sdl {

// A deleter calling `Free` on the handle.
template <auto Free>
struct FreeWith {
  template <typename Handle>
  void operator()(Handle* handle) const {
    Free(handle);
  }
};

using WindowHandle = std::unique_ptr<SDL_Window, FreeWith<SDL_DestroyWindow>>;
using RendererHandle = std::unique_ptr<SDL_Renderer, FreeWith<SDL_DestroyRenderer>>;
using TextureHandle = std::unique_ptr<SDL_Texture, FreeWith<SDL_DestroyTexture>>;
using ControllerHandle = std::unique_ptr<SDL_GameController, FreeWith<SDL_GameControllerClose>>;
using AudioStreamHandle = std::unique_ptr<SDL_AudioStream, FreeWith<SDL_FreeAudioStream>>;

// Music of a closed mixer is not freed: the mixer that could free it is gone
// (sdl_audio_music.cpp).
void FreeMusic(Mix_Music* music);
using MusicHandle = std::unique_ptr<Mix_Music, FreeWith<FreeMusic>>;

}  // namespace platform::sdl
