// There is no music yet: the notice of a piece's end has nothing to restart. The music
// code replaces this file.
#include "audio/music.h"

void RestartMusic() {}
