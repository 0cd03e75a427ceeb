// SDL keys as the virtual-key codes the game's key table is indexed by.
#pragma once
#include <SDL.h>

#include <cstdint>

namespace platform::sdl {

// 0 for keys the game has no code for.
uint32_t VirtualKeyFromSdl(const SDL_Keysym& key);

}  // namespace platform::sdl
