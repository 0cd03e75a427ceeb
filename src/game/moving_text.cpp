/*
 * Turns numbers and strings into glyph objects that the object update pass then moves and removes.
 * The spawning functions lay out one glyph after another and hand each to SpawnGlyph, which
 * appends it to effectList with a drift behaviour that later marks it dead. The still banner skips
 * objects and blits straight into a target.
 */
#include "game/moving_text.h"

#include <array>
#include <cstddef>

#include "formats/screen_box.h"
#include "game/object_list.h"
#include "game/objects.h"
#include "gfx/asset_table.h"
#include "gfx/blit.h"

namespace {

// How far each big letter 'A' to 'Z' moves the next one along.
constexpr std::array<int16_t, 26> kBigLetterAdvance = {64, 58, 64, 64, 64, 58, 64, 60, 30, 46, 64, 58, 64,
                                                       58, 64, 50, 64, 64, 64, 64, 64, 64, 70, 64, 64, 64};

void SpawnGlyph(ImageAsset* font, uint16_t frame, int16_t x, int16_t y, int16_t vx, int16_t vy,
                ObjectBehaviour behaviour) {
  // Checked before allocating: the list owns the object, so without one nothing would release it.
  if (objectLists.effectList == nullptr) return;
  GameObject* obj = NewObject();
  if (obj == nullptr) return;
  SetObjectType(obj, kObjectText);
  AppendObject(obj, objectLists.effectList);
  SetObjectSprite(obj, font);
  SetObjectBehaviour(obj, behaviour);
  // Equal first and last frames hold the glyph still. This must follow SetObjectSprite, which
  // resets the range to the whole font.
  SetObjectFrames(obj, frame, frame);
  SetObjectPosition(obj, x, y);
  obj->vx = vx;
  obj->vy = vy;
  obj->step = 0;
}

}  // namespace

void SpawnScoreDigits(int32_t value, int16_t x, int16_t y) {
  if (value <= 0) return;
  if (x < 0) x = 0;
  if (y < 0) y = 0;
  // Taken once from the clamped start, so the digits of one number drift together.
  int16_t dx = x < 255 ? 1 : -1;
  int16_t dy = y < 224 ? 1 : -1;
  // Ones digit first, with frame 1 showing 0: 250 at x 100 gives frames 1, 6 and 3 at 140, 132 and
  // 124.
  for (int i = 0; value > 0; ++i, value /= 10)
    SpawnGlyph(&assets.scoreDigits, static_cast<uint16_t>(value % 10 + 1), static_cast<int16_t>(x + 40 - 8 * i), y, dx,
               dy, DriftAndExpire);
}

void SpawnBigText(const char* text, int16_t x, int16_t y) {
  int offset = 0;
  for (const char* p = text; *p != '$' && *p != '\0'; ++p) {
    if (*p == ' ') {
      offset += 64;
    } else if (*p >= 'A' && *p <= 'Z') {
      SpawnGlyph(&assets.bigLetters, static_cast<uint16_t>(*p - 64), static_cast<int16_t>(x + offset), y, 0, -1,
                 DriftUntilOffscreen);
      // "HI" puts the I 60 pixels after the H. Characters other than capitals and blanks take no
      // room.
      offset += kBigLetterAdvance[static_cast<std::size_t>(*p - 'A')];
    }
  }
}

int BigTextWidth(const char* text) {
  int width = 0;
  for (const char* p = text; *p != '$' && *p != '\0'; ++p) {
    if (*p == ' ') width += 64;
    else if (*p >= 'A' && *p <= 'Z') width += kBigLetterAdvance[static_cast<std::size_t>(*p - 'A')];
  }
  return width;
}

void DrawBigText(const char* text, DrawTarget* target, int16_t x, int16_t y) {
  int offset = 0;
  for (const char* p = text; *p != '$' && *p != '\0'; ++p) {
    if (*p == ' ') {
      offset += 64;
    } else if (*p >= 'A' && *p <= 'Z') {
      // The frame lives in the shared asset, so it is set before each blit.
      assets.bigLetters.frame = static_cast<uint16_t>(*p - 64);
      DrawSprite(&assets.bigLetters, target, static_cast<int16_t>(x + offset), y);
      offset += kBigLetterAdvance[static_cast<std::size_t>(*p - 'A')];
    }
  }
}

void SpawnTickerText(const char* text, int16_t x, int16_t y) {
  int offset = 0;
  // A '$' does not end this text: it is drawn as frame 36 - 31 = 5.
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    if (*p == ' ') {
      offset += 16;
    } else if (*p >= 33 && *p <= 127) {
      SpawnGlyph(&assets.largeFont, static_cast<uint16_t>(*p - 31), static_cast<int16_t>(x + offset), y, -1, 0,
                 DriftUntilOffscreen);
      offset += 16;
    }
  }
}

void DriftAndExpire(GameObject* obj) {
  obj->x = static_cast<int16_t>(obj->x + obj->vx);
  obj->y = static_cast<int16_t>(obj->y + obj->vy);
  if (++obj->step >= 25) obj->dead = 1;
}

void DriftUntilOffscreen(GameObject* obj) {
  obj->x = static_cast<int16_t>(obj->x + obj->vx);
  obj->y = static_cast<int16_t>(obj->y + obj->vy);
  // The right edge is not tested, so ticker letters may start beyond it and drift in.
  if (obj->y < -70 || obj->y > kScreenHeight || obj->x < -80) obj->dead = 1;
}
