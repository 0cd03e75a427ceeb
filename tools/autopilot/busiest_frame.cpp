/*
 * Counts the live bullets, aimed shots and rockets after a step, copies the primary page when they
 * beat the record, and later writes that copy as a PNG through gamePalette.
 */
#include "autopilot/busiest_frame.h"

#include <algorithm>

#include "base/game_palette.h"
#include "base/png_write.h"
#include "formats/screen_box.h"
#include "platform/platform.h"

void WatchBusiestFrame(BusiestFrame& busiest, const Field& field, double seconds) {
  int shots = 0;
  for (const FieldThing& t : field.things)
    shots += !t.dead && (t.kind == ThingKind::Bullet || t.kind == ThingKind::AimedShot || t.kind == ThingKind::Rocket);
  // A tie keeps the earlier frame; as shots starts at -1, the first call gets past this even with
  // nothing flying.
  if (shots <= busiest.shots) return;
  uint8_t* pixels = nullptr;
  uint32_t pitch = 0;
  if (platform::DisplayLock(platform::Page::Primary, &pixels, &pitch) != platform::kDisplayOk) return;
  busiest.pixels.assign(pixels, pixels + static_cast<size_t>(pitch) * kScreenHeight);
  platform::DisplayUnlock(platform::Page::Primary);
  busiest.pitch = pitch;
  busiest.shots = shots;
  busiest.seconds = seconds;
}

bool WriteBusiestFrame(const BusiestFrame& busiest, const std::string& path) {
  if (busiest.pixels.empty()) return false;
  return WritePalettePng(path, busiest.pixels.data(), kScreenWidth, kScreenHeight, static_cast<int>(busiest.pitch),
                         gamePalette);
}
