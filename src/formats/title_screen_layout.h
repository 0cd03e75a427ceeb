// The title picture (Data/Other/Titel): where its six buttons lie. The menu answers to
// exactly these areas and the data generator draws its buttons on them.
#pragma once
#include <array>

#include "formats/screen_box.h"

enum TitleAreaId {
  kAreaNewGame,
  kAreaLoadGame,
  kAreaContinue,
  kAreaSettings,
  kAreaCredits,
  kAreaQuit,
  kTitleAreaCount
};

// Two columns of three, tested in this order.
inline constexpr std::array<ScreenBox, kTitleAreaCount> kTitleAreaBoxes = {{
    {15, 322, 208, 352},   // new game
    {15, 369, 208, 398},   // load game
    {15, 416, 208, 445},   // continue
    {431, 322, 624, 352},  // settings
    {431, 369, 624, 398},  // credits
    {431, 416, 624, 445},  // quit
}};
