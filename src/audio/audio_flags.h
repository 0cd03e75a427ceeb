// The switches of the sound effects and the music; AudioFlags{} is the state at start-up.
#pragma once
#include <cstdint>

struct AudioFlags {
  uint8_t soundEnabled = 1;  // 1 when sound effects are on ("Sound" in the configuration file)
  uint8_t musicEnabled = 1;  // 1 when music is on ("Music" in the configuration file)
  uint8_t musicPlaying = 0;  // 1 after a piece has been started, 0 after StopMusic
};
extern AudioFlags audioFlags;
