#include "gfx/asset_table.h"

#include "audio/music.h"
#include "audio/sound.h"
#include "gfx/frame.h"

void LoadAllAssets() {
  LoadSounds();
  // The back buffer's geometry; start-up replaces the pitch with the real one afterwards.
  screenTarget.width = 640;
  screenTarget.height = 480;
  screenTarget.byteSize = 640u * 480u;
  screenTarget.pitch = 640;
  PlayMusic(kTitleMusic);
}
