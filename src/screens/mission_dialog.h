// The "Select Mission" dialog: the planets not yet rescued, one radio button each, with
// the picture of the chosen planet; the closing message once all are rescued.
#pragma once
#include <array>
#include <cstdint>

struct Dialog;

inline constexpr uint16_t kNoMission = 65535;
inline constexpr char kClosingMessage[] =
    "There are no more missions available... CONGRATULATIONS! YOU WIN! Look for our new games at "
    "www.example.com!";

struct MissionDialogState {
  // The chosen row: a planet number 1 to 16, kNoMission while none is offered.
  uint16_t selectedMission = kNoMission;
  // 1 while the dialog is open.
  uint8_t missionDialogOpen = 0;
  Dialog* dialog = nullptr;
  // The label wraps its text in place, so it lives in writable storage.
  std::array<char, sizeof kClosingMessage> closingMessage = std::to_array(kClosingMessage);
};
extern MissionDialogState missionDialog;

// Opens the dialog unless it is open already.
void ShowMissionDialog();
// "Accept Mission": the chosen planet's mission becomes the one held; in arcade mode the
// ship is put on that planet at once. A planet already rescued is refused with a message.
void AcceptMission(Dialog* dialog);
// Closes the dialog if it is open.
void CloseMissionDialog();
