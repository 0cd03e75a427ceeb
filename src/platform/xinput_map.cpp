/*
 * Compares two controller readings and tells the mapping about the differences alone, so a control
 * held still sends nothing. The caller keeps the previous reading; starting from XInputPad{} makes
 * a button already held count as newly pressed.
 */
#include "platform/xinput_map.h"

#include <algorithm>
#include <array>

#include "platform/pad_map.h"

namespace platform {
namespace {

struct ButtonBit {
  uint16_t bit;
  PadButton button;
};

// clang-format off
constexpr std::array<ButtonBit, 12> kButtons = {{
    {kXInputA, PadButton::A},                   {kXInputB, PadButton::B},
    {kXInputX, PadButton::X},                   {kXInputY, PadButton::Y},
    {kXInputBack, PadButton::Back},             {kXInputStart, PadButton::Start},
    {kXInputLeftShoulder, PadButton::LeftShoulder}, {kXInputRightShoulder, PadButton::RightShoulder},
    {kXInputDpadUp, PadButton::DpadUp},         {kXInputDpadDown, PadButton::DpadDown},
    {kXInputDpadLeft, PadButton::DpadLeft},     {kXInputDpadRight, PadButton::DpadRight},
}};
// clang-format on

// The mapping counts a stick's Y as SDL does, down positive.
int Downward(int16_t up) { return std::min(32767, -static_cast<int>(up)); }

// Both values must already be in the mapping's direction, since they are compared as they will be
// sent.
void Axis(PadAxis axis, int before, int now) {
  if (before != now) PadAxisMoved(axis, now);
}

}  // namespace

void FeedXInputPad(const XInputPad& before, const XInputPad& now) {
  for (const ButtonBit& b : kButtons) {
    const bool was = (before.buttons & b.bit) != 0, is = (now.buttons & b.bit) != 0;
    if (was != is) PadButtonChanged(b.button, is);
  }
  Axis(PadAxis::LeftX, before.leftX, now.leftX);
  // Full down, -32768, would turn into 32768, so Downward caps it at 32767; -32768 and -32767 thus
  // count as the same position.
  Axis(PadAxis::LeftY, Downward(before.leftY), Downward(now.leftY));
  Axis(PadAxis::RightX, before.rightX, now.rightX);
  Axis(PadAxis::RightY, Downward(before.rightY), Downward(now.rightY));
}

}  // namespace platform
