// Background music.
#pragma once

// The piece that just ended normally starts again from its beginning.
void RestartMusic();
